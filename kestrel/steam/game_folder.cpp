#include "kestrel/steam/game_folder.h"

#include "kestrel/keyvalues/key_values.h"
#include "kestrel/steam/installation.h"

namespace kestrel::steam {
namespace {
constexpr const char* kManifest = "steamapps\\appmanifest_440.acf";
}

GameFolder FindGameFolder(platform::FileSystem& files, const std::string& steamFolder,
                          const std::string& account) {
  GameFolder answer;
  answer.ownFolder = steamFolder + "steamapps\\" + account + "\\team fortress 2\\tf\\";
  if (!IsTodaysLayout(files, steamFolder) ||
      files.directoryExists(answer.ownFolder.substr(0, answer.ownFolder.size() - 1))) {
    answer.kind = GameFolder::Kind::PerAccount;
    answer.path = answer.ownFolder;
    return answer;
  }
  answer.libraries = LibraryFolders(files, steamFolder);
  for (const std::string& library : answer.libraries) {
    const std::string manifest = library + kManifest;
    if (!files.fileExists(manifest)) continue;
    const auto doc = keyvalues::Document::parse(files.readAll(manifest), manifest);
    const keyvalues::Node* app = doc.find({"AppState"});
    const std::string installDir = app ? app->string("installdir") : std::string();
    if (installDir.empty()) continue;
    answer.kind = GameFolder::Kind::Shared;
    answer.path = library + "steamapps\\common\\" + installDir + "\\tf\\";
    return answer;
  }
  return answer;
}

std::string GameNotFoundText(const GameFolder& notFound) {
  std::string libraries;
  for (const std::string& library : notFound.libraries) {
    if (!libraries.empty()) libraries += ", ";
    libraries += library;
  }
  return "Игра Team Fortress 2 не найдена: файла " + std::string(kManifest) +
         " нет ни в одной библиотеке Steam (" + libraries + "), нет и папки " +
         notFound.ownFolder +
         ". Установите игру через Steam (или проверьте целостность её файлов) и повторите попытку.";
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
