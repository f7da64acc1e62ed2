#pragma once
// The texts of the Steam room that a player reads: the process guard's question, and what is
// said when a login, Steam or the game cannot be found.
#include <string>
#include <string_view>
#include <vector>

namespace kestrel::steam::messages {

// The process guard asks before it ends each running `exeName`.
inline std::string TerminateQuestion(std::string_view exeName) {
  return "Внимание! В памяти обнаружен активный процесс " + std::string(exeName) +
         "! Настоятельно рекомендуется завершить его работу во избежании серьёзных ошибок. "
         "Завершить работу этого процесса сейчас?";
}

// The login after -login cannot be a folder's name; start-up stops at it.
inline std::string LoginRefused(std::string_view login) {
  return "Логин «" + std::string(login) +
         "», указанный после -login, не может быть именем папки. Запустите Kestrel без -login и "
         "выберите логин в списке.";
}

// An operation on the folder the registry names for Steam found none.
inline constexpr char kSteamNotFound[] =
    "Не найдена папка Steam, поэтому файлы из неё не удалены. Запустите Steam (он запишет свою "
    "папку в реестр) и повторите попытку.";

// Before 2013 each login had a game folder of its own; `login` cannot have one: it is spelt
// as one of Steam's own folders (`steamsOwnFolder`), or it is no folder name at all.
inline std::string NoOwnGameFolder(std::string_view login, bool steamsOwnFolder) {
  return "У логина «" + std::string(login) + "» нет своей папки игры: " +
         (steamsOwnFolder ? "так называется служебная папка Steam"
                          : "такое имя не может быть именем папки") +
         ". Выберите в списке другой логин.";
}

// Today's Steam: none of `libraries` (each ending in a backslash) holds the game.
inline std::string GameNotFound(const std::vector<std::string>& libraries) {
  std::string looked;
  for (const std::string& library : libraries) looked += (looked.empty() ? "" : ", ") + library;
  return "Игра Team Fortress 2 не найдена. Установите её в Steam (или проверьте в Steam "
         "целостность её файлов) и повторите попытку.\nKestrel искал её в библиотеках Steam: " +
         looked;
}

// Steam's list of logins gives `login` a number that is no player's account, so where Steam
// keeps its launch options is unknown.
inline std::string AccountNumberUnknown(std::string_view login) {
  return "Не удалось найти параметры запуска логина «" + std::string(login) +
         "»: в списке логинов Steam у него неверный номер. Войдите в Steam под этим логином, "
         "закройте Steam и выберите логин снова.";
}

}  // namespace kestrel::steam::messages
