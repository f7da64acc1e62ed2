#pragma once
// A top-level window: the main window or a modal box.
#include <functional>
#include <string>
#include <utility>

#include "kestrel/ui/control.h"
#include "kestrel/ui/menu.h"

namespace kestrel::ui {

enum class BorderStyle {
  Single,    // fixed size, thin frame
  Sizeable,  // the user may resize it
  Dialog     // fixed, a dialog frame
};

enum class FormPosition { ScreenCenter, OwnerCenter };

struct BorderIcons {
  bool systemMenu = true;
  bool minimize = true;
  bool maximize = true;
  bool operator==(const BorderIcons&) const = default;
};

struct Size {
  int width = 0, height = 0;
  bool operator==(const Size&) const = default;
};

class Form : public Control {
 public:
  explicit Form(std::string name) : Control(ControlKind::Form, std::move(name)) {}

  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle style) { set(borderStyle_, style, Property::BorderStyle); }
  const BorderIcons& borderIcons() const { return borderIcons_; }
  void setBorderIcons(BorderIcons icons) { set(borderIcons_, icons, Property::BorderStyle); }
  FormPosition position() const { return position_; }
  void setPosition(FormPosition position) { position_ = position; }

  // The client area; the outer size follows from it and the frame.
  Size clientSize() const { return client_; }
  void setClientSize(Size size);
  // The outer size, frame included.
  Size size() const { return outer_; }
  void setSize(Size size);
  // The native window reports its real sizes here (after creation and after the user
  // resized it); nothing is sent back.
  void platformResized(Size outer, Size client) {
    outer_ = outer;
    client_ = client;
  }

  MainMenu* menu() const { return menu_; }
  MainMenu& createMenu(std::string name) {
    menu_ = &add<MainMenu>(std::move(name));
    return *menu_;
  }

  // Asked on every attempt to close; false keeps the form open.
  std::function<bool()> onCloseQuery;
  // Runs when the form has been closed (after a yes to the close question).
  std::function<void()> onClosed;

  // Every way of closing ends here: the close question decides, through the dispatcher.
  void close();
  // Closes without the question (a modal box's OK, the end of the program).
  void closeNow();
  bool closed() const { return closed_; }

  Dispatcher* dispatcher() const { return dispatcher_; }
  void setDispatcher(Dispatcher* dispatcher) { dispatcher_ = dispatcher; }

 private:
  BorderStyle borderStyle_ = BorderStyle::Single;
  BorderIcons borderIcons_;
  FormPosition position_ = FormPosition::ScreenCenter;
  Size client_;
  Size outer_;
  MainMenu* menu_ = nullptr;
  bool closed_ = false;
  Dispatcher* dispatcher_ = nullptr;
};

}  // namespace kestrel::ui
