#pragma once
// The four ready-made FPS configs shipped beside the program, their descriptions, and the
// install of one of them as the game's autoexec.cfg.
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/platform/platform.h"
#include "kestrel/steam/session.h"
#include "kestrel/ui/dialogs.h"

namespace kestrel::fps {

// One item of the list of configs, with its two files in the program folder.
struct FpsConfig {
  std::string_view item;
  std::string_view descriptionFile;
  std::string_view configFile;
};

// In the order of the list's items.
const std::vector<FpsConfig>& fpsConfigs();

// The file the configs are installed as, in the game config folder.
inline constexpr char kAutoexec[] = "autoexec.cfg";

// The whole text of a file of the program folder, every line ended by CR LF (a last line
// without a break too; no empty line is added after a final break). Bytes pass unchanged.
// Throws the platform's FileError when the file cannot be read.
std::string ReadProgramTextFile(platform::Platform platform, std::string_view name);

// Copies the config of the program folder over autoexec.cfg of `account`, in the game config
// folder under the Steam folder fixed at start-up, and says how it went: the success text
// when the copy was made, the critical error when it was not or when anything on the way
// failed. After a success, warnings: one per pack of custom\ that was skipped as damaged, and
// one naming the pack whose autoexec.cfg the game runs instead, when there is one (saying so
// when that pack runs the player's cfg\overrides\autoexec.cfg instead of the installed one).
// Throws the platform's FileError when custom\ cannot be looked into.
void InstallFpsConfig(platform::Platform platform, const steam::Session& session,
                      ui::Dialogs& dialogs, std::string_view configFile,
                      const std::string& account);

}  // namespace kestrel::fps
