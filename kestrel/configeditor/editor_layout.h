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

// The notes under the grid, top to bottom in this order: which copy of the file the game
// reads, the file's encoding, names in it the game does not know. Each shows only while it has
// something to say, two lines high; the grid gives up its lowest rows for those that show.
inline constexpr std::string_view kNoteNames[] = {"CE_FileSource", "CE_EncodingNote",
                                                  "CE_NamesNote"};
inline constexpr int kNoteHeight = 26;
inline constexpr int kNoteRoom = kNoteHeight + 2;

// The files the selector offers, by index; no item is selected at start.
const std::vector<std::string_view>& configFileNames();
// The index of "config.cfg", the file the user is warned about.
inline constexpr int kConfigCfgIndex = 1;

}  // namespace kestrel::configeditor
