#include "kestrel/graphics/account_launch_options.h"

#include "kestrel/backups/config_backup.h"
#include "kestrel/graphics/messages.h"
#include "kestrel/keyvalues/key_values.h"
#include "kestrel/steam/account_launch_options.h"
#include "kestrel/steam/process_guard.h"

namespace kestrel::graphics {
namespace {
constexpr const char* kSteamExe = "Steam.exe";
}  // namespace

std::optional<std::string> ReadAccountLaunchOptions(platform::Platform platform,
                                                    const steam::Session& session) {
  const auto path = steam::LocalConfigPath(platform.files, session.steamFolder(), session.account());
  if (!path) return std::nullopt;
  return steam::ReadAccountLaunchOptions(platform.files, *path);
}

bool SaveAccountLaunchOptions(platform::Platform platform, const steam::Session& session,
                              ui::Dialogs& dialogs, std::string_view text) {
  const auto path = steam::LocalConfigPath(platform.files, session.steamFolder(), session.account());
  if (!path) return true;
  // Steam writes the file back when it exits; when nobody can tell whether it runs, it may.
  const std::optional<bool> running = steam::IsProcessRunning(platform.processes, kSteamExe);
  if (!running || *running) {
    ui::tell(dialogs, ui::MessageKind::Warning, messages::kSteamRunningLocalConfigLeft);
    return false;
  }
  const bool existed = platform.files.fileExists(*path);
  const std::string current = existed ? platform.files.readAll(*path) : std::string();
  std::string changed;
  try {
    changed = steam::WithAccountLaunchOptions(current, *path, text);
  } catch (const keyvalues::ParseError&) {
    ui::tell(dialogs, ui::MessageKind::Error, messages::kLocalConfigDamaged);
    return false;
  }
  if (existed && changed == current) return true;
  if (existed) {
    // A backup folder that could not be made whole is a failed backup, as for the config files.
    const std::optional<std::string> backup = backups::NewLocalConfigBackupPath(platform, *path);
    // The copy is written from the bytes just read, so it is exactly what gets replaced.
    bool copied = backup.has_value();
    std::string reason;
    try {
      if (copied) platform.files.writeAllAtomically(*backup, current);
    } catch (const platform::FileError& e) {
      copied = false;
      if (e.failure() == platform::FileFailure::Other) reason = e.what();
    }
    if (!copied) {
      ui::tell(dialogs, ui::MessageKind::Error,
               messages::LocalConfigBackupFailed(backups::BackupFolder(platform.environment), reason));
      return false;
    }
  }
  try {
    platform.files.writeAllAtomically(*path, changed);
  } catch (const platform::FileError& e) {
    ui::tell(dialogs, ui::MessageKind::Error,
             messages::LocalConfigNotWritten(*path, e.failure(), e.what()));
    return false;
  }
  return true;
}

}  // namespace kestrel::graphics
