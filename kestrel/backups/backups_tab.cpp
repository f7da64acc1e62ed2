#include "kestrel/backups/backups_tab.h"

#include <stdexcept>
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

namespace {

// The set a registry button belongs to.
const RegistryBackupSet& setOf(std::string_view button) {
  for (const RegistryBackupSet& set : registryBackupSets()) {
    if (set.createButton == button || (set.restorable && set.restoreButton == button)) return set;
  }
  throw std::logic_error("no registry backup set for " + std::string(button));
}

}  // namespace

struct BackupsTab::Impl {
  platform::Platform platform;
  const steam::Session& session;
  ui::Dialogs& dialogs;
  ui::ControlSet controls;

  ui::ListBox& list() const { return controls.get<ui::ListBox>("BU_BkList"); }

  // The selected backup's name, after the warnings of an empty list and of no selection.
  const std::string* chosen(const char* emptyText, const char* noChoiceText) const {
    if (list().items().empty()) {
      ui::tell(dialogs, MessageKind::Warning, emptyText);
      return nullptr;
    }
    if (list().selectedIndex() < 0) {
      ui::tell(dialogs, MessageKind::Warning, noChoiceText);
      return nullptr;
    }
    return &list().items()[static_cast<size_t>(list().selectedIndex())];
  }

  void exportSet(std::string_view button) { ExportRegistrySet(platform, dialogs, setOf(button)); }
  void importSet(std::string_view button) { ImportRegistrySet(platform, dialogs, setOf(button)); }
};

BackupsTab::BackupsTab(ui::TabSheet& sheet, platform::Platform platform,
                       const steam::Session& session, ui::Dialogs& dialogs)
    : impl_(new Impl{platform, session, dialogs, ui::BuildControls(sheet, backupsTabControls())}) {
  const std::pair<const char*, void (BackupsTab::*)()> handlers[] = {
      {"BU_UpdateBuList", &BackupsTab::BU_UpdateBuListClick},
      {"BU_RestoreBUp", &BackupsTab::BU_RestoreBUpClick},
      {"BU_RemoveBUp", &BackupsTab::BU_RemoveBUpClick},
      {"BU_OpenBUDir", &BackupsTab::BU_OpenBUDirClick},
      {"BU_BKUP_TF2", &BackupsTab::BU_BKUP_TF2Click},
      {"BU_BKUP_SRC", &BackupsTab::BU_BKUP_SRCClick},
      {"BU_BKUP_STM", &BackupsTab::BU_BKUP_STMClick},
      {"BU_REST_TF2", &BackupsTab::BU_REST_TF2Click},
      {"BU_REST_SRC", &BackupsTab::BU_REST_SRCClick},
  };
  for (auto [name, handler] : handlers) {
    impl_->controls.get<ui::Button>(name).onClick = [this, handler = handler] {
      (this->*handler)();
    };
  }
}

BackupsTab::~BackupsTab() = default;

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
  if (!ui::ask(t.dialogs, MessageKind::Confirmation, messages::RestoreQuestion(name))) return;
  const std::string target = game->configFolder() + RestoredConfigName(name);
  if (t.platform.files.copyFile(BackupFolder(t.platform.environment) + name, target)) {
    ui::tell(t.dialogs, MessageKind::Information, messages::kRestored);
  }
}

void BackupsTab::BU_RemoveBUpClick() {
  Impl& t = *impl_;
  const std::string* chosen = t.chosen(messages::kNothingToRemove, messages::kNoRemoveChoice);
  if (!chosen) return;
  const std::string name = *chosen;
  if (!ui::ask(t.dialogs, MessageKind::Confirmation, messages::RemoveQuestion(name))) return;
  t.platform.files.deleteFile(BackupFolder(t.platform.environment) + name);
  // The line goes whether or not the file did; the next refresh shows a file that stayed.
  std::vector<std::string> names = t.list().items();
  names.erase(names.begin() + t.list().selectedIndex());
  t.list().setItems(std::move(names));
}

void BackupsTab::BU_OpenBUDirClick() {
  impl_->platform.shell.open(BackupFolder(impl_->platform.environment));
}

void BackupsTab::BU_BKUP_TF2Click() { impl_->exportSet("BU_BKUP_TF2"); }
void BackupsTab::BU_BKUP_SRCClick() { impl_->exportSet("BU_BKUP_SRC"); }
void BackupsTab::BU_BKUP_STMClick() { impl_->exportSet("BU_BKUP_STM"); }
void BackupsTab::BU_REST_TF2Click() { impl_->importSet("BU_REST_TF2"); }
void BackupsTab::BU_REST_SRCClick() { impl_->importSet("BU_REST_SRC"); }

}  // namespace kestrel::backups
