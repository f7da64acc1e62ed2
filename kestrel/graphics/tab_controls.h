#pragma once
// The tab's controls as its handlers reach them: made from the layout tables, then bound once
// to the mapping and preset tables. A name in a table that names no control of the right kind
// is an error when the tab is built, never a fault when the user clicks.
#include <vector>

#include "kestrel/graphics/presets.h"
#include "kestrel/graphics/tab_layout.h"
#include "kestrel/graphics/value_mappings.h"
#include "kestrel/ui/control_table.h"
#include "kestrel/ui/controls.h"

namespace kestrel::graphics {

// Makes the labels, fields, lists and buttons of the layout tables on `sheet`; a list's
// items are the rows of its mapping.
ui::ControlSet BuildTabControls(ui::TabSheet& sheet, const std::vector<GridCell>& cells,
                                const std::vector<ExtraControl>& extras,
                                const std::vector<ListMapping>& lists);

struct BoundResolution {
  const ResolutionMapping* mapping;
  ui::Edit* field;
  ui::Label* label;
};

struct BoundList {
  const ListMapping* mapping;
  ui::ComboBox* combo;
  ui::Label* label;
};

struct BoundPreset {
  const PresetRow* row;
  ui::ComboBox* combo;
};

struct TabControls {
  std::vector<BoundResolution> resolutions;  // in the order of load and save
  std::vector<BoundList> lists;              // in the order of load and save
  std::vector<BoundPreset> presets;          // in the order applied
  ui::Edit* resHor = nullptr;
  ui::Edit* resVert = nullptr;
  ui::Edit* launchOptions = nullptr;
  ui::Button* saveApply = nullptr;
  ui::Button* maximumGraphics = nullptr;
  ui::Button* maximumPerformance = nullptr;
  ui::Button* resHorBtn = nullptr;
  ui::Button* resVertBtn = nullptr;
  ui::Button* launchOptionsBtn = nullptr;
};

// Throws std::logic_error naming the first control a table asks for that is missing or of
// another kind, and a list table that is not whole (items without a second setting to read,
// a list without items, an item saved as nothing).
TabControls BindTabControls(const ui::ControlSet& controls,
                            const std::vector<ResolutionMapping>& resolutions,
                            const std::vector<ListMapping>& lists,
                            const std::vector<PresetRow>& presets);

}  // namespace kestrel::graphics
