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
// written back.
inline std::string SaveQuestion(std::string_view file, std::size_t unsaved) {
  if (unsaved == 0) return SaveQuestion(file);
  return SaveQuestion(file) + " Комментарии и строки echo из текущего файла (" +
         std::to_string(unsaved) + ") не будут сохранены.";
}
inline std::string BackupQuestion(std::string_view file) {
  return "Сделать резервную копию файла " + std::string(file) + "?";
}
inline std::string ConfigCfgWarning(std::string_view file) {
  return "Внимание! Настоятельно не рекомендуется редактировать этот файл (" + std::string(file) +
         "), т.к. это может привести к непредсказуемым последствиям!";
}

}  // namespace kestrel::configeditor::messages
