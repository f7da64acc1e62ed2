#pragma once
// Which copy of a config file the game reads. The game mounts every pack of tf\custom\ (a
// folder or a VPK file) before tf\ itself, so a pack's cfg\<name> shadows tf\cfg\<name>, which
// the game then never reads. Some packs run the player's own file from tf\cfg\overrides\
// instead. One answer per file name, for the rooms that read, write or install config files.
//
// The mount order, as the game builds it from its search path "tf/custom/*": every sub-folder
// and every *.vpk of custom\ whose name does not start with "."; sorted by name with ASCII
// letters folded to lower case; where x_dir.vpk is present its numbered parts x_000.vpk,
// x_001.vpk... are left out (they are not packs of their own); the first in that order is
// searched first.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/platform/files.h"

namespace kestrel::steam {

// A pack of <game folder>custom\.
struct CustomPack {
  std::string name;  // as listed: "mastercomfig-base.vpk", "my hud"
  std::string path;  // the game folder + "custom\" + name
  bool isFolder = false;
  bool operator==(const CustomPack&) const = default;
};

// The packs of `gameFolder` (ending in a backslash, as GameFolder::path gives it) in the order
// the game mounts them; none when there is no custom\ folder. Throws the platform's FileError
// when custom\ cannot be listed.
std::vector<CustomPack> CustomPackMountOrder(platform::FileSystem& files,
                                             const std::string& gameFolder);

// Whether a config text runs the player's overrides\<name>: an exec (any letter case) whose
// target is overrides/<name without .cfg>, with either slash, optionally quoted and optionally
// followed by ".cfg", in any letter case; not a longer name (overrides/scoutx, overrides/scout_old)
// and not on a line's comment. "alias class_config_scout\"exec overrides/scout.cfg\"" names it
// for "scout.cfg".
bool NamesOverride(std::string_view configText, std::string_view name);

struct ConfigSource {
  enum class Kind {
    NotShadowed,            // the game reads tf\cfg\<name>: act on it
    ShadowedRunsOverrides,  // a pack's copy is read, which runs tf\cfg\overrides\<name>: act on it
    Shadowed,               // a pack's copy is read, and nothing of the player's: tf\cfg\<name>
                            // is acted on as before, but the game does not read it
  };
  Kind kind = Kind::NotShadowed;
  // The file the player's settings belong in: <game folder>cfg\<name>, or
  // <game folder>cfg\overrides\<name> (the folder may not exist yet).
  std::string fileToActOn;
  // The pack whose copy the game reads; nothing when not shadowed.
  std::optional<CustomPack> pack;
  // Where that copy lies: a folder pack's file by its full path, a VPK's entry as its tree
  // stores it ("cfg/autoexec.cfg").
  std::string packCopy;
  // One text per pack that was skipped, in mount order: a VPK that is damaged, named with its
  // full path and what is wrong, for the caller to show. For example "Пакет
  // C:\...\custom\broken.vpk пропущен, файл повреждён: в начале файла нет подписи пакета VPK."
  std::vector<std::string> warnings;
};

// Where the game reads `name` (a bare file name of the editor's list, "autoexec.cfg") from, for
// the game folder `gameFolder`: the first pack in mount order that holds cfg\<name> (a folder:
// that file; a VPK: cfg/<name> in its tree, letter case ignored), and whether that pack runs
// the player's overrides\<name> (one of its config files under cfg\ names it, see
// NamesOverride; a multi-part pack's configs lie in its parts and are not read, so it counts
// as not running it). Packs after that one are not opened. A damaged VPK (one the game cannot
// mount either) is skipped with a warning; nothing else stops the search. Throws the
// platform's FileError when custom\ or a folder pack's cfg\ cannot be listed, or one of its
// config files read, or a VPK read (its text then names the pack): what such a pack holds is
// unknown, so no answer is given. Throws std::invalid_argument for a name that is not a plain
// file name.
ConfigSource FindConfigSource(platform::FileSystem& files, const std::string& gameFolder,
                              std::string_view name);

}  // namespace kestrel::steam
