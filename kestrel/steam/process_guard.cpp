/*
 * Looks through one platform snapshot of running processes for an executable name, either to
 * report whether it runs or to offer each match for termination. Names are compared in ASCII upper
 * case, so letter case never decides a match. Each match gets its own confirmation question before
 * `terminate` is called on its id.
 */
#include "kestrel/steam/process_guard.h"

#include "kestrel/steam/ascii.h"
#include "kestrel/steam/messages.h"

namespace kestrel::steam {
namespace {
// The part after the last backslash or colon: some systems report the full path.
std::string_view fileNamePart(std::string_view exe) {
  const auto cut = exe.find_last_of("\\:");
  return cut == std::string_view::npos ? exe : exe.substr(cut + 1);
}

// A snapshot name given as a full path matches through its part after the last backslash or colon;
// the whole name is compared too, so a wanted name that carries its own path can still match.
bool matches(std::string_view snapshotName, const std::string& upperWanted) {
  return AsciiUpper(fileNamePart(snapshotName)) == upperWanted ||
         AsciiUpper(snapshotName) == upperWanted;
}
}  // namespace

bool FindAndTerminateProcess(platform::Processes& processes, ui::Dialogs& dialogs,
                             const std::string& exeName) {
  const std::string upperWanted = AsciiUpper(exeName);
  bool result = false;
  // No snapshot: nothing found, nothing asked.
  for (const auto& entry : processes.snapshot().value_or(std::vector<platform::ProcessEntry>{})) {
    if (!matches(entry.exeName, upperWanted)) continue;
    if (ui::ask(dialogs, ui::MessageKind::Confirmation, messages::TerminateQuestion(exeName))) {
      // Each confirmed termination overwrites the result, so a failure after an earlier success
      // yields false.
      result = processes.terminate(entry.id);
    }
  }
  return result;
}

std::optional<bool> IsProcessRunning(platform::Processes& processes, const std::string& exeName) {
  const std::string upperWanted = AsciiUpper(exeName);
  const auto running = processes.snapshot();
  if (!running) return std::nullopt;
  for (const auto& entry : *running) {
    if (matches(entry.exeName, upperWanted)) return true;
  }
  return false;
}

}  // namespace kestrel::steam
