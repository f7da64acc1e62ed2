/*
 * BuildControls creates one control per row, in table order, under the page or under a control
 * made by an earlier row. It then applies bounds, caption, hint, enabled state and anchors, and
 * records the control by name in the returned ControlSet.
 */
#include "kestrel/ui/control_table.h"

#include "kestrel/ui/value_grid.h"

namespace kestrel::ui {

namespace {

Control& make(Control& parent, const ControlRow& row) {
  const std::string name(row.name);
  switch (row.type) {
    case ControlType::Label:
    case ControlType::WrappedLabel: {
      auto& label = parent.add<Label>(name);
      label.setWordWrap(row.type == ControlType::WrappedLabel);
      // Labels take no part in Tab-key movement.
      label.setTabStop(false);
      return label;
    }
    case ControlType::ComboBox: return parent.add<ComboBox>(name);
    case ControlType::CheckBox: return parent.add<CheckBox>(name);
    case ControlType::GroupBox: return parent.add<GroupBox>(name);
    case ControlType::ListBox: return parent.add<ListBox>(name);
    case ControlType::Button: return parent.add<Button>(name);
    case ControlType::ValueGrid: return parent.add<ValueGrid>(name);
  }
  // Reached only for a ControlType value outside the listed enumerators.
  throw std::logic_error("unknown control type");
}

}  // namespace

ControlSet BuildControls(Control& page, const std::vector<ControlRow>& rows) {
  ControlSet made;
  for (const ControlRow& row : rows) {
    // A parent named by a later row, or a misspelt one, makes get throw logic_error and stops the
    // build.
    Control& parent = row.parent.empty() ? page : made.get<Control>(row.parent);
    Control& control = make(parent, row);
    control.setBounds(row.bounds);
    control.setText(std::string(row.caption));
    control.setHint(std::string(row.hint));
    control.setEnabled(row.enabled);
    control.setAnchors(row.anchors);
    // A repeated name overwrites the earlier entry in the set, though both controls stay in the
    // tree.
    made.put(row.name, control);
  }
  return made;
}

}  // namespace kestrel::ui
