#pragma once
// The texts of the dialogs of the tab "FPS-конфиги".
#include <string>
#include <string_view>

namespace kestrel::fps::messages {

inline constexpr char kFieldsMissing[] = "Вы не заполнили требуемые поля! Убедитесь, что Вы выбрали Ваш логин Steam из списка и нужный конфиг и повторите попытку.";
inline constexpr char kInstallQuestion[] = "Вы уверены что хотите установить этот конфиг?";
inline constexpr char kInstalled[] = "Конфиг был успешно установлен!";
inline constexpr char kInstallFailed[] = "Произошла критическая ошибка: невозможно установить выбранный конфиг!";
inline constexpr char kUninstallQuestion[] = "Вы уверены что хотите удалить конфиг?";
inline constexpr char kUninstalled[] = "Конфиг был успешно удалён!";
// After a successful install, when the game runs another autoexec.cfg (`file`, its full path)
// in place of the installed one.
inline std::string InstalledButShadowed(std::string_view file) {
  return "Внимание! Конфиг установлен, но игра не будет его выполнять: вместо него она загрузит "
         "файл " + std::string(file) + ". Удалите или переименуйте этот файл, чтобы установленный "
         "конфиг начал действовать.";
}
// The removal was asked for a backup first, which failed, so autoexec.cfg was kept.
inline constexpr char kBackupFailedNotRemoved[] = "Не удалось создать резервную копию файла autoexec.cfg, поэтому он не был удалён. Проверьте, доступна ли для записи папка BackUps рядом с программой, и повторите попытку.";
// The system refused to delete `file` (its full path), for `reason`, its own text.
inline std::string NotUninstalled(std::string_view file, std::string_view reason) {
  return "Не удалось удалить файл " + std::string(file) + ": " + std::string(reason);
}

}  // namespace kestrel::fps::messages
