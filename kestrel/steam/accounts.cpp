#include "kestrel/steam/accounts.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kestrel::steam {
namespace {
// Folders under steamapps that are Steam's own, not accounts; compared with letter case.
constexpr std::array<std::string_view, 5> kNotAccounts = {".", "..", "common", "SourceMods",
                                                          "media"};

bool isAccountFolder(const platform::DirectoryEntry& entry) {
  return entry.attributes == platform::attributes::Directory &&
         std::find(kNotAccounts.begin(), kNotAccounts.end(), entry.name) == kNotAccounts.end();
}
}  // namespace

std::vector<std::string> ListAccountFolders(platform::FileSystem& files,
                                            const std::string& steamFolder) {
  std::vector<std::string> accounts;
  const auto entries = files.list(steamFolder + "steamapps\\*.*");
  if (!entries) return accounts;
  for (const auto& entry : *entries) {
    if (isAccountFolder(entry)) accounts.push_back(entry.name);
  }
  return accounts;
}

}  // namespace kestrel::steam
