#include "kestrel/steam/install_path.h"

#include <algorithm>
#include <optional>

#include "kestrel/steam/messages.h"

namespace kestrel::steam {
namespace {
constexpr const char* kSteamKey = "Software\\Valve\\Steam";
constexpr const char* kInstallPathValue = "InstallPath";
constexpr const char* kSteamPathValue = "SteamPath";

// The current user's "SteamPath", which today's client keeps with forward slashes, as a folder
// ending in a backslash; nothing when it is missing or empty.
std::optional<std::string> currentUserSteamPath(platform::Registry& registry) {
  using platform::RegistryRoot;
  if (!registry.keyExists(RegistryRoot::CurrentUser, kSteamKey)) return std::nullopt;
  auto key = registry.openReadOnly(RegistryRoot::CurrentUser, kSteamKey);
  if (!key || !key->valueExists(kSteamPathValue)) return std::nullopt;
  std::string path = key->readString(kSteamPathValue);
  if (path.empty()) return std::nullopt;
  std::replace(path.begin(), path.end(), '/', '\\');
  if (path.back() != '\\') path += '\\';
  return path;
}
}  // namespace

std::string ReadSteamInstallPath(platform::Registry& registry) {
  using platform::RegistryRoot;
  std::unique_ptr<platform::RegistryKey> key;
  if (registry.keyExists(RegistryRoot::LocalMachine, kSteamKey)) {
    key = registry.openReadOnly(RegistryRoot::LocalMachine, kSteamKey);
    if (key && key->valueExists(kInstallPathValue)) return key->readString(kInstallPathValue) + "\\";
  }
  if (auto steamPath = currentUserSteamPath(registry)) return *steamPath;
  // A key without the value reads as an empty value; no key (or one that vanished between the
  // two calls) is as good as not installed.
  return key ? "\\" : kNotInstalled;
}

bool IsUsableSteamFolder(std::string_view folder) {
  auto isSlash = [](char c) { return c == '\\' || c == '/'; };
  auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (folder.size() >= 3 && isLetter(folder[0]) && folder[1] == ':' && isSlash(folder[2]))
    return true;
  // "\\server\share\": a server's name must follow the two slashes.
  return folder.size() >= 3 && isSlash(folder[0]) && isSlash(folder[1]) && !isSlash(folder[2]);
}

std::optional<std::string> UsableSteamFolder(platform::Registry& registry) {
  std::string folder = ReadSteamInstallPath(registry);
  if (!IsUsableSteamFolder(folder)) return std::nullopt;
  return folder;
}

std::optional<std::string> SteamFolderToActOn(platform::Registry& registry, ui::Dialogs& dialogs) {
  auto folder = UsableSteamFolder(registry);
  if (!folder) ui::tell(dialogs, ui::MessageKind::Warning, messages::kSteamNotFound);
  return folder;
}

}  // namespace kestrel::steam
