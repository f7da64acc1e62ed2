// A static text. A label placed without a width (or height) takes the size of its text.
#include <windows.h>
#include <commctrl.h>

#include "kestrel/platform/win32/wide.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/win32/caption_fit.h"
#include "kestrel/ui/win32/dpi.h"
#include "kestrel/ui/win32/gdi_cache.h"
#include "kestrel/ui/win32/peers.h"

namespace kestrel::ui::win32 {
namespace {

// One memory device context measures every label: a window's own DC would have to be fetched
// (with its visible region) from the window server each time.
HDC measuringDc() {
  static HDC dc = CreateCompatibleDC(nullptr);
  return dc;
}

class LabelControl : public NativeControl {
 public:
  LabelControl(Label& model, NativeControl& parent) : NativeControl(model, parent.formWindow()) {
    DWORD style = SS_NOPREFIX | (model.wordWrap() ? SS_LEFT : SS_LEFTNOWORDWRAP);
    // Created at its fitted size, so that setting the font and text refits nothing.
    attach(createChild(WC_STATICW, style, 0, parent.childContainer(), false));
  }

 protected:
  Rect nativeBounds() const override {
    Rect b = NativeControl::nativeBounds();
    if (model().bounds().width > 0 && model().bounds().height > 0) return b;
    if (model().bounds().width <= 0) b.width = 0;
    if (model().bounds().height <= 0) b.height = 0;
    HGDIOBJ old = SelectObject(measuringDc(), fontFor(model().font(), dpi()));
    std::wstring text = kestrel::win32::widen(model().text());
    RECT rc{0, 0, b.width > 0 ? b.width : 0, 0};
    UINT format = DT_CALCRECT | DT_NOPREFIX |
                  (b.width > 0 && static_cast<Label&>(model()).wordWrap() ? DT_WORDBREAK
                                                                         : DT_SINGLELINE);
    DrawTextW(measuringDc(), text.empty() ? L" " : text.c_str(), -1, &rc, format);
    SelectObject(measuringDc(), old);
    if (b.width <= 0) b.width = rc.right;
    if (b.height <= 0) b.height = rc.bottom;
    return b;
  }

  void apply(Property property) override {
    NativeControl::apply(property);
    if (property == Property::Text || property == Property::Font) fitText();
  }

 private:
  // Resizes the window only when its text now needs another size.
  void fitText() {
    Rect b = model().bounds();
    if (b.width > 0 && b.height > 0) return;
    Rect fitted = nativeBounds();
    RECT now;
    GetWindowRect(hwnd(), &now);
    if (now.right - now.left == fitted.width && now.bottom - now.top == fitted.height) return;
    SetWindowPos(hwnd(), nullptr, 0, 0, fitted.width, fitted.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A longer caption (a marker added) must not run into what stands beside it.
    makeRoomBeside(model(), toDesignedCeil(fitted.left + fitted.width, dpi()));
  }
};

}  // namespace

std::unique_ptr<NativeControl> createLabel(Control& model, NativeControl& parent) {
  return std::make_unique<LabelControl>(static_cast<Label&>(model), parent);
}

}  // namespace kestrel::ui::win32
