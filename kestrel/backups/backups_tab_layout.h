#pragma once
// Where the controls of the tab "Резервные копии" stand and what they say.
#include <vector>

#include "kestrel/backups/control_table.h"

namespace kestrel::backups {

const std::vector<ControlRow>& backupsTabControls();

}  // namespace kestrel::backups
