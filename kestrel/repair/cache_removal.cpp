#include "kestrel/repair/cache_removal.h"

#include <string>

#include "kestrel/repair/delete_files_by_mask.h"
#include "kestrel/repair/messages.h"
#include "kestrel/steam/install_path.h"

namespace kestrel::repair {
namespace {

constexpr ui::Rect kGroupBounds{319, 3, 151, 294};
constexpr int kButtonLeft = 16, kButtonWidth = 121, kButtonHeight = 25;

std::string folderOf(const std::string& target) {
  return target.substr(0, target.find_last_of('\\') + 1);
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
  // The installation the registry names, whatever -path said; nothing is tested before asking.
  const std::string target = steam::ReadSteamInstallPath(registry_) + "steamapps\\" +
                             session_.account() + std::string(category.pathLiteral);
  if (!ui::ask(dialogs_, ui::MessageKind::Confirmation, std::string(category.confirmation))) {
    return;
  }
  const std::size_t left = DeleteFilesByMask(files_, target);
  if (left == 0) {
    ui::tell(dialogs_, ui::MessageKind::Information, std::string(category.success));
  } else {
    ui::tell(dialogs_, ui::MessageKind::Warning, messages::filesLeft(left, folderOf(target)));
  }
}

}  // namespace kestrel::repair
