#pragma once
// The texts of the tab's dialogs; `file` is the text of the file selector.
#include <cstddef>
#include <string>
#include <string_view>

namespace kestrel::configeditor::messages {

inline std::string FileNotFound(std::string_view file) {
  return "Невозможно считать содержимое конфига, т.к. файл " + std::string(file) + " не найден!";
}
inline constexpr char kReplaceQuestion[] =
    "Заменить текущее содержимое редактора загружаемым из файла конфигурации?";
inline std::string SaveQuestion(std::string_view file) {
  return "Сохранить изменения в файл конфигурации " + std::string(file) +
         "? Содержимое файла будет перезаписано!";
}
// The save question over a file holding `unsaved` comment and echo lines, which are not
// written back: what is lost comes first, the question after it.
inline std::string SaveQuestion(std::string_view file, std::size_t unsaved) {
  if (unsaved == 0) return SaveQuestion(file);
  return "Комментарии и команды echo из этого файла (строк: " + std::to_string(unsaved) +
         ") будут потеряны. " + SaveQuestion(file);
}
inline std::string BackupQuestion(std::string_view file) {
  return "Сделать резервную копию файла " + std::string(file) + "?";
}
// The note under the grid while a pack in custom\ holds its own copy of the chosen file
// `name`: the pack runs the player's cfg\overrides\<name>, which is edited instead, or the
// game reads the pack's copy and not cfg\<name>. `pack` is the pack's file or folder name.
inline std::string EditedInOverridesNote(std::string_view name, std::string_view pack) {
  return "Редактируется файл cfg\\overrides\\" + std::string(name) + ": игра берёт " +
         std::string(name) + " из пакета " + std::string(pack) +
         " (папка custom), а он выполняет этот Ваш файл.";
}
inline std::string GameReadsPackNote(std::string_view name, std::string_view pack) {
  return "Игра не читает cfg\\" + std::string(name) + ": она берёт " + std::string(name) +
         " из пакета " + std::string(pack) +
         " (папка custom). Изменения здесь не подействуют, пока этот пакет установлен.";
}
// Shown at load and at save of such a file; `packPath` is the pack's full path.
inline std::string GameReadsPackWarning(std::string_view name, std::string_view packPath) {
  return "Внимание! Игра не читает файл cfg\\" + std::string(name) + ": вместо него она берёт " +
         std::string(name) + " из пакета " + std::string(packPath) + ". Изменения в cfg\\" +
         std::string(name) + " подействуют, только когда этого пакета не будет в папке custom.";
}
// The folder cfg\overrides\ (`folder`) could not be made for the save.
inline std::string OverridesFolderNotMade(std::string_view folder) {
  return "Не удалось создать папку " + std::string(folder) +
         ", поэтому изменения не сохранены. Проверьте, есть ли у Вас права на запись в папку игры.";
}

inline std::string ConfigCfgWarning(std::string_view file) {
  return "Внимание! Настоятельно не рекомендуется редактировать этот файл (" + std::string(file) +
         "), т.к. это может привести к непредсказуемым последствиям!";
}

}  // namespace kestrel::configeditor::messages
