#pragma once
// The texts of the tab's dialogs.
#include <string>

namespace kestrel::graphics::messages {

inline constexpr char kSaveQuestion[] = "Сохранить сделанные Вами изменения?";
inline constexpr char kWidthRefused[] = "Внимание! Указан неверный размер разрешения по горизонтали! Значение не будет изменено.";
inline constexpr char kHeightRefused[] = "Внимание! Указан неверный размер разрешения по вертикали! Значение не будет изменено.";
inline constexpr char kSaved[] = "Изменения были успешно сохранены!";

inline constexpr char kMaxGraphicsQuestion[] = "Вы действительно хотите установить настройки графики TF2 на рекомендуемый максимум? Для этого потребуется мощный компютер!";
inline constexpr char kMaxGraphicsDone[] = "Готово. Не забудьте подкорректировать и сохранить изменения в настройках!";
inline constexpr char kMaxPerformanceQuestion[] = "Вы действительно хотите установить все настройки видео на минимальные? Это увеличит FPS, но ухудшит графику в игре.";
inline constexpr char kDirectX8Question[] = "Включить DirectX 8 режим рендера? Это значительно увеличит производительность игры.";

// Today's Steam keeps the launch options per account in localconfig.vdf.
inline constexpr char kSteamRunningLocalConfigLeft[] = "Параметры запуска сохранены только в реестре. Файл localconfig.vdf оставлен без изменений: Steam сейчас запущен и при выходе перезапишет этот файл. Закройте Steam и нажмите «Сохранить» ещё раз.";
inline std::string LocalConfigDamaged(const std::string& parseError) {
  return "Параметры запуска не записаны в файл localconfig.vdf: файл повреждён и оставлен без изменений. " + parseError;
}
inline std::string LocalConfigNotWritten(const std::string& path, const std::string& platformText) {
  return "Не удалось записать параметры запуска в файл " + path + ", файл оставлен без изменений: " + platformText;
}

// The video settings were saved, the launch options were not: the chosen account's own could
// not be read (`reason`, the error's text).
inline std::string LaunchOptionsNotSaved(const std::string& reason) {
  return "Графические настройки сохранены, а параметры запуска — нет: их не удалось прочитать для "
         "выбранного аккаунта, поэтому ни его файл localconfig.vdf, ни значение LaunchOptions в "
         "реестре не изменены. " + reason;
}

// Joined directly after the control's current hint.
inline constexpr char kResolutionHelpSuffix[] = ". Необходимо указать целое число.";
inline constexpr char kLaunchOptionsHelpSuffix[] = " Информацию о том, что можно вводить в эту строку смотрите в онлайновой справочной системе.";

}  // namespace kestrel::graphics::messages
