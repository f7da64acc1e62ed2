#include "kestrel/steam/steam_folder.h"

#include <stdexcept>

#include "kestrel/steam/accounts.h"
#include "kestrel/steam/folder_names.h"
#include "kestrel/steam/install_path.h"

namespace kestrel::steam {

std::string DetermineSteamFolder(const Switch& path, platform::Registry& registry) {
  if (path.present) return path.value.value_or(std::string());
  return ReadSteamInstallPath(registry);
}

std::string LoginRefusedText(const std::string& login) {
  return "Логин «" + login + "», указанный после -login, не годится: логин Steam служит именем "
         "папки, и в нём не может быть символов \\ / : * ? \" < > |, двух точек подряд, пробела "
         "или точки в конце. Запустите Kestrel с верным логином, например: -login myname.";
}

std::vector<Account> AccountsToOffer(const Switch& login, platform::FileSystem& files,
                                         const std::string& steamFolder) {
  if (login.present) {
    if (login.value) {
      if (!IsPlainFolderName(*login.value)) throw std::runtime_error(LoginRefusedText(*login.value));
      return {Account{*login.value, {}}};
    }
    return {};
  }
  return ListAccounts(files, steamFolder);
}

}  // namespace kestrel::steam
