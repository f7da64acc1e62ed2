#pragma once
#include <string>
#include <vector>

#include "kestrel/platform/files.h"

namespace kestrel::steam {

// The account folder names under "<steamFolder>steamapps\", in listing order (not sorted):
// plain folders only (attributes exactly "directory") and none of Steam's own folders.
// Empty when the listing cannot be started.
std::vector<std::string> ListAccountFolders(platform::FileSystem& files,
                                            const std::string& steamFolder);

struct Account {
  std::string login;    // what every operation uses
  std::string persona;  // today's Steam's display name of the account; may be empty
  // What the account selector shows: "login (persona)", or the login alone.
  std::string shown() const { return persona.empty() ? login : login + " (" + persona + ")"; }
  bool operator==(const Account&) const = default;
};

// The accounts of an installation. On the layout of before 2013, its account folders. On
// today's, the logins of config\loginusers.vdf in file order, then the account folders that
// hold a "team fortress 2" folder (a game moved over from the old layout) under another name.
std::vector<Account> ListAccounts(platform::FileSystem& files, const std::string& steamFolder);

}  // namespace kestrel::steam
