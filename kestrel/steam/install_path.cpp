#include "kestrel/steam/install_path.h"

namespace kestrel::steam {
namespace {
constexpr const char* kSteamKey = "Software\\Valve\\Steam";
constexpr const char* kInstallPathValue = "InstallPath";
}  // namespace

std::string ReadSteamInstallPath(platform::Registry& registry) {
  using platform::RegistryRoot;
  if (!registry.keyExists(RegistryRoot::LocalMachine, kSteamKey)) return kNotInstalled;
  auto key = registry.openReadOnly(RegistryRoot::LocalMachine, kSteamKey);
  // The key vanished between the two calls: as good as not installed.
  if (!key) return kNotInstalled;
  return key->readString(kInstallPathValue) + "\\";
}

}  // namespace kestrel::steam
