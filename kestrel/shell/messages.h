#pragma once
// The texts of the main window's dialogs, its status bar, the Steam installation group and
// the about box.
#include <string>
#include <string_view>

namespace kestrel::shell::messages {

// Start-up, the status bar and the close question.
inline constexpr char kSteamEnded[] = "Процесс Steam был успешно завершён!";
inline constexpr char kAllWorking[] = "Все системы работают в штатном режиме.";
inline constexpr char kCloseQuestion[] = "Закрыть Kestrel? Все несохранённые изменения будут потеряны!";

// The check of the Steam folder's characters.
inline constexpr char kPathPassed[] = "Не обнаружено non-ASCII символов.";
inline constexpr char kInstallPassed[] =
    "Steam установлен верно: логин и путь к каталогу (папке) Steam не содержат запрещённых символов: букв национальных алфавитов (русских, немецких, французских и т.д.) и символов Юникода.";
inline constexpr char kPathFailed[] = "Обнаружены запрещённые символы!";
inline constexpr char kInstallFailed[] =
    "Внимание! В пути к Steam обнаружены недопустимые символы: русские, немецкие и т.д. буквы, либо символы Юникода. Steam и TF2 будут работать с ошибками. Переустановите Steam в папку, путь до которой будет содержать только латинские буквы.";

// The about box: the maker, the author, the thanks.
inline constexpr char kTeam[] = "Tarnwell Team";
inline constexpr char kAuthor[] = "Автор: Tarnwell Team";
inline constexpr char kContributors[] =
    "Благодарности: всем тестерам и участникам, которые помогали в работе над программой, за их "
    "советы, найденные ошибки и новые идеи.";
// What the program was built on (`cpu`) and with, and when (`date` as 18.12.2026): a few
// short words, for the narrow column beside the logo.
inline std::string BuiltOn(std::string_view cpu, std::string_view compiler, std::string_view date,
                           std::string_view time) {
  return "Собрано на " + std::string(cpu) + ", " + std::string(compiler) + ", " +
         std::string(date) + " " + std::string(time) + ".";
}

}  // namespace kestrel::shell::messages
