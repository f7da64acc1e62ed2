// A group box holds its controls as child windows, at places relative to itself.
#include <windows.h>
#include <commctrl.h>

#include "kestrel/ui/controls.h"
#include "kestrel/ui/win32/gdi_cache.h"
#include "kestrel/ui/win32/peers.h"

namespace kestrel::ui::win32 {
namespace {

class GroupBoxControl : public NativeControl {
 public:
  GroupBoxControl(GroupBox& model, NativeControl& parent)
      : NativeControl(model, parent.formWindow()) {
    attach(createChild(WC_BUTTONW, BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
                       parent.childContainer(), false));
  }

 protected:
  bool handleMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
    // The button class leaves a group box's inside unpainted; as a parent that clips its
    // children it must fill it itself.
    if (message != WM_ERASEBKGND) return false;
    RECT rc;
    GetClientRect(hwnd(), &rc);
    FillRect(reinterpret_cast<HDC>(wParam), &rc, brushFor(containerBackground()));
    result = 1;
    return true;
  }
};

}  // namespace

std::unique_ptr<NativeControl> createGroupBox(Control& model, NativeControl& parent) {
  return std::make_unique<GroupBoxControl>(static_cast<GroupBox&>(model), parent);
}

}  // namespace kestrel::ui::win32
