#pragma once
// Where the tab's controls stand, what they say and which edges they keep to.
#include <string_view>
#include <vector>

#include "kestrel/ui/control_table.h"

namespace kestrel::configeditor {

// In the order they are created, which is also their tab order.
const std::vector<ui::ControlRow>& editorControls();

struct EditorColumn {
  std::string_view title;
  int width;
};
inline constexpr EditorColumn kNameColumn{"Переменная", 227};
inline constexpr EditorColumn kValueColumn{"Значение переменной", 234};

// The height of the note under the grid on which copy of the file the game reads, and the
// room the grid gives up for it while it shows.
inline constexpr int kFileSourceHeight = 26;
inline constexpr int kFileSourceRoom = kFileSourceHeight + 2;

// The files the selector offers, by index; no item is selected at start.
const std::vector<std::string_view>& configFileNames();
// The index of "config.cfg", the file the user is warned about.
inline constexpr int kConfigCfgIndex = 1;

}  // namespace kestrel::configeditor
