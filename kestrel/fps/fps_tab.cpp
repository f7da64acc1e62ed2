#include "kestrel/fps/fps_tab.h"

#include <optional>
#include <string>
#include <vector>

#include "kestrel/backups/config_backup.h"
#include "kestrel/fps/fps_configs.h"
#include "kestrel/fps/fps_tab_layout.h"
#include "kestrel/fps/messages.h"
#include "kestrel/steam/install_path.h"
#include "kestrel/steam/game_folder.h"
#include "kestrel/steam/messages.h"
#include "kestrel/ui/control_table.h"
#include "kestrel/ui/cp1251.h"

namespace kestrel::fps {

using ui::MessageKind;

namespace {

// The Steam folder the install writes under and the removal deletes under, so that both act on
// the same autoexec.cfg: the one fixed at start-up (the -path folder when there was one).
// Nothing when it is not usable.
std::optional<std::string> SteamFolderOfAutoexec(const steam::Session& session) {
  const std::string steamFolder = session.steamFolder();
  // Without Steam's key, or with a folder that names no place, there is no game folder to act
  // on: paths composed on it would land in the working folder or at a drive's root.
  if (!steam::IsUsableSteamFolder(steamFolder)) return std::nullopt;
  return steamFolder;
}

}  // namespace

struct FpsConfigTab::Impl {
  platform::Platform platform;
  const steam::Session& session;
  ui::Dialogs& dialogs;
  ui::ControlSet controls;

  ui::ComboBox& configSel() const { return controls.get<ui::ComboBox>("FP_ConfigSel"); }
  bool backupAskedFor() const { return controls.get<ui::CheckBox>("FP_CreateBackUp").checked(); }
  // The row of the chosen config, or null when none is chosen.
  const FpsConfig* chosen() const {
    const int index = configSel().selectedIndex();
    if (index < 0 || index >= static_cast<int>(fpsConfigs().size())) return nullptr;
    return &fpsConfigs()[static_cast<size_t>(index)];
  }
};

FpsConfigTab::FpsConfigTab(ui::TabSheet& sheet, platform::Platform platform,
                           const steam::Session& session, ui::Dialogs& dialogs)
    : impl_(new Impl{platform, session, dialogs, ui::BuildControls(sheet, fpsTabControls())}) {
  std::vector<std::string> items;
  for (const FpsConfig& config : fpsConfigs()) items.emplace_back(config.item);
  impl_->configSel().setItems(std::move(items));
  impl_->configSel().onChange = [this] { FP_ConfigSelChange(); };
  impl_->controls.get<ui::Button>("FP_Install").onClick = [this] { FP_InstallClick(); };
  impl_->controls.get<ui::Button>("FP_Uninstall").onClick = [this] { FP_UninstallClick(); };
}

FpsConfigTab::~FpsConfigTab() = default;

void FpsConfigTab::FP_ConfigSelChange() {
  auto& description = impl_->controls.get<ui::Label>("FP_Description");
  const FpsConfig* config = impl_->chosen();
  if (!config) {
    description.setText({});
    return;
  }
  // Read first: an unreadable file leaves the text that was shown.
  const std::string text = ReadProgramTextFile(impl_->platform, config->descriptionFile);
  description.setText(ui::cp1251::toUtf8(text));
}

void FpsConfigTab::FP_InstallClick() {
  Impl& t = *impl_;
  const FpsConfig* config = t.chosen();
  if (t.session.account().empty() || !config) {
    ui::tell(t.dialogs, MessageKind::Error, messages::kFieldsMissing);
    return;
  }
  const auto steamFolder = SteamFolderOfAutoexec(t.session);
  if (!steamFolder) {
    ui::tell(t.dialogs, MessageKind::Error, messages::kInstallFailed);
    return;
  }
  if (!steam::GameFolderToActOn(t.platform.files, t.dialogs, *steamFolder, t.session.account()))
    return;
  // The backup comes before the question, whatever its answer. A backup asked for that
  // failed leaves the file as it is.
  if (t.backupAskedFor() &&
      backups::BackUpConfigFile(t.platform, t.session, kAutoexec) ==
          backups::BackupOutcome::Failed) {
    ui::tell(t.dialogs, MessageKind::Error, backups::BackupFailedText(t.platform.environment, kAutoexec));
    return;
  }
  if (!ui::ask(t.dialogs, MessageKind::Warning, messages::kInstallQuestion)) return;
  InstallFpsConfig(t.platform, t.session, t.dialogs, config->configFile, t.session.account());
}

void FpsConfigTab::FP_UninstallClick() {
  Impl& t = *impl_;
  if (!ui::ask(t.dialogs, MessageKind::Confirmation, messages::kUninstallQuestion)) return;
  // The file the install writes, not one under another Steam folder.
  const auto steamFolder = SteamFolderOfAutoexec(t.session);
  if (!steamFolder) {
    ui::tell(t.dialogs, MessageKind::Warning, steam::messages::kSteamNotFound);
    return;
  }
  const auto game =
      steam::GameFolderToActOn(t.platform.files, t.dialogs, *steamFolder, t.session.account());
  if (!game) return;
  // As before an install: the backup the box asks for, and nothing deleted when it failed.
  if (t.backupAskedFor() && backups::BackUpConfigFile(t.platform, t.session, kAutoexec) ==
                                backups::BackupOutcome::Failed) {
    ui::tell(t.dialogs, MessageKind::Error,
             messages::BackupFailedNotRemoved(backups::BackupFolder(t.platform.environment)));
    return;
  }
  const std::string installed = game->configFolder() + kAutoexec;
  if (t.platform.files.deleteFile(installed)) {
    ui::tell(t.dialogs, MessageKind::Information, messages::kUninstalled);
  } else if (t.platform.files.fileExists(installed)) {
    ui::tell(t.dialogs, MessageKind::Error,
             messages::NotUninstalled(installed, t.platform.files.copyOrDeleteFailureKind(),
                                      t.platform.files.copyOrDeleteFailure()));
  }
}

}  // namespace kestrel::fps
