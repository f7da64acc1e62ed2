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
// After a successful install, when the game runs the autoexec.cfg of the VPK `pack` (its full
// path) in place of the installed one.
inline std::string InstalledButShadowedByPack(std::string_view pack) {
  return "Внимание! Конфиг установлен, но игра не будет его выполнять: вместо него она загрузит "
         "файл autoexec.cfg из пакета " + std::string(pack) + ". Удалите этот пакет из папки "
         "custom или перенесите его в другое место, чтобы установленный конфиг начал действовать.";
}
// After a successful install, when the game runs the autoexec.cfg of `pack` (a folder's or a
// VPK's full path), which runs the player's own `overrides` (the full path of
// cfg\overrides\autoexec.cfg) and never the installed config.
inline std::string InstalledButPackRunsOverrides(std::string_view pack, std::string_view overrides) {
  return "Внимание! Конфиг установлен, но не будет действовать, пока установлен пакет " +
         std::string(pack) + ": игра выполняет autoexec.cfg из этого пакета, а он загружает Ваши "
         "настройки из файла " + std::string(overrides) + ", а не установленный конфиг.";
}
// The removal was asked for a backup first, which failed, so autoexec.cfg was kept.
inline constexpr char kBackupFailedNotRemoved[] = "Не удалось создать резервную копию файла autoexec.cfg, поэтому он не был удалён. Проверьте, доступна ли для записи папка BackUps рядом с программой, и повторите попытку.";
// The system refused to delete `file` (its full path), for `reason`, its own text.
inline std::string NotUninstalled(std::string_view file, std::string_view reason) {
  return "Не удалось удалить файл " + std::string(file) + ": " + std::string(reason);
}

}  // namespace kestrel::fps::messages
