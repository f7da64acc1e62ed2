#pragma once
#include <optional>
#include <string>

#include "kestrel/platform/processes.h"
#include "kestrel/ui/dialogs.h"

namespace kestrel::steam {

// Offers every running process of `exeName` (compared by file name, ASCII letters in any case)
// for termination, one question each in snapshot order, and ends those the user agrees to.
// True when the last termination the user confirmed succeeded; false when nothing matched,
// every question was declined, or that last termination failed. Does not wait for the end.
bool FindAndTerminateProcess(platform::Processes& processes, ui::Dialogs& dialogs,
                             const std::string& exeName);

// Whether some running process is `exeName`, matched as above; nothing when no snapshot could
// be taken, so nobody can tell. Asks nothing, ends nothing.
std::optional<bool> IsProcessRunning(platform::Processes& processes, const std::string& exeName);

}  // namespace kestrel::steam
