#pragma once
// Time-stamped copies of the game's config files in the backup folder beside the program,
// taken before the program overwrites a config, and where each goes back to.
#include <optional>
#include <string>
#include <string_view>

#include "kestrel/platform/clock.h"
#include "kestrel/platform/platform.h"
#include "kestrel/steam/game_folder.h"
#include "kestrel/steam/session.h"

namespace kestrel::backups {

// Program folder + "BackUps\" and + "BackUps\Registry\".
std::string BackupFolder(platform::Environment& environment);
std::string RegistryBackupFolder(platform::Environment& environment);
// Program folder + "BackUps\Origins\": one file per config backup, named as the backup, whose
// one line is the folder the backup was taken from (ending in a backslash). The list of
// backups shows files only, so neither this folder nor what it holds is offered for a restore.
std::string OriginRecordFolder(platform::Environment& environment);
// Program folder + "BackUps\LocalConfig\": the copies of Steam's localconfig.vdf, out of the
// list of config backups.
std::string LocalConfigBackupFolder(platform::Environment& environment);

// Day, month, four-digit year, hour, minute and second, without separators or leading zeros:
// the date of `date` and the time of `time`. 5 March 2010, 09:07:03 gives "532010973".
std::string BackupStamp(const platform::LocalDateTime& date, const platform::LocalDateTime& time);

enum class BackupOutcome {
  NothingToBackUp,  // no file of that name in the folder
  Copied,
  Failed,  // the file is there but no copy of it could be made
};

// Copies `name` (a plain file name) from `folder` (ending in a backslash, such as the game
// config folder or its overrides\ folder) into the backup folder as
// <name>.<stamp of now>, or, when that name is taken by a backup, a folder or an origin record,
// the first of it + "-2", "-3"... that is free; beside it goes the origin record naming
// `folder`. Makes the backup folder (and then its Registry sub-folder) and the record folder
// when they are missing. Failed, with neither a backup nor a record left of it, when a folder,
// the record or the copy could not be made, or when `name` is not a plain file name (an empty
// one names no file: nothing to back up). Shows nothing; a caller that is about to overwrite
// the file stops on Failed.
BackupOutcome BackUpFile(platform::Platform platform, std::string_view folder,
                         std::string_view name);

// BackUpFile of `name` in the game config folder of the current account, on the Steam folder
// fixed at start-up. Nothing to back up when the game is in no library. Throws, as
// FindGameFolder does, when one of Steam's files cannot be read: the caller then stops with
// the platform's error.
BackupOutcome BackUpConfigFile(platform::Platform platform, const steam::Session& session,
                               std::string_view name);

// Where a copy of Steam's <Steam folder>userdata\<id>\config\localconfig.vdf goes before the
// file is rewritten: LocalConfigBackupFolder + "userdata-<id>-localconfig.vdf." + stamp of
// now, with "-2", "-3"... when that name is taken. Makes the backup folder (and then its
// Registry sub-folder) and that sub-folder when missing. Nothing, and the backup has failed,
// when a folder could not be made or `localConfig` is not such a path.
std::optional<std::string> NewLocalConfigBackupPath(platform::Platform platform,
                                                    std::string_view localConfig);

// The name a listed backup is restored under: the backup's extension (from its last dot to
// the end) is taken out where that text first occurs. "autoexec.cfg.2322010231645" gives
// "autoexec.cfg", "x.12.1" gives "x2.1", a name without a dot stays as it is.
std::string RestoredConfigName(std::string_view backupName);

// Whether `folder` (ending in a backslash) is `root` (ending in a backslash) or a folder below
// it, as Windows compares names (no regard to letter case, Latin or Cyrillic). Every name
// below `root` must be a plain folder name: none empty, ".", "..", ending in a dot or blank,
// or holding a character Windows refuses in a name (such as "/" or ":").
bool IsFolderWithin(std::string_view folder, std::string_view root);

// Where a listed backup goes back to when `game` is the chosen account's game folder.
struct RestoreTarget {
  enum class Kind {
    ConfigFolder,   // the game config folder: no record (an older backup, or a file the user
                    // put there), or the record names that folder
    OtherFolder,    // the recorded folder, another one inside the game folder
    Outside,        // the recorded folder lies outside the game folder: nothing is restored
    DamagedRecord,  // the record is not one line: nothing is restored
  };
  Kind kind = Kind::ConfigFolder;
  std::string folder;  // where the backup goes, or the recorded folder when Outside
};
// Throws platform::FileError when the backup's record cannot be read.
RestoreTarget WhereToRestore(platform::Platform platform, const steam::GameFolder& game,
                             std::string_view backupName);

// The account whose own game folder of before 2013
// (<steamFolder>steamapps\<account>\team fortress 2\tf\) holds `folder`, spelt as in
// `folder`; nothing for any other folder, such as the shared one of today's Steam.
std::optional<std::string> AccountOfFolder(std::string_view folder, std::string_view steamFolder);

// The error a caller shows when the backup of `name` it was asked for failed and it therefore
// left the file as it was.
std::string BackupFailedText(platform::Environment& environment, std::string_view name);

}  // namespace kestrel::backups
