#pragma once
// Time-stamped copies of the game's config files in the backup folder beside the program,
// taken before the program overwrites a config.
#include <optional>
#include <string>
#include <string_view>

#include "kestrel/platform/clock.h"
#include "kestrel/platform/platform.h"
#include "kestrel/steam/session.h"

namespace kestrel::backups {

// Program folder + "BackUps\" and + "BackUps\Registry\".
std::string BackupFolder(platform::Environment& environment);
std::string RegistryBackupFolder(platform::Environment& environment);

// Day, month, four-digit year, hour, minute and second, without separators or leading zeros:
// the date of `date` and the time of `time`. 5 March 2010, 09:07:03 gives "532010973".
std::string BackupStamp(const platform::LocalDateTime& date, const platform::LocalDateTime& time);

enum class BackupOutcome {
  NothingToBackUp,  // no file of that name in the game config folder
  Copied,
  Failed,  // the file is there but no copy of it could be made
};

// Where a new backup of a file called `name` goes: the backup folder + name + "." + stamp of
// now, or, when that name is taken, the first of it + "-2", "-3"... that is free. Makes the
// backup folder, and its Registry sub-folder, when the backup folder is missing; nothing when
// either could not be made, and the backup has then failed.
std::optional<std::string> NewBackupPath(platform::Platform platform, std::string_view name);

// Copies `name` from the game config folder (of the current account, on the Steam folder fixed
// at start-up) into the backup folder as NewBackupPath names it, beside every earlier backup.
// Nothing to back up when the game is in no library. Failed, and nothing copied, when a
// missing backup folder or its Registry sub-folder could not be made. Throws, as FindGameFolder
// does, when one of Steam's files cannot be read: the caller then stops with the platform's
// error. Shows nothing; a caller that
// is about to overwrite the file stops on Failed.
BackupOutcome BackUpConfigFile(platform::Platform platform, const steam::Session& session,
                               std::string_view name);

// The name a listed backup is restored under: the backup's extension (from its last dot to
// the end) is taken out where that text first occurs. "autoexec.cfg.2322010231645" gives
// "autoexec.cfg", "x.12.1" gives "x2.1", a name without a dot stays as it is.
std::string RestoredConfigName(std::string_view backupName);

// The error a caller shows when the backup it was asked for failed and it therefore left the
// file as it was.
std::string BackupFailedText(std::string_view name);

}  // namespace kestrel::backups
