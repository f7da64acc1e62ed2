#pragma once
// The native menu bar of a form: one HMENU item per MenuItem, and an accelerator table for
// the items' shortcuts, translated in the message loop.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "kestrel/ui/menu.h"

namespace kestrel::ui::win32 {

class MenuBar {
 public:
  explicit MenuBar(MainMenu& model);
  ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  HMENU handle() const { return menu_; }
  HACCEL accelerators() const { return accelerators_; }
  // The form window the bar is shown in (it redraws the bar when a top item changes); set on
  // it unless the window was made with it.
  void attachTo(HWND form);
  // A WM_COMMAND from the menu or an accelerator; false when the id is not a menu item.
  bool command(int id);

 private:
  class ItemPeer;
  void addItems(Control& parent, HMENU menu, bool topLevel);

  MainMenu& model_;
  HMENU menu_;
  HACCEL accelerators_ = nullptr;
  HWND form_ = nullptr;
  std::vector<std::unique_ptr<ItemPeer>> items_;
  std::vector<ACCEL> accelTable_;
  // Command identifiers start above the dialog ones (IDOK, IDCANCEL, ...), which
  // IsDialogMessage may send to a form.
  int nextCommand_ = 100;
};

// "Shift+F1" as an accelerator key; false for a text it does not know.
bool parseShortcut(const std::string& shortcut, ACCEL& out);

}  // namespace kestrel::ui::win32
