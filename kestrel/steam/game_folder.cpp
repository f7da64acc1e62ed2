#include "kestrel/steam/game_folder.h"

#include "kestrel/keyvalues/key_values.h"
#include "kestrel/steam/folder_names.h"
#include "kestrel/steam/installation.h"
#include "kestrel/steam/messages.h"

namespace kestrel::steam {
namespace {
constexpr const char* kManifest = "steamapps\\appmanifest_440.acf";

std::string withoutSlash(const std::string& folder) { return folder.substr(0, folder.size() - 1); }

// The game folder a library's manifest names, when the library holds the game.
std::optional<std::string> gameInLibrary(platform::FileSystem& files, const std::string& library) {
  const std::string manifest = library + kManifest;
  if (!files.fileExists(manifest)) return std::nullopt;
  const auto doc = keyvalues::Document::parse(files.readAll(manifest), manifest);
  const keyvalues::Node* app = doc.find({"AppState"});
  const std::string installDir = app ? app->string("installdir") : std::string();
  if (installDir.empty()) return std::nullopt;
  // Steam writes one folder name there; anything else would lead out of steamapps\common\.
  if (!IsPlainFolderName(installDir)) return std::nullopt;
  const std::string game = library + "steamapps\\common\\" + installDir + "\\tf\\";
  // A manifest left behind by a move of the game, or restored by hand, names a folder that
  // is not there.
  if (!files.directoryExists(withoutSlash(game))) return std::nullopt;
  return game;
}
}  // namespace

GameFolder FindGameFolder(platform::FileSystem& files, const std::string& steamFolder,
                          const std::string& account) {
  GameFolder answer;
  answer.account = account;
  answer.todaysLayout = IsTodaysLayout(files, steamFolder);
  // "common" would make steamapps\common\team fortress 2\tf\ - today's shared game - the
  // account's own; "..\x" would lead out of steamapps.
  if (CanNameAccountFolder(account))
    answer.ownFolder = steamFolder + "steamapps\\" + account + "\\team fortress 2\\tf\\";
  if (!answer.ownFolder.empty() &&
      (!answer.todaysLayout || files.directoryExists(withoutSlash(answer.ownFolder)))) {
    answer.kind = GameFolder::Kind::PerAccount;
    answer.path = answer.ownFolder;
    return answer;
  }
  if (!answer.todaysLayout) return answer;

  std::optional<std::string> chosen;
  for (const Library& library : SteamLibraries(files, steamFolder)) {
    answer.libraries.push_back(library.path);
    auto game = gameInLibrary(files, library.path);
    if (!game) continue;
    // The library Steam counts the game in wins over one with a leftover copy.
    if (!chosen || library.countsTheGame) chosen = std::move(game);
    if (library.countsTheGame) break;
  }
  if (!chosen) return answer;
  answer.kind = GameFolder::Kind::Shared;
  answer.path = std::move(*chosen);
  return answer;
}

std::string GameNotFoundText(const GameFolder& notFound) {
  if (!notFound.todaysLayout)
    return messages::NoOwnGameFolder(notFound.account, IsPlainFolderName(notFound.account));
  return messages::GameNotFound(notFound.libraries);
}

std::optional<GameFolder> GameFolderToActOn(platform::FileSystem& files, ui::Dialogs& dialogs,
                                            const std::string& steamFolder,
                                            const std::string& account) {
  GameFolder answer = FindGameFolder(files, steamFolder, account);
  if (answer.found()) return answer;
  ui::tell(dialogs, ui::MessageKind::Warning, GameNotFoundText(answer));
  return std::nullopt;
}

}  // namespace kestrel::steam
