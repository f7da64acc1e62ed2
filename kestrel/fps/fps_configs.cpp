/*
 * Lists the four shipped configs, reads text files from the program folder, and installs one
 * config as the game's autoexec.cfg. The install finds the account's game folder under the
 * session's Steam folder, copies the config from the program folder over autoexec.cfg there, and
 * tells the user whether the copy was made. Only after a success does it look for packs that would
 * run a different autoexec.cfg and warn about them. That check uses the game folder recorded
 * during the copy.
 */
#include "kestrel/fps/fps_configs.h"

#include <exception>
#include <stdexcept>

#include "kestrel/fps/messages.h"
#include "kestrel/platform/text_lines.h"
#include "kestrel/steam/config_source.h"
#include "kestrel/steam/game_folder.h"

namespace kestrel::fps {

const std::vector<FpsConfig>& fpsConfigs() {
  // Built once, on the first call. The tab maps combo box indexes straight onto this order, so an
  // item's position here is its position in the list.
  static const std::vector<FpsConfig> configs = {
      {"Brackenhall", "brackenhall.txt", "brackenhall.cfg"},
      {"pellmarfps", "pellmarfps.txt", "pellmarfps.cfg"},
      {"pellmarhighfps", "pellmarhighfps.txt", "pellmarhighfps.cfg"},
      {"druskhighfps", "druskhighfps.txt", "druskhighfps.cfg"},
  };
  return configs;
}

std::string ReadProgramTextFile(platform::Platform platform, std::string_view name) {
  const std::string path = platform.environment.programFolder() + std::string(name);
  return platform::joinLinesCrLf(platform.files.readLines(path));
}

void InstallFpsConfig(platform::Platform platform, const steam::Session& session,
                      ui::Dialogs& dialogs, std::string_view configFile,
                      const std::string& account) {
  bool copied = false;
  std::string gameFolder;
  // Any exception on the way, including the missing-folder throw below, ends as the one
  // failed-install message instead of reaching the caller.
  try {
    const steam::GameFolder game =
        steam::FindGameFolder(platform.files, session.steamFolder(), account);
    if (!game.found()) throw std::runtime_error("no game folder");
    gameFolder = game.path;
    const std::string target = game.configFolder() + kAutoexec;
    const std::string source = platform.environment.programFolder() + std::string(configFile);
    copied = platform.files.copyFile(source, target);
  } catch (const std::exception&) {
    copied = false;
  }
  // A copy that was not made is a failed install, said as such, never passed over.
  if (!copied) {
    ui::tell(dialogs, ui::MessageKind::Error, messages::kInstallFailed);
    return;
  }
  ui::tell(dialogs, ui::MessageKind::Information, messages::kInstalled);
  // Installed is not in effect: the user hears which file the game runs instead.
  const steam::ConfigSource source = steam::FindConfigSource(platform.files, gameFolder, kAutoexec);
  for (const std::string& skipped : source.warnings)
    ui::tell(dialogs, ui::MessageKind::Warning, skipped);
  // With no shadowing pack, the success message stands alone.
  if (!source.pack) return;
  std::string text;
  if (source.kind == steam::ConfigSource::Kind::ShadowedRunsOverrides) {
    text = messages::InstalledButPackRunsOverrides(source.pack->path, source.fileToActOn);
  } else if (source.pack->isFolder) {
    text = messages::InstalledButShadowed(source.packCopy);
  } else {
    text = messages::InstalledButShadowedByPack(source.pack->path);
  }
  ui::tell(dialogs, ui::MessageKind::Warning, text);
}

}  // namespace kestrel::fps
