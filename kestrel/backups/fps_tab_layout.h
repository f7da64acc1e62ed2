#pragma once
// Where the controls of the tab "FPS-конфиги" stand and what they say.
#include <vector>

#include "kestrel/backups/control_table.h"

namespace kestrel::backups {

const std::vector<ControlRow>& fpsTabControls();

}  // namespace kestrel::backups
