#pragma once
// Where the controls of the tab "Резервные копии" stand and what they say.
#include <vector>

#include "kestrel/ui/control_table.h"

namespace kestrel::backups {

const std::vector<ui::ControlRow>& backupsTabControls();

}  // namespace kestrel::backups
