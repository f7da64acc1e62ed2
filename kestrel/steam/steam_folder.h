#pragma once
// Start-up discovery: where Steam is and which accounts the selector offers.
#include <string>
#include <vector>

#include "kestrel/platform/files.h"
#include "kestrel/platform/registry.h"
#include "kestrel/steam/accounts.h"
#include "kestrel/steam/command_line.h"

namespace kestrel::steam {

// A Steam folder that names no usable installation ("NOTINSTALLED", the empty folder of a bare
// "-path", a folder that does not exist) is not refused here: IsTodaysLayout (installation.h)
// takes it for the layout of before 2013, whose paths are composed on it and name nothing.

// The "path" switch wins when present (its value verbatim, or empty without one) and the
// registry is then not read; otherwise the registry Steam folder.
std::string DetermineSteamFolder(const Switch& path, platform::Registry& registry);

// The "login" switch wins when present (its value as the only account, or none without one)
// and nothing is listed; otherwise the accounts of the installation (ListAccounts). A value
// that is not a plain folder name ("..\x", "a\b", "C:") is refused with an error: paths are
// composed on the account.
std::vector<Account> AccountsToOffer(const Switch& login, platform::FileSystem& files,
                                         const std::string& steamFolder);

}  // namespace kestrel::steam
