// A drop-down list that takes no typed text. A choice the user (or a driver's VK_DOWN) makes
// becomes the model's selection and runs its change handler.
#include <windows.h>
#include <commctrl.h>
#include <uxtheme.h>

#include <algorithm>
#include <string>

#include "kestrel/platform/win32/wide.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/win32/dpi.h"
#include "kestrel/ui/win32/peers.h"

namespace kestrel::ui::win32 {
namespace {
// The window of a drop-down includes its opened list; this much room is left for it.
constexpr int kDropDownHeight = 200;
// Room beside an item's text in the opened list, both sides together, in designed pixels.
constexpr int kItemPadding = 8;

class ComboBoxControl : public NativeControl {
 public:
  ComboBoxControl(ComboBox& model, NativeControl& parent)
      : NativeControl(model, parent.formWindow()) {
    attach(createChild(WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL, 0, parent.childContainer(),
                       true));
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (GetComboBoxInfo(hwnd(), &info)) adoptPart(info.hwndList);
  }
  void applyAll() override {
    NativeControl::applyAll();
    apply(Property::Items);
    followBackground();  // attach() has published the colours
  }

  void onCommand(int code) override {
    if (code == CBN_DROPDOWN) fitDroppedWidth();
    if (code != CBN_SELCHANGE) return;
    auto& list = static_cast<ComboBox&>(model());
    int index = static_cast<int>(SendMessageW(hwnd(), CB_GETCURSEL, 0, 0));
    list.choose(index);
    // A disabled model refuses the choice: the control shows the model's again.
    if (list.selectedIndex() != index) apply(Property::Selection);
  }

 protected:
  Rect nativeBounds() const override {
    Rect b = NativeControl::nativeBounds();
    b.height += toDevice(kDropDownHeight, dpi());
    return b;
  }

  void apply(Property property) override {
    auto& list = static_cast<ComboBox&>(model());
    switch (property) {
      case Property::Items:
        // Each change to the list asks the window server for a redraw: an empty list (a new
        // one) is not cleared, a selection already shown is not set again.
        if (SendMessageW(hwnd(), CB_GETCOUNT, 0, 0) > 0) SendMessageW(hwnd(), CB_RESETCONTENT, 0, 0);
        for (const auto& item : list.items()) {
          std::wstring text = kestrel::win32::widen(item);
          SendMessageW(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        [[fallthrough]];
      case Property::Selection:
        if (SendMessageW(hwnd(), CB_GETCURSEL, 0, 0) != list.selectedIndex())
          SendMessageW(hwnd(), CB_SETCURSEL, static_cast<WPARAM>(list.selectedIndex()), 0);
        break;
      case Property::Text:
        break;  // a drop-down list shows its selected item, not a text of its own
      case Property::Background:
        followBackground();
        NativeControl::apply(property);
        break;
      default:
        NativeControl::apply(property);
    }
  }

 private:
  // A themed drop-down list draws its closed field like a button and never asks for a
  // colour: a list with a colour of its own goes without the theme.
  void followBackground() {
    if (static_cast<ComboBox&>(model()).background() && !unthemed_) {
      SetWindowTheme(hwnd(), L"", L"");
      unthemed_ = true;
    }
  }

  // The opened list is at least as wide as the control, and wider where an item needs it (an
  // account with a long persona name), so no item is cut. Measured as it opens, in the font the
  // control draws with at its present scale: nothing of this costs the start-up.
  void fitDroppedWidth() {
    HDC dc = GetDC(hwnd());
    if (!dc) return;
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)));
    int widest = 0;
    const int count = static_cast<int>(SendMessageW(hwnd(), CB_GETCOUNT, 0, 0));
    std::wstring item;
    for (int i = 0; i < count; ++i) {
      auto length = SendMessageW(hwnd(), CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
      if (length <= 0) continue;
      item.assign(static_cast<size_t>(length) + 1, L'\0');
      SendMessageW(hwnd(), CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
      SIZE size{};
      GetTextExtentPoint32W(dc, item.c_str(), static_cast<int>(length), &size);
      widest = std::max(widest, static_cast<int>(size.cx));
    }
    SelectObject(dc, old);
    ReleaseDC(hwnd(), dc);
    // The list's border and the room the list leaves around an item's text, and the scroll bar
    // where the items do not all fit.
    int width = widest + 2 * GetSystemMetrics(SM_CXEDGE) + toDevice(kItemPadding, dpi());
    if (count > static_cast<int>(SendMessageW(hwnd(), CB_GETMINVISIBLE, 0, 0)))
      width += GetSystemMetrics(SM_CXVSCROLL);
    SendMessageW(hwnd(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0);
  }

  bool unthemed_ = false;
};

}  // namespace

std::unique_ptr<NativeControl> createComboBox(Control& model, NativeControl& parent) {
  return std::make_unique<ComboBoxControl>(static_cast<ComboBox&>(model), parent);
}

}  // namespace kestrel::ui::win32
