#include "kestrel/repair/cache_removal.h"

#include <optional>
#include <string>
#include <vector>

#include "kestrel/platform/errors.h"
#include "kestrel/repair/delete_files_by_mask.h"
#include "kestrel/repair/messages.h"
#include "kestrel/steam/game_folder.h"
#include "kestrel/steam/install_path.h"
#include "kestrel/ui/control_table.h"

namespace kestrel::repair {
namespace {

// In the order of creation, which is the tab order; the buttons' places within the group box.
const std::vector<ui::ControlRow>& cacheRemovalControls() {
  using enum ui::ControlType;
  // name, type, parent, left/top/width/height, caption, hint
  static const std::vector<ui::ControlRow> rows = {
      {"TFRemove", GroupBox, "", {319, 3, 151, 294}, "Удалить:", ""},
      {"PS_RemCustMaps", Button, "TFRemove", {16, 28, 121, 25}, "Кастомные карты",
       "Удалить все скачанные нестандартные карты"},
      {"PS_RemDnlCache", Button, "TFRemove", {16, 59, 121, 25}, "Кэш загрузок",
       "Удалить кэш загрузок"},
      {"PS_RemOldSpray", Button, "TFRemove", {16, 90, 121, 25}, "Кэш спреев",
       "Удалить все скачанные и кэшированные спреи"},
      {"PS_RemOldCfgs", Button, "TFRemove", {16, 121, 121, 25}, "Все конфиги",
       "Удалить все файлы конфигурации TF2 и восстановить стандартные"},
      {"PS_RemGraphCache", Button, "TFRemove", {16, 152, 121, 25}, "Графический кэш",
       "Очистить графический кэш, сгенерированный нестандартными картами"},
      {"PS_RemSoundCache", Button, "TFRemove", {16, 183, 121, 25}, "Звуковой кэш",
       "Удалить звуковой кэш если он оказался повреждён"},
      {"PS_RemNavFiles", Button, "TFRemove", {16, 214, 121, 25}, "Навигацию ботов",
       "Удалить ненужные nav-файлы ботов, скачанные с серверов, либо сгенерированные самостоятельно"},
      {"PS_RemScreenShots", Button, "TFRemove", {16, 245, 121, 25}, "Все скриншоты",
       "Удалить все файлы скриншотов (освободит много места на диске)"},
  };
  return rows;
}

std::string folderOf(const std::string& target) {
  return target.substr(0, target.find_last_of('\\') + 1);
}

// What stayed, a line for each folder, and what the closing step must say.
struct Report {
  std::vector<std::string> lines;
  bool closeSteam = false, readOnly = false, asAdmin = false;

  void folderNotListed(const std::string& folder, const platform::FileError& e) {
    lines.push_back(messages::FolderNotListed(folder, e.failure(), e.what()));
    closeSteam = true;
    asAdmin = asAdmin || e.failure() == platform::FileFailure::AccessDenied;
  }
  void filesLeft(const std::string& folder, const Leftovers& left) {
    lines.push_back(messages::FilesLeft(left.count, left.readOnly, folder));
    closeSteam = closeSteam || left.count > left.readOnly;
    readOnly = readOnly || left.readOnly > 0;
    asAdmin = asAdmin || left.accessDenied;
  }
  std::string text() const { return messages::CacheReport(lines, closeSteam, readOnly, asAdmin); }
};

// The targets a sub-path stands for under `base`: itself, or, where a folder of it is "*",
// one target for each sub-folder of that level, in listing order. A level that cannot be
// listed adds its line to `report` in place of its targets.
void expand(platform::FileSystem& files, const std::string& base, std::string_view rest,
            std::vector<std::string>& targets, Report& report) {
  const std::size_t wild = rest.find("*\\");
  if (wild == std::string_view::npos || (wild > 0 && rest[wild - 1] != '\\')) {
    targets.push_back(base + std::string(rest));
    return;
  }
  const std::string folder = base + std::string(rest.substr(0, wild));
  std::optional<std::vector<platform::DirectoryEntry>> entries;
  try {
    entries = files.list(folder + "*.*");
  } catch (const platform::FileError& e) {
    report.folderNotListed(folder, e);
    return;
  }
  if (!entries) return;
  for (const auto& entry : *entries) {
    if (!(entry.attributes & platform::attributes::Directory) || entry.name == "." ||
        entry.name == "..")
      continue;
    expand(files, folder + entry.name + "\\", rest.substr(wild + 2), targets, report);
  }
}

}  // namespace

CacheRemoval::CacheRemoval(ui::Control& page, platform::Platform platform, ui::Dialogs& dialogs,
                           const steam::Session& session)
    : registry_(platform.registry),
      files_(platform.files),
      environment_(platform.environment),
      dialogs_(dialogs),
      session_(session) {
  const ui::ControlSet controls = ui::BuildControls(page, cacheRemovalControls());
  for (const CacheCategory& category : cacheCategories()) {
    controls.get<ui::Button>(category.button).onClick = [this, &category] {
      PS_RemCategoryClick(category);
    };
  }
}

void CacheRemoval::PS_RemCategoryClick(const CacheCategory& category) {
  // The installation the registry names, whatever -path said, and only one that is somewhere:
  // nothing is deleted relative to the working folder or a drive's root. On the layout of
  // before 2013 nothing more is tested before asking.
  const auto steamFolder = steam::SteamFolderToActOn(registry_, dialogs_);
  if (!steamFolder) return;
  const auto game = steam::GameFolderToActOn(files_, dialogs_, *steamFolder, session_.account());
  if (!game) return;
  // The old layout's folder is composed untested: one that is not there is the wrong account
  // or installation, not a clean one.
  if (!files_.directoryExists(game->path.substr(0, game->path.size() - 1))) {
    ui::tell(dialogs_, ui::MessageKind::Warning, messages::GameFolderMissing(game->path));
    return;
  }
  const bool shared = game->kind == steam::GameFolder::Kind::Shared;
  // Today's game ships files of its own among the player's; they stay. Without the list of
  // them nothing is deleted.
  std::vector<std::string> keep;
  if (shared && !category.todayKeepList.empty()) {
    const std::string list = environment_.programFolder() + std::string(category.todayKeepList);
    try {
      for (std::string& line : files_.readLines(list))
        if (!line.empty() && line.rfind("//", 0) != 0) keep.push_back(std::move(line));
    } catch (const platform::FileError&) {
      ui::tell(dialogs_, ui::MessageKind::Error, messages::KeepListUnreadable(category.todayKeepList));
      return;
    }
  }
  if (!ui::ask(dialogs_, ui::MessageKind::Confirmation, std::string(category.confirmation))) {
    return;
  }
  std::vector<std::string> targets;
  Report report;
  if (shared) {
    for (std::string_view sub : category.todaySubPaths)
      expand(files_, game->path, sub, targets, report);
  } else {
    targets.push_back(game->path + std::string(category.gameSubPath));
  }
  for (const std::string& target : targets) {
    try {
      if (const Leftovers left = DeleteFilesByMask(files_, target, keep))
        report.filesLeft(folderOf(target), left);
    } catch (const platform::FileError& e) {
      report.folderNotListed(folderOf(target), e);
    }
  }
  if (report.lines.empty()) {
    ui::tell(dialogs_, ui::MessageKind::Information, std::string(category.success));
  } else {
    ui::tell(dialogs_, ui::MessageKind::Warning, report.text());
  }
}

}  // namespace kestrel::repair
