/*
 * Finds a shortcut depth-first through the menu tree, checking each item before its submenu, and
 * clicks the first match. A disabled first match returns false without searching on for another
 * item with the same shortcut.
 */
#include "kestrel/ui/menu.h"

namespace kestrel::ui {
namespace {
MenuItem* findShortcut(const Control& parent, const std::string& shortcut) {
  for (auto& child : parent.children()) {
    if (child->kind() != ControlKind::MenuItem) continue;
    auto& item = static_cast<MenuItem&>(*child);
    if (item.shortcut() == shortcut) return &item;
    if (MenuItem* found = findShortcut(item, shortcut)) return found;
  }
  return nullptr;
}
}  // namespace

bool MainMenu::pressShortcut(const std::string& shortcut) {
  MenuItem* item = findShortcut(*this, shortcut);
  if (!item || !item->enabled()) return false;
  item->click();
  return true;
}

}  // namespace kestrel::ui
