#pragma once
// Backups of three branches of the current user's registry, written and read by the Windows
// registry editor in the registry backup folder. One export and one import procedure, driven
// by the table of sets.
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/platform/platform.h"
#include "kestrel/ui/dialogs.h"

namespace kestrel::backups {

// A set is named here once, with its file, its branch and the buttons that export and import
// it.
struct RegistryBackupSet {
  std::string_view fileName;
  std::string_view branch;
  std::string_view createButton;
  std::string_view restoreButton;  // empty: the set is not imported (its button stays disabled)

  bool restorable() const { return !restoreButton.empty(); }
};

// The game's video settings, the settings of all Source games, all of Steam's.
const std::vector<RegistryBackupSet>& registryBackupSets();

// The registry editor, by its full path in the Windows folder: a program of that name
// elsewhere on the shell's search path is never the one started.
std::string RegistryEditor(platform::Environment& environment);

// How long an operation waits for the registry editor before it gives up confirming.
inline constexpr std::uint32_t kRegistryEditorPatienceMs = 30000;

// The editor's parameters: /ea "<registry backup folder><file>" <branch>, and
// /s "<registry backup folder><file>". The path is quoted for the blanks a program folder may
// hold; the branch has none.
std::string ExportParameters(platform::Environment& environment, const RegistryBackupSet& set);
std::string ImportParameters(platform::Environment& environment, const RegistryBackupSet& set);

// Asks, makes the registry backup folder when it is missing, runs the editor's export and
// reports: the success text only when the editor ended with success and the file was
// written during the run.
void ExportRegistrySet(platform::Platform platform, ui::Dialogs& dialogs,
                       const RegistryBackupSet& set);
// Checks that the set's file is there (a warning without a question when not), asks, runs
// the editor's silent import and reports: the success text only when the editor ended with
// success.
void ImportRegistrySet(platform::Platform platform, ui::Dialogs& dialogs,
                       const RegistryBackupSet& set);

}  // namespace kestrel::backups
