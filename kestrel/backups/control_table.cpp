/*
 * Turns a table of control rows into controls on a tab and hands them back by name. Rows are built
 * in order, each under the tab or under a control built before it.
 */
#include "kestrel/backups/control_table.h"

namespace kestrel::backups {

namespace {

ui::Control& make(ui::Control& parent, const ControlRow& row) {
  const std::string name(row.name);
  switch (row.type) {
    case ControlType::Label:
    case ControlType::WrappedLabel: {
      auto& label = parent.add<ui::Label>(name);
      label.setWordWrap(row.type == ControlType::WrappedLabel);
      label.setTabStop(false);
      return label;
    }
    case ControlType::ComboBox: return parent.add<ui::ComboBox>(name);
    case ControlType::CheckBox: return parent.add<ui::CheckBox>(name);
    case ControlType::GroupBox: return parent.add<ui::GroupBox>(name);
    case ControlType::ListBox: return parent.add<ui::ListBox>(name);
    case ControlType::Button: return parent.add<ui::Button>(name);
  }
  // This is reached only when row.type holds a value that none of the cases list, since every case
  // returns.
  throw std::logic_error("unknown control type");
}

}  // namespace

ControlSet BuildControls(ui::Control& tab, const std::vector<ControlRow>& rows) {
  ControlSet made;
  for (const ControlRow& row : rows) {
    // An empty parent means the tab itself. Any other parent is looked up among the controls
    // already made, so its row must come earlier in the table.
    ui::Control& parent = row.parent.empty() ? tab : made.get<ui::Control>(row.parent);
    ui::Control& control = make(parent, row);
    control.setBounds(row.bounds);
    control.setText(std::string(row.caption));
    control.setHint(std::string(row.hint));
    control.setEnabled(row.enabled);
    made.put(row.name, control);
  }
  return made;
}

}  // namespace kestrel::backups
