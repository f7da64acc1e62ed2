#include "kestrel/fps/fps_configs.h"

#include <exception>
#include <stdexcept>

#include "kestrel/fps/messages.h"
#include "kestrel/platform/text_lines.h"
#include "kestrel/steam/game_folder.h"

namespace kestrel::fps {

const std::vector<FpsConfig>& fpsConfigs() {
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
  if (auto shadowing = FindShadowingAutoexec(platform.files, gameFolder)) {
    ui::tell(dialogs, ui::MessageKind::Warning, messages::InstalledButShadowed(*shadowing));
  }
}

std::optional<std::string> FindShadowingAutoexec(platform::FileSystem& files,
                                                 const std::string& gameFolder) {
  const std::string custom = gameFolder + "custom\\";
  const auto entries = files.list(custom + "*.*");
  if (!entries) return std::nullopt;
  for (const platform::DirectoryEntry& entry : *entries) {
    if (!(entry.attributes & platform::attributes::Directory)) continue;  // a .vpk, a note
    if (entry.name == "." || entry.name == "..") continue;
    std::string candidate = custom + entry.name + "\\cfg\\" + kAutoexec;
    if (files.fileExists(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace kestrel::fps
