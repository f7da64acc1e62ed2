// A status bar along the bottom edge of its form, one part per panel; the last panel takes
// the rest of the width.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "kestrel/platform/win32/wide.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/form.h"
#include "kestrel/ui/win32/dpi.h"
#include "kestrel/ui/win32/peers.h"

namespace kestrel::ui::win32 {
namespace {

class StatusBarControl : public NativeControl {
 public:
  StatusBarControl(StatusBar& model, NativeControl& parent)
      : NativeControl(model, parent.formWindow()) {
    attach(createChild(STATUSCLASSNAMEW, CCS_BOTTOM, 0, parent.childContainer(), false));
  }
  void applyAll() override {
    NativeControl::applyAll();
    apply(Property::Panels);
  }
  // The bar's height follows its font: where that is more than the room the form leaves below
  // its other controls, the form grows by the difference rather than the bar covering them.
  void formPlaced() override {
    Form* form = model().form();
    if (!form || model().parent() != form) return;
    RECT bar;
    GetWindowRect(hwnd(), &bar);
    int lowest = 0;
    for (auto& sibling : form->children()) {
      if (sibling.get() == &model() || sibling->kind() == ControlKind::MainMenu ||
          !sibling->visible())
        continue;
      lowest = std::max(lowest, sibling->bounds().top + sibling->bounds().height);
    }
    Size client = form->clientSize();
    int needed = toDesignedCeil(toDevice(lowest, dpi()) + (bar.bottom - bar.top), dpi());
    if (needed > client.height) form->setClientSize({client.width, needed});
  }
  void rescaled() override {
    apply(Property::Font);  // the bar places itself
    apply(Property::Panels);
  }

 protected:
  void apply(Property property) override {
    switch (property) {
      case Property::Panels:
        applyPanels();
        break;
      case Property::Font:
        NativeControl::apply(property);
        SendMessageW(hwnd(), WM_SIZE, 0, 0);  // the bar's height follows the font
        break;
      case Property::Text:
      case Property::Bounds:
        break;  // the bar places itself
      default:
        NativeControl::apply(property);
    }
  }

 private:
  void applyPanels() {
    const auto& panels = static_cast<StatusBar&>(model()).panels();
    std::vector<int> edges;
    int right = 0;
    for (size_t i = 0; i < panels.size(); ++i) {
      bool last = i + 1 == panels.size() || panels[i].width <= 0;
      right += panels[i].width;
      edges.push_back(last ? -1 : toDevice(right, dpi()));
      if (last) break;
    }
    SendMessageW(hwnd(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    for (size_t i = 0; i < edges.size(); ++i) {
      std::wstring text = kestrel::win32::widen(panels[i].text);
      SendMessageW(hwnd(), SB_SETTEXTW, i, reinterpret_cast<LPARAM>(text.c_str()));
    }
  }
};

}  // namespace

std::unique_ptr<NativeControl> createStatusBar(Control& model, NativeControl& parent) {
  return std::make_unique<StatusBarControl>(static_cast<StatusBar&>(model), parent);
}

}  // namespace kestrel::ui::win32
