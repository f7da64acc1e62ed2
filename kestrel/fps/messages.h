#pragma once
// The texts of the dialogs of the tab "FPS-конфиги".
#include <string>
#include <string_view>

#include "kestrel/platform/errors.h"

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
// The removal was asked for a backup first, which failed, so autoexec.cfg was kept;
// `backupFolder` is the folder the backup goes into.
inline std::string BackupFailedNotRemoved(std::string_view backupFolder) {
  return "Резервная копия файла «autoexec.cfg» не создана, поэтому он не удалён. Проверьте, что в "
         "папку с бэкапами " + std::string(backupFolder) +
         " можно записывать, и повторите попытку.";
}
// The system refused to delete `file` (its full path), for `why`; `reason` is its own text.
inline std::string NotUninstalled(std::string_view file, platform::FileFailure why,
                                  std::string_view reason) {
  using platform::FileFailure;
  const std::string what = "Не удалось удалить файл " + std::string(file);
  switch (why) {
    case FileFailure::ReadOnly:
      return what + ": он только для чтения. Снимите с него атрибут «Только чтение» и повторите "
                    "попытку.";
    case FileFailure::AccessDenied:
      return what + ". Закройте игру, затем запустите Kestrel от имени администратора и "
                    "повторите попытку.";
    case FileFailure::InUse:
      return what + ": он открыт в другой программе. Закройте её и повторите попытку.";
    default:
      return what + ": " + std::string(reason) + " Повторите попытку.";
  }
}

}  // namespace kestrel::fps::messages
