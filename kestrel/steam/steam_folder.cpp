/*
 * Decides at start-up which Steam folder to use and which accounts the selector offers. A present
 * command-line switch replaces the registry read or the folder listing.
 */
#include "kestrel/steam/steam_folder.h"

#include <stdexcept>

#include "kestrel/steam/accounts.h"
#include "kestrel/steam/folder_names.h"
#include "kestrel/steam/install_path.h"
#include "kestrel/steam/messages.h"

namespace kestrel::steam {

std::string DetermineSteamFolder(const Switch& path, platform::Registry& registry) {
  if (path.present) return path.value.value_or(std::string());
  return ReadSteamInstallPath(registry);
}

std::vector<Account> AccountsToOffer(const Switch& login, platform::FileSystem& files,
                                         const std::string& steamFolder) {
  if (login.present) {
    if (login.value) {
      // Checked before any path is composed on the login; an accepted login becomes the only
      // account, with its second member left empty.
      if (!IsPlainFolderName(*login.value)) throw std::runtime_error(messages::LoginRefused(*login.value));
      return {Account{*login.value, {}}};
    }
    return {};
  }
  return ListAccounts(files, steamFolder);
}

}  // namespace kestrel::steam
