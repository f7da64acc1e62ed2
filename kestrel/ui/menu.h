#pragma once
// The main menu: items with captions ('&' marks the access letter), shortcuts and handlers.
#include <string>
#include <utility>

#include "kestrel/ui/control.h"

namespace kestrel::ui {

class MenuItem : public Control {
 public:
  explicit MenuItem(std::string name) : Control(ControlKind::MenuItem, std::move(name)) {}

  // "F1", "F10", "Shift+F1" or empty.
  const std::string& shortcut() const { return shortcut_; }
  void setShortcut(std::string shortcut) { shortcut_ = std::move(shortcut); }
  bool isSeparator() const { return text() == "-"; }

  MenuItem& addItem(std::string name, std::string caption, std::string shortcut = {}) {
    auto& item = add<MenuItem>(std::move(name));
    item.setText(std::move(caption));
    item.setShortcut(std::move(shortcut));
    return item;
  }
  MenuItem& addSeparator(std::string name) { return addItem(std::move(name), "-"); }

  // The user chose the item (or pressed its shortcut). A disabled item does nothing.
  void click() {
    if (enabled() && onClick) fire(onClick);
  }
  std::function<void()> onClick;

 private:
  std::string shortcut_;
};

class MainMenu : public Control {
 public:
  explicit MainMenu(std::string name) : Control(ControlKind::MainMenu, std::move(name)) {}
  MenuItem& addMenu(std::string name, std::string caption) {
    auto& item = add<MenuItem>(std::move(name));
    item.setText(std::move(caption));
    return item;
  }
  // The user pressed a shortcut: the enabled item that carries it runs. True when one did.
  bool pressShortcut(const std::string& shortcut);
};

}  // namespace kestrel::ui
