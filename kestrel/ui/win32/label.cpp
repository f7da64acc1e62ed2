// A static text. A label placed without a width (or height) takes the size of its text.
#include <windows.h>
#include <commctrl.h>

#include "kestrel/platform/win32/wide.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/win32/gdi_cache.h"
#include "kestrel/ui/win32/peers.h"

namespace kestrel::ui::win32 {
namespace {

class LabelControl : public NativeControl {
 public:
  LabelControl(Label& model, NativeControl& parent) : NativeControl(model, parent.formWindow()) {
    DWORD style = SS_NOPREFIX | (model.wordWrap() ? SS_LEFT : SS_LEFTNOWORDWRAP);
    attach(createChild(WC_STATICW, style, 0, parent.childContainer(), false));
  }

  void applyAll() override {
    NativeControl::applyAll();
    fitText();
  }

 protected:
  void apply(Property property) override {
    NativeControl::apply(property);
    if (property == Property::Text || property == Property::Font || property == Property::Bounds) {
      fitText();
    }
  }

 private:
  void fitText() {
    Rect b = model().bounds();
    if (b.width > 0 && b.height > 0) return;
    HDC dc = GetDC(hwnd());
    HGDIOBJ old = SelectObject(dc, fontFor(model().font()));
    std::wstring text = kestrel::win32::widen(model().text());
    RECT rc{0, 0, b.width > 0 ? b.width : 0, 0};
    UINT format = DT_CALCRECT | DT_NOPREFIX |
                  (b.width > 0 && static_cast<Label&>(model()).wordWrap() ? DT_WORDBREAK
                                                                         : DT_SINGLELINE);
    DrawTextW(dc, text.empty() ? L" " : text.c_str(), -1, &rc, format);
    SelectObject(dc, old);
    ReleaseDC(hwnd(), dc);
    int width = b.width > 0 ? b.width : rc.right;
    int height = b.height > 0 ? b.height : rc.bottom;
    SetWindowPos(hwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
};

}  // namespace

std::unique_ptr<NativeControl> createLabel(Control& model, NativeControl& parent) {
  return std::make_unique<LabelControl>(static_cast<Label&>(model), parent);
}

}  // namespace kestrel::ui::win32
