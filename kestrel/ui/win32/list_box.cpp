// A list box with one selected item at most.
#include <windows.h>
#include <commctrl.h>

#include "kestrel/platform/win32/wide.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/win32/peers.h"

namespace kestrel::ui::win32 {
namespace {

class ListBoxControl : public NativeControl {
 public:
  ListBoxControl(ListBox& model, NativeControl& parent) : NativeControl(model, parent.formWindow()) {
    // Without LBS_SORT the rows keep the model's order, so a row's index is the model's item
    // index; LBS_NOINTEGRALHEIGHT keeps the height as placed instead of cutting it to whole rows.
    attach(createChild(WC_LISTBOXW, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL,
                       WS_EX_CLIENTEDGE, parent.childContainer(), true));
  }
  void applyAll() override {
    NativeControl::applyAll();
    apply(Property::Items);
  }

  // LB_GETCURSEL gives -1 when no row is selected. Where the model keeps a different selection
  // from the clicked row, the window is set back to the model's selection.
  void onCommand(int code) override {
    if (code != LBN_SELCHANGE) return;
    auto& list = static_cast<ListBox&>(model());
    int index = static_cast<int>(SendMessageW(hwnd(), LB_GETCURSEL, 0, 0));
    list.choose(index);
    if (list.selectedIndex() != index) apply(Property::Selection);
  }

 protected:
  void apply(Property property) override {
    auto& list = static_cast<ListBox&>(model());
    switch (property) {
      case Property::Items:
        SendMessageW(hwnd(), LB_RESETCONTENT, 0, 0);
        for (const auto& item : list.items()) {
          std::wstring text = kestrel::win32::widen(item);
          SendMessageW(hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        // Resetting the content clears the selection, so a new list always goes on to set it
        // again; a selectedIndex of -1 leaves no row selected.
        [[fallthrough]];
      case Property::Selection:
        SendMessageW(hwnd(), LB_SETCURSEL, static_cast<WPARAM>(list.selectedIndex()), 0);
        break;
      case Property::Text:
        break;
      default:
        NativeControl::apply(property);
    }
  }
};

}  // namespace

std::unique_ptr<NativeControl> createListBox(Control& model, NativeControl& parent) {
  return std::make_unique<ListBoxControl>(static_cast<ListBox&>(model), parent);
}

}  // namespace kestrel::ui::win32
