#pragma once
// The texts of the tab's dialogs.
#include <string>

#include "kestrel/platform/errors.h"

namespace kestrel::graphics::messages {

inline constexpr char kSaveQuestion[] = "Сохранить сделанные Вами изменения?";
inline constexpr char kWidthRefused[] = "Внимание! Указан неверный размер разрешения по горизонтали! Значение не будет изменено.";
inline constexpr char kHeightRefused[] = "Внимание! Указан неверный размер разрешения по вертикали! Значение не будет изменено.";
inline constexpr char kSaved[] = "Изменения были успешно сохранены!";

inline constexpr char kMaxGraphicsQuestion[] = "Вы действительно хотите установить настройки графики TF2 на рекомендуемый максимум? Для этого потребуется мощный компютер!";
inline constexpr char kMaxGraphicsDone[] = "Готово. Не забудьте подкорректировать и сохранить изменения в настройках!";
inline constexpr char kMaxPerformanceQuestion[] = "Вы действительно хотите установить все настройки видео на минимальные? Это увеличит FPS, но ухудшит графику в игре.";
inline constexpr char kDirectX8Question[] = "Включить DirectX 8 режим рендера? Это значительно увеличит производительность игры.";

// Today's Steam keeps the launch options per login in its settings file for that login
// (localconfig.vdf). When they could not go there, the video settings were saved all the same.
inline constexpr char kSteamRunningLocalConfigLeft[] =
    "Графические настройки сохранены, а параметры запуска — нет: Steam запущен и при выходе "
    "перезапишет их. Закройте Steam и нажмите «Сохранить» ещё раз.";
inline constexpr char kLocalConfigDamaged[] =
    "Графические настройки сохранены, а параметры запуска — нет: настройки Steam для этого логина "
    "повреждены и оставлены как есть. Запустите Steam и закройте его, чтобы он записал их заново, "
    "затем нажмите «Сохранить» ещё раз.";
// The copy of that file could not be made in `backupFolder`; `reason`, the system's text, is
// told when it is neither the folder's rights nor a file in the way (a full disk).
inline std::string LocalConfigBackupFailed(const std::string& backupFolder,
                                           const std::string& reason = {}) {
  return "Графические настройки сохранены, а параметры запуска — нет: не удалось создать "
         "резервную копию настроек Steam для этого логина" +
         (reason.empty() ? std::string(".") : ": " + reason) +
         " Проверьте, что в папку с бэкапами " + backupFolder +
         " можно записывать, и нажмите «Сохранить» ещё раз.";
}
// The file at `path` could not be written, for `why`; `reason` is the system's text.
inline std::string LocalConfigNotWritten(const std::string& path, platform::FileFailure why,
                                         const std::string& reason) {
  using platform::FileFailure;
  const std::string what =
      "Графические настройки сохранены, а параметры запуска — нет: не удалось записать файл " +
      path;
  switch (why) {
    case FileFailure::ReadOnly:
      return what + ". Снимите с него атрибут «Только чтение» и нажмите «Сохранить» ещё раз.";
    case FileFailure::AccessDenied:
      return what + ". Закройте Steam, затем запустите Kestrel от имени администратора и нажмите "
                    "«Сохранить» ещё раз.";
    case FileFailure::InUse:
      return what + ". Закройте Steam и нажмите «Сохранить» ещё раз.";
    default:
      return what + ": " + reason + " Закройте Steam и нажмите «Сохранить» ещё раз.";
  }
}

// The video settings were saved, the launch options were not: the chosen login's own could
// not be read (`reason`, the error's text).
inline std::string LaunchOptionsNotSaved(const std::string& reason) {
  return "Графические настройки сохранены, а параметры запуска — нет: их не удалось прочитать "
         "для этого логина. " + reason;
}

// Joined directly after the control's current hint.
inline constexpr char kResolutionHelpSuffix[] = ". Необходимо указать целое число.";
inline constexpr char kLaunchOptionsHelpSuffix[] = " Информацию о том, что можно вводить в эту строку смотрите в онлайновой справочной системе.";

}  // namespace kestrel::graphics::messages
