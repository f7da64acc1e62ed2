#pragma once
// The texts of the tab's dialogs.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/platform/errors.h"

namespace kestrel::repair::messages {

inline constexpr char kRepairQuestion[] = "Выполнить очистку?";
inline constexpr char kNothingChosen[] = "Вы ничего не выбрали! Выберите хотя бы одну из опций очистки и повторите запуск!";
inline constexpr char kSteamStopped[] = "Внимание! В памяти был обнаружен запущенный процесс Steam. Steam был успешно завершён.";
inline constexpr char kWrongLanguage[] = "Вы неправильно выбрали язык Steam из выпадающего списка, поэтому будет использоваться английский!";
inline constexpr char kRepairDone[] = "Очистка успешно выполнена! Спасибо за использование программы. Теперь Вы можете запустить Steam! Kestrel будет завершена.";

// In place of kRepairDone when something asked for stayed: a heading, one line for each
// thing left, one step for all of them and the end of the program. The step: `closeSteam`
// when Steam, the game or the user's rights kept something, `readOnly` when a file is
// read-only, `asAdmin` when only an administrator may change something.
std::string RepairReport(const std::vector<std::string>& lines, bool closeSteam, bool readOnly,
                         bool asAdmin);
inline constexpr char kRepairEnding[] = "Kestrel будет завершена.";
// A blob file at `path` stayed, for `why`; `reason` is the system's text, told when the kind
// says nothing.
std::string BlobLeft(const std::string& path, platform::FileFailure why, const std::string& reason);
inline constexpr char kMachineBranchLeft[] =
    "Не удалён раздел реестра HKEY_LOCAL_MACHINE\\Software\\Valve: для этого нужны права "
    "администратора.";
inline constexpr char kUserBranchLeft[] =
    "Раздел реестра HKEY_CURRENT_USER\\Software\\Valve очищен не полностью: часть его записей "
    "защищена от изменения.";

// In place of a category's success text: one line for each folder where something stayed,
// then one step for all of them, as RepairReport's (`closeSteam` false: only read-only files
// stayed).
std::string CacheReport(const std::vector<std::string>& lines, bool closeSteam, bool readOnly,
                        bool asAdmin);
// `count` matching files stayed in `folder`, `readOnly` of them for their attribute.
std::string FilesLeft(std::size_t count, std::size_t readOnly, const std::string& folder);
// `folder` could not be listed, for `why`; `reason`, the system's text, is told when the kind
// says nothing.
std::string FolderNotListed(const std::string& folder, platform::FileFailure why,
                            const std::string& reason);

// In place of the question when the game folder of the chosen account is not there.
inline std::string GameFolderMissing(const std::string& folder) {
  return "Папка игры " + folder +
         " не найдена, поэтому ничего не удалено. Проверьте, что в списке выбран Ваш логин, и "
         "повторите попытку.";
}
// In place of the question when the list of the game's own files (`name`, beside the program)
// cannot be read: without it the game's configs cannot be told from the player's.
inline std::string KeepListUnreadable(std::string_view name) {
  return "Конфиги не удалены: не удалось прочитать список файлов самой игры «" +
         std::string(name) +
         "», без которого их не отличить от Ваших. Переустановите Kestrel и повторите попытку.";
}

}  // namespace kestrel::repair::messages
