#include "kestrel/backups/config_backup.h"

#include <vector>

#include "kestrel/backups/messages.h"
#include "kestrel/steam/folder_names.h"

namespace kestrel::backups {
namespace {

constexpr std::string_view kLocalConfigTail = "\\config\\localconfig.vdf";
constexpr std::string_view kUserData = "userdata";

// Letter case folded as Windows compares names: ASCII and the Cyrillic letters of UTF-8 (the
// logins and folders of this program's users). Every byte count stays as it was.
std::string Folded(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c + 32);
    } else if (c == 0xD0 && i + 1 < out.size()) {
      const auto d = static_cast<unsigned char>(out[i + 1]);
      if (d >= 0x90 && d <= 0x9F) {  // А..П
        out[i + 1] = static_cast<char>(d + 0x20);
      } else if (d >= 0xA0 && d <= 0xAF) {  // Р..Я
        out[i] = static_cast<char>(0xD1);
        out[i + 1] = static_cast<char>(d - 0x20);
      } else if (d >= 0x80 && d <= 0x8F) {  // Ѐ..Џ, Ё among them
        out[i] = static_cast<char>(0xD1);
        out[i + 1] = static_cast<char>(d + 0x10);
      }
      ++i;
    }
  }
  return out;
}

bool SameFolder(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }

std::string RecordPath(platform::Environment& environment, std::string_view backupName) {
  return OriginRecordFolder(environment) + std::string(backupName);
}

// Makes `folder` when it is missing; false when it is not there afterwards.
bool EnsureFolder(platform::FileSystem& files, const std::string& folder) {
  return files.directoryExists(folder) || files.createDirectory(folder);
}

// The backup folder, and its Registry sub-folder when the backup folder itself is new. A
// backup folder without its Registry sub-folder is not the folder asked for.
bool EnsureBackupFolder(platform::Platform platform) {
  const std::string folder = BackupFolder(platform.environment);
  return platform.files.directoryExists(folder) ||
         (platform.files.createDirectory(folder) &&
          platform.files.createDirectory(RegistryBackupFolder(platform.environment)));
}

// `folder` + name + "." + the stamp of now, or the first of it + "-2", "-3"... for which
// `taken` says no. The stamp repeats (1 December and 11 February, 01:11:05 and 11:01:05 give
// the same digits), so a name already taken gets a suffix and no backup ever replaces another.
// The suffix has no dot, so the restore still takes out everything from the stamp's dot on.
template <class Taken>
std::string FreeStampedPath(platform::Platform platform, const std::string& folder,
                            std::string_view name, Taken taken) {
  // The date and the time are two readings, as the stamp has always been made.
  const platform::LocalDateTime date = platform.clock.now();
  const platform::LocalDateTime time = platform.clock.now();
  const std::string stamped = std::string(name) + "." + BackupStamp(date, time);
  std::string file = stamped;
  for (int n = 2; taken(folder + file, file); ++n) file = stamped + "-" + std::to_string(n);
  return folder + file;
}

}  // namespace

std::string BackupFolder(platform::Environment& environment) {
  return environment.programFolder() + "BackUps\\";
}

std::string RegistryBackupFolder(platform::Environment& environment) {
  return BackupFolder(environment) + "Registry\\";
}

std::string OriginRecordFolder(platform::Environment& environment) {
  return BackupFolder(environment) + "Origins\\";
}

std::string LocalConfigBackupFolder(platform::Environment& environment) {
  return BackupFolder(environment) + "LocalConfig\\";
}

std::string BackupStamp(const platform::LocalDateTime& date, const platform::LocalDateTime& time) {
  return std::to_string(date.day) + std::to_string(date.month) + std::to_string(date.year) +
         std::to_string(time.hour) + std::to_string(time.minute) + std::to_string(time.second);
}

BackupOutcome BackUpFile(platform::Platform platform, std::string_view folder,
                         std::string_view name) {
  const std::string source = std::string(folder) + std::string(name);
  if (!platform.files.fileExists(source)) return BackupOutcome::NothingToBackUp;
  // The backup's name is made of it: nothing but a name of the folder itself.
  if (!steam::IsPlainFolderName(name)) return BackupOutcome::Failed;
  if (!EnsureBackupFolder(platform) ||
      !EnsureFolder(platform.files, OriginRecordFolder(platform.environment)))
    return BackupOutcome::Failed;
  // A record left by a backup that is gone would claim a new backup of that name as its own:
  // such a name counts as taken.
  const std::string backup = FreeStampedPath(
      platform, BackupFolder(platform.environment), name,
      [&](const std::string& path, const std::string& file) {
        return platform.files.fileExists(path) || platform.files.directoryExists(path) ||
               platform.files.fileExists(RecordPath(platform.environment, file)) ||
               platform.files.directoryExists(RecordPath(platform.environment, file));
      });
  const std::string backupName = backup.substr(BackupFolder(platform.environment).size());
  const std::string record = RecordPath(platform.environment, backupName);
  // The record comes first: a backup is never there without the folder it came from.
  try {
    platform.files.writeLinesAtomically(record, {std::string(folder)});
  } catch (const platform::FileError&) {
    return BackupOutcome::Failed;
  }
  if (platform.files.copyFile(source, backup)) return BackupOutcome::Copied;
  // The record goes only once no part of the copy is left that it would describe.
  if (platform.files.fileExists(backup)) platform.files.deleteFile(backup);
  if (!platform.files.fileExists(backup)) platform.files.deleteFile(record);
  return BackupOutcome::Failed;
}

BackupOutcome BackUpConfigFile(platform::Platform platform, const steam::Session& session,
                               std::string_view name) {
  const steam::GameFolder game =
      steam::FindGameFolder(platform.files, session.steamFolder(), session.account());
  if (!game.found()) return BackupOutcome::NothingToBackUp;
  return BackUpFile(platform, game.configFolder(), name);
}

std::optional<std::string> NewLocalConfigBackupPath(platform::Platform platform,
                                                    std::string_view localConfig) {
  // ...\userdata\<id>\config\localconfig.vdf: the id names the copy.
  const std::string folded = Folded(localConfig);
  if (folded.size() <= kLocalConfigTail.size() || !folded.ends_with(kLocalConfigTail))
    return std::nullopt;
  const std::string_view account =
      std::string_view(folded).substr(0, folded.size() - kLocalConfigTail.size());
  const std::size_t slash = account.rfind('\\');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view id = account.substr(slash + 1);
  if (id.empty() || id.find_first_not_of("0123456789") != std::string_view::npos ||
      !account.substr(0, slash).ends_with("\\" + std::string(kUserData)))
    return std::nullopt;

  const std::string folder = LocalConfigBackupFolder(platform.environment);
  if (!EnsureBackupFolder(platform) || !EnsureFolder(platform.files, folder)) return std::nullopt;
  return FreeStampedPath(platform, folder, "userdata-" + std::string(id) + "-localconfig.vdf",
                         [&](const std::string& path, const std::string&) {
                           return platform.files.fileExists(path) ||
                                  platform.files.directoryExists(path);
                         });
}

std::string RestoredConfigName(std::string_view backupName) {
  std::string name(backupName);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return name;
  const std::string extension = name.substr(dot);
  name.erase(name.find(extension), extension.size());
  return name;
}

bool IsFolderWithin(std::string_view folder, std::string_view root) {
  if (root.empty() || root.back() != '\\' || folder.size() < root.size() ||
      !SameFolder(folder.substr(0, root.size()), root))
    return false;
  std::string_view below = folder.substr(root.size());
  while (!below.empty()) {
    const std::size_t slash = below.find('\\');
    if (slash == std::string_view::npos) return false;  // a folder ends in a backslash
    if (!steam::IsPlainFolderName(below.substr(0, slash))) return false;
    below.remove_prefix(slash + 1);
  }
  return true;
}

RestoreTarget WhereToRestore(platform::Platform platform, const steam::GameFolder& game,
                             std::string_view backupName) {
  const std::string record = RecordPath(platform.environment, backupName);
  if (!platform.files.fileExists(record))
    return {RestoreTarget::Kind::ConfigFolder, game.configFolder()};
  const std::vector<std::string> lines = platform.files.readLines(record);
  if (lines.size() != 1) return {RestoreTarget::Kind::DamagedRecord, {}};
  const std::string& origin = lines.front();
  if (!IsFolderWithin(origin, game.path)) return {RestoreTarget::Kind::Outside, origin};
  if (SameFolder(origin, game.configFolder()))
    return {RestoreTarget::Kind::ConfigFolder, origin};
  return {RestoreTarget::Kind::OtherFolder, origin};
}

std::optional<std::string> AccountOfFolder(std::string_view folder, std::string_view steamFolder) {
  const std::string accounts = std::string(steamFolder) + "steamapps\\";
  if (!IsFolderWithin(folder, accounts) || folder.size() == accounts.size()) return std::nullopt;
  const std::string account(folder.substr(accounts.size(),
                                          folder.find('\\', accounts.size()) - accounts.size()));
  // Steam's own folders under steamapps\ are no account's.
  if (steam::IsSteamsOwnFolder(account)) return std::nullopt;
  if (!IsFolderWithin(folder, accounts + account + "\\team fortress 2\\tf\\")) return std::nullopt;
  return account;
}

std::string BackupFailedText(platform::Environment& environment, std::string_view name) {
  return messages::BackupFailed(name, BackupFolder(environment));
}

}  // namespace kestrel::backups
