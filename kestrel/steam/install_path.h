#pragma once
#include <string>

#include "kestrel/platform/registry.h"

namespace kestrel::steam {

// What ReadSteamInstallPath gives when Steam's key does not exist.
inline constexpr const char* kNotInstalled = "NOTINSTALLED";

// The registry Steam folder: "InstallPath" of HKEY_LOCAL_MACHINE "Software\Valve\Steam" with
// one backslash appended (a missing value gives "\"), or kNotInstalled when the key is missing.
// Read-only; read afresh on every call. A value of another type than a string throws.
std::string ReadSteamInstallPath(platform::Registry& registry);

}  // namespace kestrel::steam
