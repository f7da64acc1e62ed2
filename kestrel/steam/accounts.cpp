/*
 * Finds an installation's accounts from two sources: folder names under steamapps, and on today's
 * layout the logins of loginusers.vdf. ListAccounts puts the file's logins first. It then adds a
 * folder only when it passes the stricter checks for that layout, so names that differ only in
 * letter case appear once.
 */
#include "kestrel/steam/accounts.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "kestrel/steam/ascii.h"
#include "kestrel/steam/folder_names.h"
#include "kestrel/steam/installation.h"

namespace kestrel::steam {
namespace {
// Folders under steamapps that are Steam's own, not accounts (today's client keeps its
// downloads, caches and tools there too); compared with letter case.
constexpr std::array<std::string_view, 12> kNotAccounts = {
    ".",        "..",          "common", "SourceMods", "media",     "downloading",
    "shadercache", "temp",     "workshop", "sourcemods", "compatdata", "music"};

// The attributes must equal Directory exactly, so a hidden or read-only folder is skipped. The
// name comparison is case-sensitive, so a name such as COMMON passes this check.
bool isAccountFolder(const platform::DirectoryEntry& entry) {
  return entry.attributes == platform::attributes::Directory &&
         std::find(kNotAccounts.begin(), kNotAccounts.end(), entry.name) == kNotAccounts.end();
}
}  // namespace

std::vector<std::string> ListAccountFolders(platform::FileSystem& files,
                                            const std::string& steamFolder) {
  std::vector<std::string> accounts;
  // The wildcard also lists . and .., which kNotAccounts removes. A listing that cannot start
  // gives no value, and the result is empty.
  const auto entries = files.list(steamFolder + "steamapps\\*.*");
  if (!entries) return accounts;
  for (const auto& entry : *entries) {
    if (isAccountFolder(entry)) accounts.push_back(entry.name);
  }
  return accounts;
}

std::vector<Account> ListAccounts(platform::FileSystem& files, const std::string& steamFolder) {
  std::vector<Account> accounts;
  const bool today = IsTodaysLayout(files, steamFolder);
  if (today) {
    for (LoginUser& user : ReadLoginUsers(files, steamFolder)) {
      accounts.push_back({std::move(user.login), std::move(user.persona)});
    }
  }
  for (std::string& folder : ListAccountFolders(files, steamFolder)) {
    // On today's layout, a folder must be a possible account name, hold a team fortress 2 folder
    // and repeat no login from the file. With login Alice in the file, the folder alice is
    // skipped.
    if (today) {
      // Today's client keeps more folders of its own there, in any letter case.
      if (!CanNameAccountFolder(folder)) continue;
      if (!files.directoryExists(steamFolder + "steamapps\\" + folder + "\\team fortress 2")) continue;
      const std::string upper = AsciiUpper(folder);
      if (std::any_of(accounts.begin(), accounts.end(),
                      [&](const Account& a) { return AsciiUpper(a.login) == upper; }))
        continue;
    }
    // Folder accounts carry no persona, so shown() gives the bare login.
    accounts.push_back({std::move(folder), {}});
  }
  return accounts;
}

}  // namespace kestrel::steam
