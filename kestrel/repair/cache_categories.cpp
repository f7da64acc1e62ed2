#include "kestrel/repair/cache_categories.h"

namespace kestrel::repair {
namespace {
constexpr std::string_view kCacheRemoved = "Содержимое кэша было успешно удалено!";
}

const std::vector<CacheCategory>& cacheCategories() {
  // button, sub-path of the own game folder, sub-paths of today's, the list of today's files
  // that stay, confirmation, success.
  // Today's official maps lie loose in maps\ (over 10 GB to download again), so downloaded
  // maps are taken from download\maps\ only; downloaded sprays lie in
  // download\user_custom\<two hex digits>\.
  static const std::vector<CacheCategory> categories = {
      {"PS_RemCustMaps",
       "maps\\*.bsp", {"download\\maps\\*.bsp", "download\\maps\\*.nav"}, "",
       "Вы уверены, что хотите удалить все нестандартные карты? В следующий раз при заходе на сервер с такой картой, Вам придётся её скачать заново.",
       "Все нестандартные карты были успешно удалены!"},
      {"PS_RemDnlCache",
       "downloads\\*.dat", {"download\\user_custom\\*\\*.dat"}, "",
       "Вы уверены, что хотите удалить кэш загрузок?",
       kCacheRemoved},
      {"PS_RemOldSpray",
       "materials\\temp\\*.vtf", {"materials\\temp\\*.vtf"}, "",
       "Вы уверены, что хотите удалить кэш спреев?",
       kCacheRemoved},
      {"PS_RemOldCfgs",
       "cfg\\*.*", {"cfg\\*.*"}, "game_cfg_files.txt",
       "Вы уверены, что хотите удалить все файлы конфигурации?",
       "Все файлы конфигурации были успешно удалены!"},
      {"PS_RemGraphCache",
       "maps\\graphs\\*.*", {"maps\\graphs\\*.*"}, "",
       "Вы уверены, что хотите удалить графический кэш?",
       kCacheRemoved},
      {"PS_RemSoundCache",
       "maps\\soundcache\\*.*", {"maps\\soundcache\\*.*"}, "",
       "Вы уверены, что хотите удалить звуковой кэш?",
       kCacheRemoved},
      {"PS_RemNavFiles",
       "maps\\*.nav", {"maps\\*.nav", "download\\maps\\*.nav"}, "",
       "Вы уверены, что хотите удалить файлы навигации ботов (nav-файлы)?",
       "Файлы навигации ботов были успешно удалены!"},
      {"PS_RemScreenShots",
       "screenshots\\*.*", {"screenshots\\*.*"}, "",
       "Вы уверены, что хотите удалить все сохранённые скриншоты?",
       "Все скриншоты были успешно удалены!"},
  };
  return categories;
}

}  // namespace kestrel::repair
