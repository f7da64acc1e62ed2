/*
 * Runs the backups tab: it lists the files of the backup folder, restores the chosen one into the
 * folder its origin record names, removes one together with its origin record, opens the folder,
 * and binds the registry export and import buttons. Impl holds the platform, references to the
 * session and dialogs, and the controls built from the tab's layout table. The list box is the
 * shared state: the update fills it, restore and remove read its selection, and remove also drops
 * the removed line from it.
 */
#include "kestrel/backups/backups_tab.h"

#include <string>
#include <utility>
#include <vector>

#include "kestrel/backups/backups_tab_layout.h"
#include "kestrel/backups/config_backup.h"
#include "kestrel/backups/messages.h"
#include "kestrel/backups/registry_backups.h"
#include "kestrel/steam/game_folder.h"
#include "kestrel/ui/control_table.h"

namespace kestrel::backups {

using ui::MessageKind;

// The session and the dialogs are held by reference, so they have to outlive the tab; the platform
// is held by value.
struct BackupsTab::Impl {
  platform::Platform platform;
  const steam::Session& session;
  ui::Dialogs& dialogs;
  ui::ControlSet controls;

  ui::ListBox& list() const { return controls.get<ui::ListBox>("BU_BkList"); }

  // The selected backup's name, after the warnings of an empty list and of no selection.
  const std::string* chosen(const char* emptyText, const char* noChoiceText) const {
    // The empty list is checked first, so the user sees the empty-list warning rather than the
    // no-selection one.
    if (list().items().empty()) {
      ui::tell(dialogs, MessageKind::Warning, emptyText);
      return nullptr;
    }
    if (list().selectedIndex() < 0) {
      ui::tell(dialogs, MessageKind::Warning, noChoiceText);
      return nullptr;
    }
    // The returned pointer points into the list's items, so callers copy the name before anything
    // can change the list.
    return &list().items()[static_cast<size_t>(list().selectedIndex())];
  }
};

BackupsTab::BackupsTab(ui::TabSheet& sheet, platform::Platform platform,
                       const steam::Session& session, ui::Dialogs& dialogs)
    : impl_(new Impl{platform, session, dialogs, ui::BuildControls(sheet, backupsTabControls())}) {
  // Each button name maps to a member function; the lambda below calls it on this tab through the
  // member pointer.
  const std::pair<const char*, void (BackupsTab::*)()> handlers[] = {
      {"BU_UpdateBuList", &BackupsTab::BU_UpdateBuListClick},
      {"BU_RestoreBUp", &BackupsTab::BU_RestoreBUpClick},
      {"BU_RemoveBUp", &BackupsTab::BU_RemoveBUpClick},
      {"BU_OpenBUDir", &BackupsTab::BU_OpenBUDirClick},
  };
  for (auto [name, handler] : handlers) {
    impl_->controls.get<ui::Button>(name).onClick = [this, handler = handler] {
      (this->*handler)();
    };
  }
  // The registry buttons, as the table of sets names them.
  Impl& t = *impl_;
  for (const RegistryBackupSet& set : registryBackupSets()) {
    t.controls.get<ui::Button>(std::string(set.createButton)).onClick = [&t, &set] {
      ExportRegistrySet(t.platform, t.dialogs, set);
    };
    // Only restorable sets get a restore handler; their create button is bound in every case.
    if (set.restorable()) {
      t.controls.get<ui::Button>(std::string(set.restoreButton)).onClick = [&t, &set] {
        ImportRegistrySet(t.platform, t.dialogs, set);
      };
    }
  }
}

BackupsTab::~BackupsTab() = default;

// The list is rebuilt from scratch: a missing folder or a failed listing leaves it empty.
void BackupsTab::BU_UpdateBuListClick() {
  Impl& t = *impl_;
  std::vector<std::string> names;
  const std::string folder = BackupFolder(t.platform.environment);
  if (t.platform.files.directoryExists(folder)) {
    // Every file of the folder, in listing order; folders ("Registry", "." and "..") stay out.
    if (auto entries = t.platform.files.list(folder + "*.*")) {
      for (const platform::DirectoryEntry& entry : *entries) {
        if (!(entry.attributes & platform::attributes::Directory)) names.push_back(entry.name);
      }
    }
  }
  t.list().setItems(std::move(names));
}

void BackupsTab::BU_RestoreBUpClick() {
  Impl& t = *impl_;
  const std::string* chosen = t.chosen(messages::kNothingToRestore, messages::kNoRestoreChoice);
  if (!chosen) return;
  const std::string name = *chosen;
  const auto game = steam::GameFolderToActOn(t.platform.files, t.dialogs, t.session.steamFolder(),
                                             t.session.account());
  if (!game) return;
  // A backup goes back only to the folder it was taken from, and only inside the chosen
  // account's game folder.
  RestoreTarget where;
  // A file error while reading the origin record is handled the same way as a damaged record.
  try {
    where = WhereToRestore(t.platform, *game, name);
  } catch (const platform::FileError&) {
    where.kind = RestoreTarget::Kind::DamagedRecord;
  }
  switch (where.kind) {
    case RestoreTarget::Kind::DamagedRecord:
      ui::tell(t.dialogs, MessageKind::Error, messages::OriginUnknown(name));
      return;
    case RestoreTarget::Kind::Outside:
      // The warning also names the account whose folder the backup came from, as worked out from
      // the Steam folder.
      ui::tell(t.dialogs, MessageKind::Warning,
               messages::TakenOutsideTheGameFolder(
                   name, where.folder, AccountOfFolder(where.folder, t.session.steamFolder())));
      return;
    case RestoreTarget::Kind::ConfigFolder:
    case RestoreTarget::Kind::OtherFolder:
      break;
  }
  const bool intoConfigFolder = where.kind == RestoreTarget::Kind::ConfigFolder;
  if (!ui::ask(t.dialogs, MessageKind::Confirmation,
               intoConfigFolder ? messages::RestoreQuestion(name)
                                : messages::RestoreIntoQuestion(name, where.folder)))
    return;
  // The restored file drops the stamp from the last dot on, where it first occurs:
  // "autoexec.cfg.532010973" is written back as "autoexec.cfg".
  const std::string target = where.folder + RestoredConfigName(name);
  const std::string backup = BackupFolder(t.platform.environment) + name;
  // When the copy fails, a backup that is no longer there gets its own message; otherwise the
  // failure kind is read right after the copy and shown.
  if (!t.platform.files.copyFile(backup, target)) {
    const platform::FileFailure why = t.platform.files.copyOrDeleteFailureKind();
    ui::tell(t.dialogs, MessageKind::Error,
             t.platform.files.fileExists(backup) ? messages::NotRestored(name, target, why)
                                                 : messages::BackupGone(name));
    return;
  }
  ui::tell(t.dialogs, MessageKind::Information,
           intoConfigFolder ? std::string(messages::kRestored)
                            : messages::RestoredInto(where.folder));
}

void BackupsTab::BU_RemoveBUpClick() {
  Impl& t = *impl_;
  const std::string* chosen = t.chosen(messages::kNothingToRemove, messages::kNoRemoveChoice);
  if (!chosen) return;
  const std::string name = *chosen;
  if (!ui::ask(t.dialogs, MessageKind::Confirmation, messages::RemoveQuestion(name))) return;
  const std::string path = BackupFolder(t.platform.environment) + name;
  // The list stays true to the folder: a backup that is still there keeps its line.
  if (!t.platform.files.deleteFile(path) && t.platform.files.fileExists(path)) {
    ui::tell(t.dialogs, MessageKind::Error,
             messages::NotRemoved(name, t.platform.files.copyOrDeleteFailureKind()));
    return;
  }
  std::vector<std::string> names = t.list().items();
  // Nothing has changed the list since chosen() checked it, so the selected index is still a
  // valid, non-negative position.
  names.erase(names.begin() + t.list().selectedIndex());
  t.list().setItems(std::move(names));
  // Its origin goes with it, once the backup itself is gone. A record left behind is harmless
  // (a new backup never takes the name of a record), but the user hears of it.
  const std::string record = OriginRecordFolder(t.platform.environment) + name;
  // The record is looked up only after the backup is gone; a record that fails to delete but has
  // vanished anyway stays silent.
  if (t.platform.files.fileExists(record) && !t.platform.files.deleteFile(record) &&
      t.platform.files.fileExists(record)) {
    ui::tell(t.dialogs, MessageKind::Warning, messages::RecordLeft(name, record));
  }
}

void BackupsTab::BU_OpenBUDirClick() {
  impl_->platform.shell.open(BackupFolder(impl_->platform.environment));
}

}  // namespace kestrel::backups
