#include "kestrel/repair/cache_categories.h"

namespace kestrel::repair {
namespace {
constexpr std::string_view kCacheRemoved = "Содержимое кэша было успешно удалено!";
}

const std::vector<CacheCategory>& cacheCategories() {
  // button, caption, hint, top, path literal, confirmation, success
  static const std::vector<CacheCategory> categories = {
      {"PS_RemCustMaps", "Кастомные карты",
       "Удалить все скачанные нестандартные карты", 28,
       "\\team fortress 2\\tf\\maps\\*.bsp",
       "Вы уверены, что хотите удалить все нестандартные карты? В следующий раз при заходе на сервер с такой картой, Вам придётся её скачать заново.",
       "Все нестандартные карты были успешно удалены!"},
      {"PS_RemDnlCache", "Кэш загрузок",
       "Удалить кэш загрузок", 59,
       "\\team fortress 2\\tf\\downloads\\*.dat",
       "Вы уверены, что хотите удалить кэш загрузок?",
       kCacheRemoved},
      {"PS_RemOldSpray", "Кэш спреев",
       "Удалить все скачанные и кэшированные спреи", 90,
       "\\team fortress 2\\tf\\materials\\temp\\*.vtf",
       "Вы уверены, что хотите удалить кэш спреев?",
       kCacheRemoved},
      {"PS_RemOldCfgs", "Все конфиги",
       "Удалить все файлы конфигурации TF2 и восстановить стандартные", 121,
       "\\team fortress 2\\tf\\cfg\\*.*",
       "Вы уверены, что хотите удалить все файлы конфигурации?",
       "Все файлы конфигурации были успешно удалены!"},
      {"PS_RemGraphCache", "Графический кэш",
       "Очистить графический кэш, сгенерированный нестандартными картами", 152,
       "\\team fortress 2\\tf\\maps\\graphs\\*.*",
       "Вы уверены, что хотите удалить графический кэш?",
       kCacheRemoved},
      {"PS_RemSoundCache", "Звуковой кэш",
       "Удалить звуковой кэш если он оказался повреждён", 183,
       "\\team fortress 2\\tf\\maps\\soundcache\\*.*",
       "Вы уверены, что хотите удалить звуковой кэш?",
       kCacheRemoved},
      {"PS_RemNavFiles", "Навигацию ботов",
       "Удалить ненужные nav-файлы ботов, скачанные с серверов, либо сгенерированные самостоятельно", 214,
       "\\team fortress 2\\tf\\maps\\*.nav",
       "Вы уверены, что хотите удалить файлы навигации ботов (nav-файлы)?",
       "Файлы навигации ботов были успешно удалены!"},
      {"PS_RemScreenShots", "Все скриншоты",
       "Удалить все файлы скриншотов (освободит много места на диске)", 245,
       "\\team fortress 2\\tf\\screenshots\\*.*",
       "Вы уверены, что хотите удалить все сохранённые скриншоты?",
       "Все скриншоты были успешно удалены!"},
  };
  return categories;
}

}  // namespace kestrel::repair
