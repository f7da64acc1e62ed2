#pragma once
// The state of one control: what the program's logic reads and writes. A native backend
// attaches a peer that mirrors every change on screen and feeds user input back; without a
// peer (native tests) the state alone is the control.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kestrel/ui/geometry.h"

namespace kestrel::ui {

class Control;
class Form;

enum class ControlKind {
  Form, Label, Edit, Button, CheckBox, ComboBox, ListBox, GroupBox, PageControl, TabSheet,
  StatusBar, Picture, ValueGrid, MainMenu, MenuItem
};

// What changed, so a peer updates only that.
enum class Property {
  Text, Hint, Bounds, Enabled, Visible, TextColor, Background, Font, Items, Selection, Checked,
  ActivePage, Panels, BorderStyle, Size, Rows
};

// The edges of its container a control keeps its distance to when the container is resized:
// left and right both held make it stretch with the container.
struct Anchors {
  bool left = true, top = true, right = false, bottom = false;
  bool operator==(const Anchors&) const = default;
};

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void changed(Property property) = 0;
};

// Runs every event handler. The program's dispatcher turns an exception that leaves a
// handler into the standard error box; the program goes on.
class Dispatcher {
 public:
  virtual ~Dispatcher() = default;
  virtual void run(const std::function<void()>& handler) = 0;
};

class Control {
 public:
  Control(ControlKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }

  // Caption of a label, button, group box, tab or form; contents of a text field.
  const std::string& text() const { return text_; }
  void setText(std::string text) { set(text_, std::move(text), Property::Text); }

  const std::string& hint() const { return hint_; }
  void setHint(std::string hint) { set(hint_, std::move(hint), Property::Hint); }
  // A control whose hint is shown as a tooltip when the pointer rests on it.
  bool showHint() const { return showHint_ && !hint_.empty(); }
  void setShowHint(bool show) { set(showHint_, show, Property::Hint); }

  const Rect& bounds() const { return bounds_; }
  void setBounds(Rect bounds) { set(bounds_, bounds, Property::Bounds); }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { set(enabled_, enabled, Property::Enabled); }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { set(visible_, visible, Property::Visible); }

  // Unset means the system's colour for the control.
  const std::optional<Rgb>& textColor() const { return textColor_; }
  void setTextColor(std::optional<Rgb> color) { set(textColor_, color, Property::TextColor); }
  const std::optional<Rgb>& background() const { return background_; }
  void setBackground(std::optional<Rgb> color) { set(background_, color, Property::Background); }
  const Font& font() const { return font_; }
  void setFont(Font font) { set(font_, font, Property::Font); }

  // Applied by the native backend when the container's size changes.
  const Anchors& anchors() const { return anchors_; }
  void setAnchors(Anchors anchors) { anchors_ = anchors; }

  bool tabStop() const { return tabStop_; }
  void setTabStop(bool tabStop) { tabStop_ = tabStop; }

  Control* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Control>>& children() const { return children_; }

  // Adds a child that this control owns; the child keeps the place it is given.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *child;
    adopt(std::move(child));
    return ref;
  }

  // The control of that name in this subtree (this one included), or null.
  Control* find(const std::string& name);
  // The form this control belongs to (itself for a form).
  Form* form();

  void attachPeer(ControlPeer* peer) { peer_ = peer; }
  ControlPeer* peer() const { return peer_; }

 protected:
  template <class T>
  void set(T& field, T value, Property property) {
    if (field == value) return;
    field = std::move(value);
    notify(property);
  }
  void notify(Property property) {
    if (peer_) peer_->changed(property);
  }
  // Runs a handler through the form's dispatcher (directly when there is none).
  void fire(const std::function<void()>& handler);

 private:
  void adopt(std::unique_ptr<Control> child);

  ControlKind kind_;
  std::string name_;
  std::string text_;
  std::string hint_;
  bool showHint_ = true;
  Rect bounds_;
  bool enabled_ = true;
  bool visible_ = true;
  std::optional<Rgb> textColor_;
  std::optional<Rgb> background_;
  Font font_;
  Anchors anchors_;
  bool tabStop_ = true;
  Control* parent_ = nullptr;
  std::vector<std::unique_ptr<Control>> children_;
  ControlPeer* peer_ = nullptr;
};

}  // namespace kestrel::ui
