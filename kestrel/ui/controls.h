#pragma once
// The simple controls. Methods named after a user's act (click, choose, toggle, type) run the
// control's handler through the dispatcher exactly as the native control does; setters are
// what the program itself does and fire nothing.
#include <string>
#include <utility>
#include <vector>

#include "kestrel/ui/control.h"

namespace kestrel::ui {

class Label : public Control {
 public:
  explicit Label(std::string name) : Control(ControlKind::Label, std::move(name)) {}
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool wrap) { wordWrap_ = wrap; }

 private:
  bool wordWrap_ = false;
};

// A one-line text field.
class Edit : public Control {
 public:
  explicit Edit(std::string name) : Control(ControlKind::Edit, std::move(name)) {}
  // The user typed: the text changes and the change handler runs.
  void type(std::string text) {
    setText(std::move(text));
    if (onChange) fire(onChange);
  }
  std::function<void()> onChange;
};

class Button : public Control {
 public:
  explicit Button(std::string name) : Control(ControlKind::Button, std::move(name)) {}
  void click() {
    if (enabled() && onClick) fire(onClick);
  }
  std::function<void()> onClick;
};

class CheckBox : public Control {
 public:
  explicit CheckBox(std::string name) : Control(ControlKind::CheckBox, std::move(name)) {}
  bool checked() const { return checked_; }
  void setChecked(bool checked) { set(checked_, checked, Property::Checked); }
  // The user clicked: the box flips and the click handler runs.
  void toggle() {
    if (!enabled()) return;
    setChecked(!checked_);
    if (onClick) fire(onClick);
  }
  std::function<void()> onClick;

 private:
  bool checked_ = false;
};

// A list of texts with at most one selected; -1 is none.
class ItemList : public Control {
 public:
  using Control::Control;
  const std::vector<std::string>& items() const { return items_; }
  void setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    selected_ = -1;
    notify(Property::Items);
  }
  void addItem(std::string item) {
    items_.push_back(std::move(item));
    notify(Property::Items);
  }
  void clearItems() { setItems({}); }
  int selectedIndex() const { return selected_; }
  // An index outside the items selects nothing.
  void setSelectedIndex(int index) {
    if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
    set(selected_, index, Property::Selection);
  }
  // The text of the selected item, empty when none is selected.
  std::string selectedText() const {
    return selected_ >= 0 ? items_[static_cast<size_t>(selected_)] : std::string();
  }
  // The user picked an item: the selection changes and the change handler runs.
  void choose(int index) {
    if (!enabled()) return;
    setSelectedIndex(index);
    if (onChange) fire(onChange);
  }
  std::function<void()> onChange;

 private:
  std::vector<std::string> items_;
  int selected_ = -1;
};

// A drop-down list that accepts no typed text.
class ComboBox : public ItemList {
 public:
  explicit ComboBox(std::string name) : ItemList(ControlKind::ComboBox, std::move(name)) {}
};

class ListBox : public ItemList {
 public:
  explicit ListBox(std::string name) : ItemList(ControlKind::ListBox, std::move(name)) {}
};

class GroupBox : public Control {
 public:
  explicit GroupBox(std::string name) : Control(ControlKind::GroupBox, std::move(name)) {}
};

class TabSheet : public Control {
 public:
  explicit TabSheet(std::string name) : Control(ControlKind::TabSheet, std::move(name)) {}
};

// Tabs whose pages are its TabSheet children, in order.
class PageControl : public Control {
 public:
  explicit PageControl(std::string name) : Control(ControlKind::PageControl, std::move(name)) {}
  TabSheet& addSheet(std::string name, std::string caption) {
    auto& sheet = add<TabSheet>(std::move(name));
    sheet.setText(std::move(caption));
    sheets_.push_back(&sheet);
    return sheet;
  }
  const std::vector<TabSheet*>& sheets() const { return sheets_; }
  int activeIndex() const { return active_; }
  void setActiveIndex(int index) { set(active_, index, Property::ActivePage); }
  // The user picked a tab.
  void choose(int index) {
    if (!enabled() || index < 0 || index >= static_cast<int>(sheets_.size())) return;
    setActiveIndex(index);
    if (onChange) fire(onChange);
  }
  std::function<void()> onChange;

 private:
  std::vector<TabSheet*> sheets_;
  int active_ = 0;
};

struct StatusPanel {
  std::string text;
  int width = 0;  // 0 for the last panel: it takes the rest
  bool operator==(const StatusPanel&) const = default;
};

class StatusBar : public Control {
 public:
  explicit StatusBar(std::string name) : Control(ControlKind::StatusBar, std::move(name)) {}
  const std::vector<StatusPanel>& panels() const { return panels_; }
  void setPanels(std::vector<StatusPanel> panels) { set(panels_, std::move(panels), Property::Panels); }
  void setPanelText(size_t index, std::string text) {
    if (index >= panels_.size() || panels_[index].text == text) return;
    panels_[index].text = std::move(text);
    notify(Property::Panels);
  }

 private:
  std::vector<StatusPanel> panels_;
};

// A picture shown from encoded image bytes (JPEG).
class Picture : public Control {
 public:
  explicit Picture(std::string name) : Control(ControlKind::Picture, std::move(name)) {}
  const std::vector<unsigned char>& image() const { return image_; }
  void setImage(std::vector<unsigned char> bytes) { set(image_, std::move(bytes), Property::Items); }

 private:
  std::vector<unsigned char> image_;
};

}  // namespace kestrel::ui
