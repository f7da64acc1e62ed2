#pragma once
// Where the controls of the tab "FPS-конфиги" stand and what they say.
#include <vector>

#include "kestrel/ui/control_table.h"

namespace kestrel::backups {

const std::vector<ui::ControlRow>& fpsTabControls();

}  // namespace kestrel::backups
