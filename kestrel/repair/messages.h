#pragma once
// The texts of the tab's dialogs.
#include <cstddef>
#include <string>

namespace kestrel::repair::messages {

inline constexpr char kRepairQuestion[] = "Выполнить очистку?";
inline constexpr char kNothingChosen[] = "Вы ничего не выбрали! Выберите хотя бы одну из опций очистки и повторите запуск!";
inline constexpr char kSteamStopped[] = "Внимание! В памяти был обнаружен запущенный процесс Steam. Steam был успешно завершён.";
inline constexpr char kWrongLanguage[] = "Вы неправильно выбрали язык Steam из выпадающего списка, поэтому будет использоваться английский!";
inline constexpr char kRepairDone[] = "Очистка успешно выполнена! Спасибо за использование программы. Теперь Вы можете запустить Steam! Kestrel будет завершена.";

// In place of kRepairDone when something asked for stayed: a heading, one line for each
// thing left, and the end of the program.
inline constexpr char kRepairIncomplete[] = "Внимание! Очистка выполнена не полностью.";
inline constexpr char kRepairEnding[] = "Kestrel будет завершена.";
inline std::string blobLeft(const std::string& path) {
  return "Не удалён файл «" + path +
         "»: он занят другой программой (например, Steam), защищён от записи или у Вас нет прав на его удаление.";
}
inline constexpr char kMachineBranchLeft[] = "Не удалён раздел реестра HKEY_LOCAL_MACHINE\\Software\\Valve: для этого нужны права администратора. Запустите Kestrel от имени администратора и повторите очистку.";
inline constexpr char kUserBranchLeft[] = "Не удалён раздел реестра HKEY_CURRENT_USER\\Software\\Valve: часть его записей защищена от изменения.";

// In place of a category's success text when matching files stayed.
std::string filesLeft(std::size_t count, const std::string& folder);
// In place of a category's success text when a folder could not be listed; `reason` is the
// system's text.
inline std::string folderNotListed(const std::string& folder, const std::string& reason) {
  return "Внимание! Не удалось просмотреть папку «" + folder + "»: " + reason +
         " Файлы из неё не удалены.";
}

// In place of the question when the game folder of the chosen account is not there.
inline std::string gameFolderMissing(const std::string& folder) {
  return "Папка игры «" + folder +
         "» не найдена, поэтому ничего не удалено. Проверьте, что в списке выбран Ваш логин Steam и что игра установлена в эту папку Steam.";
}
// In place of the question when the list of the game's own files (`file`) cannot be read.
inline std::string keepListUnreadable(const std::string& file, const std::string& reason) {
  return "Не удалось прочитать список файлов самой игры «" + file + "»: " + reason +
         " Без него не понять, какие файлы игры оставить, поэтому ничего не удалено. Переустановите Kestrel.";
}

}  // namespace kestrel::repair::messages
