#pragma once
// The controls of a page as a table: each row is one control, created in the order of the
// table, which is also the order the Tab key moves in. A row's parent, when it has one, is an
// earlier row (a group box); positions are within the parent.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/ui/controls.h"

namespace kestrel::ui {

enum class ControlType { Label, WrappedLabel, ComboBox, CheckBox, GroupBox, ListBox, Button, ValueGrid };

struct ControlRow {
  std::string_view name;
  ControlType type;
  std::string_view parent;  // empty: the page itself
  Rect bounds;              // a label without a size takes that of its caption
  std::string_view caption;
  std::string_view hint;    // shown as a tooltip when there is one
  bool enabled = true;
  Anchors anchors = {};     // the edges of its parent it keeps its distance to
};

// The controls made from a table, by name. A tab takes what it needs from here once, when it
// is built, so that a misspelt name or a control of another kind stops the build with the
// name rather than failing on a click.
class ControlSet {
 public:
  template <class T>
  T& get(std::string_view name) const {
    auto it = controls_.find(name);
    if (it == controls_.end()) throw std::logic_error("no control " + std::string(name));
    T* control = dynamic_cast<T*>(it->second);
    if (!control) throw std::logic_error("control " + std::string(name) + " is of another kind");
    return *control;
  }
  void put(std::string_view name, Control& control) { controls_[std::string(name)] = &control; }

 private:
  std::map<std::string, Control*, std::less<>> controls_;
};

ControlSet BuildControls(Control& page, const std::vector<ControlRow>& rows);

}  // namespace kestrel::ui
