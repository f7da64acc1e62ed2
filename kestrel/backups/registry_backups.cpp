/*
 * Builds the Windows registry editor's command lines for each backup set and runs the editor
 * through the platform shell, either to export a registry branch into the registry backup folder
 * or to import the file back, then reports the result in a dialog. The editor's path comes from
 * the environment's Windows folder, and each set's file lies under the registry backup folder.
 * Export asks first, makes the folder and its parent, and reports success only when the editor
 * ended with exit code zero and the file's last write time shows a new write. Import first checks
 * that the file exists, then asks, and judges by the editor's exit alone.
 */
#include "kestrel/backups/registry_backups.h"

#include "kestrel/backups/config_backup.h"
#include "kestrel/backups/messages.h"

namespace kestrel::backups {

namespace {

using ui::MessageKind;

// The folder and the file name are joined with no separator, so the folder's text is expected to
// end in one, as in "...\Registry\" plus "TF2_Options.reg".
std::string BackupFile(platform::Environment& environment, const RegistryBackupSet& set) {
  return RegistryBackupFolder(environment) + std::string(set.fileName);
}

// Any outcome other than Ended fails, and so does an Ended run with a non-zero code.
bool EndedWell(const platform::ProgramRun& run) {
  return run.outcome == platform::RunOutcome::Ended && run.exitCode == 0;
}

// The editor writes into the registry backup folder; it must be there, with its parent.
void MakeRegistryBackupFolder(platform::Platform platform) {
  // The parent is listed before the child, so the backup folder exists by the time the registry
  // folder inside it is created.
  for (const std::string& folder :
       {BackupFolder(platform.environment), RegistryBackupFolder(platform.environment)}) {
    if (!platform.files.directoryExists(folder)) platform.files.createDirectory(folder);
  }
}

}  // namespace

// The table is built on the first call and returned by reference, so every caller shares one
// instance. The third set has an empty restore button, so restorable() is false for it.
const std::vector<RegistryBackupSet>& registryBackupSets() {
  // file, branch, create button, restore button
  static const std::vector<RegistryBackupSet> sets = {
      {"TF2_Options.reg", "HKEY_CURRENT_USER\\Software\\Valve\\Source\\tf\\Settings",
       "BU_BKUP_TF2", "BU_REST_TF2"},
      {"SourceGames_Options.reg", "HKEY_CURRENT_USER\\Software\\Valve\\Source",
       "BU_BKUP_SRC", "BU_REST_SRC"},
      {"Steam_BackUp.reg", "HKEY_CURRENT_USER\\Software\\Valve", "BU_BKUP_STM", ""},
  };
  return sets;
}

std::string RegistryEditor(platform::Environment& environment) {
  // The Windows folder's text is joined directly, so it is expected to end in a separator, giving
  // "C:\Windows\regedit.exe".
  return environment.windowsFolder() + "regedit.exe";
}

std::string ExportParameters(platform::Environment& environment, const RegistryBackupSet& set) {
  // Only the file path is quoted; the branch is passed bare after it.
  return "/ea \"" + BackupFile(environment, set) + "\" " + std::string(set.branch);
}

std::string ImportParameters(platform::Environment& environment, const RegistryBackupSet& set) {
  return "/s \"" + BackupFile(environment, set) + "\"";
}

void ExportRegistrySet(platform::Platform platform, ui::Dialogs& dialogs,
                       const RegistryBackupSet& set) {
  // A No here returns before any folder is made or any program is started.
  if (!ui::ask(dialogs, MessageKind::Confirmation, messages::kExportQuestion)) return;
  MakeRegistryBackupFolder(platform);
  const std::string file = BackupFile(platform.environment, set);
  // A file left from an earlier export must not pass for this one: it counts only when it
  // was not there before or has been written since.
  const auto before = platform.files.lastWriteTime(file);
  const platform::ProgramRun run =
      platform.shell.openAndWait(RegistryEditor(platform.environment),
                                 ExportParameters(platform.environment, set),
                                 kRegistryEditorPatienceMs);
  const auto after = platform.files.lastWriteTime(file);
  if (EndedWell(run) && after && (!before || *after != *before)) {
    ui::tell(dialogs, MessageKind::Information, messages::Exported(set.fileName));
  } else {
    ui::tell(dialogs, MessageKind::Warning, messages::ExportUnconfirmed(set.fileName));
  }
}

void ImportRegistrySet(platform::Platform platform, ui::Dialogs& dialogs,
                       const RegistryBackupSet& set) {
  // A missing file gets its warning before the question, so the user is never asked about an
  // import that cannot run.
  if (!platform.files.fileExists(BackupFile(platform.environment, set))) {
    ui::tell(dialogs, MessageKind::Warning, messages::kImportFileMissing);
    return;
  }
  if (!ui::ask(dialogs, MessageKind::Confirmation, messages::kImportQuestion)) return;
  const platform::ProgramRun run =
      platform.shell.openAndWait(RegistryEditor(platform.environment),
                                 ImportParameters(platform.environment, set),
                                 kRegistryEditorPatienceMs);
  // The import leaves no file to compare, so the exit status alone decides which text is shown.
  if (EndedWell(run)) {
    ui::tell(dialogs, MessageKind::Information, messages::Imported(set.fileName));
  } else {
    ui::tell(dialogs, MessageKind::Warning, messages::ImportUnconfirmed(set.fileName));
  }
}

}  // namespace kestrel::backups
