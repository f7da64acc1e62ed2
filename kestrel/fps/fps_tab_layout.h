#pragma once
// Where the controls of the tab "FPS-конфиги" stand and what they say.
#include <vector>

#include "kestrel/ui/control_table.h"

namespace kestrel::fps {

const std::vector<ui::ControlRow>& fpsTabControls();

}  // namespace kestrel::fps
