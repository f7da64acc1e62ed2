#pragma once
#include <string>

#include "kestrel/platform/registry.h"

namespace kestrel::steam {

// What ReadSteamInstallPath gives when Steam's key does not exist.
inline constexpr const char* kNotInstalled = "NOTINSTALLED";

// The registry Steam folder: "InstallPath" of HKEY_LOCAL_MACHINE "Software\Valve\Steam" with
// one backslash appended. Without that value, the current user's "SteamPath" of the same key
// (today's client writes it; its forward slashes become backslashes, and it gets a backslash at
// the end when it has none); without both, "\" when the machine's key exists, kNotInstalled
// when it does not. Read-only; read afresh on every call. A value of another type than a
// string throws.
std::string ReadSteamInstallPath(platform::Registry& registry);

}  // namespace kestrel::steam
