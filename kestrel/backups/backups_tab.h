#pragma once
// Tab 4, "Резервные копии": the list of config backups with restore and removal, the
// registry backups through the registry editor, and the backup folder opened in the shell.
#include <memory>

#include "kestrel/platform/platform.h"
#include "kestrel/steam/session.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/dialogs.h"

namespace kestrel::backups {

class BackupsTab {
 public:
  // Builds the tab's controls on `sheet` and wires the buttons to the handlers below. The
  // session is read when a handler runs.
  BackupsTab(ui::TabSheet& sheet, platform::Platform platform, const steam::Session& session,
             ui::Dialogs& dialogs);
  ~BackupsTab();
  BackupsTab(const BackupsTab&) = delete;
  BackupsTab& operator=(const BackupsTab&) = delete;

  // Config backups.
  void BU_UpdateBuListClick();
  void BU_RestoreBUpClick();
  void BU_RemoveBUpClick();
  void BU_OpenBUDirClick();

  // The registry buttons export and import the sets of registryBackupSets() they are named
  // with there.

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kestrel::backups
