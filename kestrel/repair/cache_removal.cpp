#include "kestrel/repair/cache_removal.h"

#include <string>
#include <vector>

#include "kestrel/repair/delete_files_by_mask.h"
#include "kestrel/repair/messages.h"
#include "kestrel/steam/game_folder.h"
#include "kestrel/steam/install_path.h"

namespace kestrel::repair {
namespace {

constexpr ui::Rect kGroupBounds{319, 3, 151, 294};
constexpr int kButtonLeft = 16, kButtonWidth = 121, kButtonHeight = 25;

std::string folderOf(const std::string& target) {
  return target.substr(0, target.find_last_of('\\') + 1);
}

// The targets a sub-path stands for under `base`: itself, or, where a folder of it is "*",
// one target for each sub-folder of that level, in listing order.
void expand(platform::FileSystem& files, const std::string& base, std::string_view rest,
            std::vector<std::string>& targets) {
  const std::size_t wild = rest.find("*\\");
  if (wild == std::string_view::npos || (wild > 0 && rest[wild - 1] != '\\')) {
    targets.push_back(base + std::string(rest));
    return;
  }
  const std::string folder = base + std::string(rest.substr(0, wild));
  const auto entries = files.list(folder + "*.*");
  if (!entries) return;
  for (const auto& entry : *entries) {
    if (!(entry.attributes & platform::attributes::Directory) || entry.name == "." ||
        entry.name == "..")
      continue;
    expand(files, folder + entry.name + "\\", rest.substr(wild + 2), targets);
  }
}

}  // namespace

CacheRemoval::CacheRemoval(ui::Control& page, platform::Registry& registry,
                           platform::FileSystem& files, ui::Dialogs& dialogs,
                           const steam::Session& session)
    : registry_(registry), files_(files), dialogs_(dialogs), session_(session) {
  auto& group = page.add<ui::GroupBox>("TFRemove");
  group.setText("Удалить:");
  group.setBounds(kGroupBounds);
  for (const CacheCategory& category : cacheCategories()) {
    auto& button = group.add<ui::Button>(std::string(category.button));
    button.setText(std::string(category.caption));
    button.setHint(std::string(category.hint));
    button.setBounds({kButtonLeft, category.top, kButtonWidth, kButtonHeight});
    button.onClick = [this, &category] { PS_RemCategoryClick(category); };
  }
}

void CacheRemoval::PS_RemCategoryClick(const CacheCategory& category) {
  // The installation the registry names, whatever -path said; on the layout of before 2013
  // nothing is tested before asking.
  const auto game = steam::GameFolderToActOn(files_, dialogs_, steam::ReadSteamInstallPath(registry_),
                                             session_.account());
  if (!game) return;
  if (!ui::ask(dialogs_, ui::MessageKind::Confirmation, std::string(category.confirmation))) {
    return;
  }
  std::vector<std::string> targets;
  if (game->kind == steam::GameFolder::Kind::Shared) {
    for (std::string_view sub : category.todaySubPaths) expand(files_, game->path, sub, targets);
  } else {
    targets.push_back(game->path + std::string(category.gameSubPath));
  }
  std::string leftovers;
  for (const std::string& target : targets) {
    const std::size_t left = DeleteFilesByMask(files_, target);
    if (left == 0) continue;
    if (!leftovers.empty()) leftovers += "\n";
    leftovers += messages::filesLeft(left, folderOf(target));
  }
  if (leftovers.empty()) {
    ui::tell(dialogs_, ui::MessageKind::Information, std::string(category.success));
  } else {
    ui::tell(dialogs_, ui::MessageKind::Warning, leftovers);
  }
}

}  // namespace kestrel::repair
