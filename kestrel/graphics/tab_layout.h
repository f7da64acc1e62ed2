#pragma once
// Where the tab's controls stand and what they show before the settings are loaded.
#include <string_view>
#include <vector>

#include "kestrel/ui/geometry.h"

namespace kestrel::graphics {

// One cell of the grid of three columns and five rows: a label above its control. The
// label's name is "L" followed by the control's name.
struct GridCell {
  std::string_view control;
  bool textField;  // a resolution field; otherwise a drop-down list
  int row, column;  // from 1
  std::string_view caption;  // of the label
  std::string_view hint;
  std::string_view startText;  // text fields
  int startItem;  // lists
};

// The fifteen cells, row by row: the order the controls are created in, and so their tab
// order.
const std::vector<GridCell>& gridCells();

ui::Rect labelBounds(const GridCell& cell);
ui::Rect controlBounds(const GridCell& cell);

// The "?" buttons beside the resolution fields and the controls below the grid, in the
// order they are created.
enum class ExtraKind { Label, TextField, Button };

struct ExtraControl {
  std::string_view name;
  ExtraKind kind;
  ui::Rect bounds;
  std::string_view caption;
  std::string_view hint;
  bool tabStop;
  bool tooltip;
};

const std::vector<ExtraControl>& extraControls();

}  // namespace kestrel::graphics
