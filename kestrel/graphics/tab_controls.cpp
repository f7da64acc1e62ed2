/*
 * BuildTabControls creates a labelled edit or combo for each grid cell, plus the extra labels,
 * fields and buttons, and registers each one by name in a ControlSet. BindTabControls then fetches
 * them by name and type, checks every list mapping and preset row against the built combos, and
 * returns pointers to the controls and to elements of the vectors passed in, so those vectors must
 * outlive the result. Any mismatch throws std::logic_error naming the control, which makes a bad
 * table fail when the tab is constructed.
 */
#include "kestrel/graphics/tab_controls.h"

#include <stdexcept>
#include <string>

namespace kestrel::graphics {

namespace {

// Linear search returning the first mapping with that control name, or nullptr when there is none.
const ListMapping* mappingOf(const std::vector<ListMapping>& lists, std::string_view control) {
  for (const ListMapping& m : lists)
    if (m.control == control) return &m;
  return nullptr;
}

// The message reads "graphics tab, <control>: <what>".
[[noreturn]] void broken(std::string_view control, const std::string& what) {
  throw std::logic_error("graphics tab, " + std::string(control) + ": " + what);
}

// A row without savedAs would let Save write nothing for a selected item. A row with whenSecond
// needs the mapping's second setting name, because loadList reads it.
void checkMapping(const ListMapping& m) {
  if (m.rows.empty()) broken(m.control, "a list without items");
  for (const MappingRow& row : m.rows) {
    if (row.whenSecond && m.second.empty())
      broken(m.control, "item " + std::string(row.item) + " needs a second setting to read");
    if (row.savedAs.empty())
      broken(m.control, "item " + std::string(row.item) + " is saved as nothing");
  }
}

// Valid items are 0 through rows.size() - 1.
void checkItem(const BoundList& list, int item) {
  if (item < 0 || item >= static_cast<int>(list.mapping->rows.size()))
    broken(list.mapping->control, "no item " + std::to_string(item));
}

}  // namespace

ui::ControlSet BuildTabControls(ui::TabSheet& sheet, const std::vector<GridCell>& cells,
                                const std::vector<ExtraControl>& extras,
                                const std::vector<ListMapping>& lists) {
  ui::ControlSet made;
  for (const GridCell& cell : cells) {
    // The label's name is "L" plus the control's name, which is how labelOf in BindTabControls
    // finds it.
    auto& label = sheet.add<ui::Label>("L" + std::string(cell.control));
    label.setText(std::string(cell.caption));
    label.setBounds(labelBounds(cell));
    made.put(label.name(), label);

    ui::Control* control;
    if (cell.textField) {
      auto& edit = sheet.add<ui::Edit>(std::string(cell.control));
      edit.setText(std::string(cell.startText));
      control = &edit;
    } else {
      const ListMapping* mapping = mappingOf(lists, cell.control);
      if (!mapping) broken(cell.control, "a list without a mapping");
      auto& combo = sheet.add<ui::ComboBox>(std::string(cell.control));
      std::vector<std::string> items;
      // Items come from the mapping rows in order, so an item index is also a row index.
      for (const MappingRow& row : mapping->rows) items.emplace_back(row.item);
      combo.setItems(std::move(items));
      combo.setSelectedIndex(cell.startItem);
      control = &combo;
    }
    control->setBounds(controlBounds(cell));
    control->setHint(std::string(cell.hint));
    made.put(cell.control, *control);
  }

  for (const ExtraControl& extra : extras) {
    const std::string name(extra.name);
    ui::Control* control = nullptr;
    // Each of the three kinds adds its own control type; all of them then get the same bounds,
    // caption, hint and flags.
    switch (extra.kind) {
      case ExtraKind::Label: control = &sheet.add<ui::Label>(name); break;
      case ExtraKind::TextField: control = &sheet.add<ui::Edit>(name); break;
      case ExtraKind::Button: control = &sheet.add<ui::Button>(name); break;
    }
    control->setBounds(extra.bounds);
    control->setText(std::string(extra.caption));
    control->setHint(std::string(extra.hint));
    control->setShowHint(extra.tooltip);
    control->setTabStop(extra.tabStop);
    made.put(name, *control);
  }
  return made;
}

TabControls BindTabControls(const ui::ControlSet& controls,
                            const std::vector<ResolutionMapping>& resolutions,
                            const std::vector<ListMapping>& lists,
                            const std::vector<PresetRow>& presets) {
  TabControls bound;
  const auto labelOf = [&](std::string_view control) {
    return &controls.get<ui::Label>("L" + std::string(control));
  };
  for (const ResolutionMapping& res : resolutions) {
    bound.resolutions.push_back(
        {&res, &controls.get<ui::Edit>(res.control), labelOf(res.control)});
  }
  for (const ListMapping& m : lists) {
    checkMapping(m);
    auto& combo = controls.get<ui::ComboBox>(m.control);
    // Equal counts keep combo indexes and row indexes aligned for loadList and SaveApplyClick.
    if (combo.items().size() != m.rows.size()) broken(m.control, "items differ from the mapping");
    bound.lists.push_back({&m, &combo, labelOf(m.control)});
  }
  for (const PresetRow& row : presets) {
    const BoundList* list = nullptr;
    // The loop does not stop early, so the last list with that control name is the one used.
    for (const BoundList& l : bound.lists)
      if (l.mapping->control == row.control) list = &l;
    if (!list) broken(row.control, "a preset for a list without a mapping");
    checkItem(*list, row.maxGraphics);
    if (row.maxPerformance) {
      checkItem(*list, *row.maxPerformance);
    } else {
      checkItem(*list, kDirectX8Item);
      checkItem(*list, kDirectX9FullItem);
    }
    bound.presets.push_back({&row, list->combo});
  }
  // These names must match controls created from the grid cells or the extras.
  bound.resHor = &controls.get<ui::Edit>("Res_Hor");
  bound.resVert = &controls.get<ui::Edit>("Res_Vert");
  bound.launchOptions = &controls.get<ui::Edit>("LaunchOptions");
  bound.saveApply = &controls.get<ui::Button>("SaveApply");
  bound.maximumGraphics = &controls.get<ui::Button>("Maximum_Graphics");
  bound.maximumPerformance = &controls.get<ui::Button>("Maximum_Performance");
  bound.resHorBtn = &controls.get<ui::Button>("Res_HorBtn");
  bound.resVertBtn = &controls.get<ui::Button>("Res_VertBtn");
  bound.launchOptionsBtn = &controls.get<ui::Button>("LaunchOptionsBtn");
  return bound;
}

}  // namespace kestrel::graphics
