// A one-line text field: what the user types becomes the model's text.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "kestrel/platform/win32/wide.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/win32/peers.h"

namespace kestrel::ui::win32 {
namespace {

// Forwards each change the user makes in a WC_EDIT child window to the Edit model's type method.
class EditControl : public NativeControl {
 public:
  EditControl(Edit& model, NativeControl& parent) : NativeControl(model, parent.formWindow()) {
    attach(createChild(WC_EDITW, ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, parent.childContainer(), true));
  }

  // Only EN_CHANGE is handled, and none while echoing_ is set. The buffer holds the reported
  // length plus the terminating null, then is cut to the count GetWindowTextW really copied, so a
  // shorter copy leaves no trailing nulls in the text.
  void onCommand(int code) override {
    if (code != EN_CHANGE || echoing_) return;
    int n = GetWindowTextLengthW(hwnd());
    std::wstring text(static_cast<size_t>(n) + 1, L'\0');
    n = GetWindowTextW(hwnd(), text.data(), n + 1);
    text.resize(static_cast<size_t>(n));
    static_cast<Edit&>(model()).type(kestrel::win32::narrow(text));
  }
};

}  // namespace

std::unique_ptr<NativeControl> createEdit(Control& model, NativeControl& parent) {
  return std::make_unique<EditControl>(static_cast<Edit&>(model), parent);
}

}  // namespace kestrel::ui::win32
