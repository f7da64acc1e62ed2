#include "kestrel/repair/cache_categories.h"

namespace kestrel::repair {
namespace {
constexpr std::string_view kCacheRemoved = "Содержимое кэша было успешно удалено!";
}

const std::vector<CacheCategory>& cacheCategories() {
  // button, caption, hint, top, sub-path of the own game folder, sub-paths of today's,
  // confirmation, success. Today's official maps lie loose in maps\ (over 10 GB to download
  // again), so downloaded maps are taken from download\maps\ only; downloaded sprays lie in
  // download\user_custom\<two hex digits>\.
  static const std::vector<CacheCategory> categories = {
      {"PS_RemCustMaps", "Кастомные карты",
       "Удалить все скачанные нестандартные карты", 28,
       "maps\\*.bsp", {"download\\maps\\*.bsp", "download\\maps\\*.nav"},
       "Вы уверены, что хотите удалить все нестандартные карты? В следующий раз при заходе на сервер с такой картой, Вам придётся её скачать заново.",
       "Все нестандартные карты были успешно удалены!"},
      {"PS_RemDnlCache", "Кэш загрузок",
       "Удалить кэш загрузок", 59,
       "downloads\\*.dat", {"download\\user_custom\\*\\*.dat"},
       "Вы уверены, что хотите удалить кэш загрузок?",
       kCacheRemoved},
      {"PS_RemOldSpray", "Кэш спреев",
       "Удалить все скачанные и кэшированные спреи", 90,
       "materials\\temp\\*.vtf", {"materials\\temp\\*.vtf"},
       "Вы уверены, что хотите удалить кэш спреев?",
       kCacheRemoved},
      {"PS_RemOldCfgs", "Все конфиги",
       "Удалить все файлы конфигурации TF2 и восстановить стандартные", 121,
       "cfg\\*.*", {"cfg\\*.*"},
       "Вы уверены, что хотите удалить все файлы конфигурации?",
       "Все файлы конфигурации были успешно удалены!"},
      {"PS_RemGraphCache", "Графический кэш",
       "Очистить графический кэш, сгенерированный нестандартными картами", 152,
       "maps\\graphs\\*.*", {"maps\\graphs\\*.*"},
       "Вы уверены, что хотите удалить графический кэш?",
       kCacheRemoved},
      {"PS_RemSoundCache", "Звуковой кэш",
       "Удалить звуковой кэш если он оказался повреждён", 183,
       "maps\\soundcache\\*.*", {"maps\\soundcache\\*.*"},
       "Вы уверены, что хотите удалить звуковой кэш?",
       kCacheRemoved},
      {"PS_RemNavFiles", "Навигацию ботов",
       "Удалить ненужные nav-файлы ботов, скачанные с серверов, либо сгенерированные самостоятельно", 214,
       "maps\\*.nav", {"maps\\*.nav", "download\\maps\\*.nav"},
       "Вы уверены, что хотите удалить файлы навигации ботов (nav-файлы)?",
       "Файлы навигации ботов были успешно удалены!"},
      {"PS_RemScreenShots", "Все скриншоты",
       "Удалить все файлы скриншотов (освободит много места на диске)", 245,
       "screenshots\\*.*", {"screenshots\\*.*"},
       "Вы уверены, что хотите удалить все сохранённые скриншоты?",
       "Все скриншоты были успешно удалены!"},
  };
  return categories;
}

}  // namespace kestrel::repair
