#include "kestrel/backups/config_backup.h"

#include "kestrel/steam/game_folder.h"

namespace kestrel::backups {

std::string BackupFolder(platform::Environment& environment) {
  return environment.programFolder() + "BackUps\\";
}

std::string RegistryBackupFolder(platform::Environment& environment) {
  return BackupFolder(environment) + "Registry\\";
}

std::string BackupStamp(const platform::LocalDateTime& date, const platform::LocalDateTime& time) {
  return std::to_string(date.day) + std::to_string(date.month) + std::to_string(date.year) +
         std::to_string(time.hour) + std::to_string(time.minute) + std::to_string(time.second);
}

std::optional<std::string> NewBackupPath(platform::Platform platform, std::string_view name) {
  // The date and the time are two readings, as the stamp has always been made.
  const platform::LocalDateTime date = platform.clock.now();
  const platform::LocalDateTime time = platform.clock.now();

  const std::string folder = BackupFolder(platform.environment);
  // A backup folder without its Registry sub-folder is not the folder asked for.
  if (!platform.files.directoryExists(folder) &&
      !(platform.files.createDirectory(folder) &&
        platform.files.createDirectory(RegistryBackupFolder(platform.environment))))
    return std::nullopt;
  // The stamp repeats (1 December and 11 February, 01:11:05 and 11:01:05 give the same digits):
  // a name already taken gets a suffix, so no backup ever replaces another. The suffix has no
  // dot, so the restore still takes out everything from the stamp's dot on.
  const std::string stamped = folder + std::string(name) + "." + BackupStamp(date, time);
  std::string path = stamped;
  for (int n = 2; platform.files.fileExists(path) || platform.files.directoryExists(path); ++n)
    path = stamped + "-" + std::to_string(n);
  return path;
}

BackupOutcome BackUpConfigFile(platform::Platform platform, const steam::Session& session,
                               std::string_view name) {
  const steam::GameFolder game =
      steam::FindGameFolder(platform.files, session.steamFolder(), session.account());
  if (!game.found()) return BackupOutcome::NothingToBackUp;
  const std::string source = game.configFolder() + std::string(name);
  if (!platform.files.fileExists(source)) return BackupOutcome::NothingToBackUp;
  const std::optional<std::string> backup = NewBackupPath(platform, name);
  if (!backup) return BackupOutcome::Failed;
  return platform.files.copyFile(source, *backup) ? BackupOutcome::Copied : BackupOutcome::Failed;
}

std::string RestoredConfigName(std::string_view backupName) {
  std::string name(backupName);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return name;
  const std::string extension = name.substr(dot);
  name.erase(name.find(extension), extension.size());
  return name;
}

std::string BackupFailedText(std::string_view name) {
  return "Не удалось создать резервную копию файла " + std::string(name) +
         ", поэтому он не был перезаписан. Проверьте, доступна ли для записи папка BackUps "
         "рядом с программой, и повторите попытку.";
}

}  // namespace kestrel::backups
