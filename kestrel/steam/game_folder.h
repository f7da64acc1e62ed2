#pragma once
// The one question every room asks before it touches the game's files: where is the game
// folder of this account, on this Steam folder. Rooms never compose steamapps\ paths
// themselves; each passes the Steam folder its operation builds on (the one fixed at start-up,
// or the registry's).
#include <optional>
#include <string>
#include <vector>

#include "kestrel/platform/files.h"
#include "kestrel/ui/dialogs.h"

namespace kestrel::steam {

struct GameFolder {
  enum class Kind {
    PerAccount,  // <Steam folder>steamapps\<account>\team fortress 2\tf\, as before 2013
    Shared,      // <library>steamapps\common\<installdir>\tf\ of today's Steam
    NotFound,    // today's layout, and no library holds the game
  };
  Kind kind = Kind::NotFound;
  std::string path;  // ends in a backslash; empty when not found
  // What was looked for, when not found: the account's own folder and the libraries.
  std::string ownFolder;
  std::vector<std::string> libraries;

  bool found() const { return kind != Kind::NotFound; }
  // The game folder followed by "cfg\".
  std::string configFolder() const { return path + "cfg\\"; }
};

// On the layout of before 2013 always the account's own folder, composed as always (nothing is
// tested). On today's layout the account's own folder when it exists (an installation moved
// from the old layout), else the game in the first library that holds
// steamapps\appmanifest_440.acf, in the folder its "installdir" names. Throws when one of
// Steam's files is damaged or unreadable.
GameFolder FindGameFolder(platform::FileSystem& files, const std::string& steamFolder,
                          const std::string& account);

// The warning shown when the game is in no library, naming what was looked for.
std::string GameNotFoundText(const GameFolder& notFound);

// FindGameFolder for a room about to act: when the game is nowhere, shows the warning and
// gives nothing, and the room stops.
std::optional<GameFolder> GameFolderToActOn(platform::FileSystem& files, ui::Dialogs& dialogs,
                                            const std::string& steamFolder,
                                            const std::string& account);

}  // namespace kestrel::steam
