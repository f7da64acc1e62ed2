#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "kestrel/platform/registry.h"
#include "kestrel/ui/dialogs.h"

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

// Whether a registry Steam folder names a place to act in: a folder on a drive ("X:\...") or a
// network share ("\\server\..."). Not kNotInstalled, not the "\" of a key without a path, not
// an empty or a relative folder: paths composed on those would land in the working folder or
// at the root of the current drive.
bool IsUsableSteamFolder(std::string_view folder);

// The registry Steam folder (ReadSteamInstallPath) when it is usable, nothing otherwise. Every
// operation that acts on the registry Steam folder asks this first.
std::optional<std::string> UsableSteamFolder(platform::Registry& registry);

// UsableSteamFolder for an operation about to act: without a usable folder, shows
// messages::kSteamNotFound as a warning and gives nothing, and the operation stops.
std::optional<std::string> SteamFolderToActOn(platform::Registry& registry, ui::Dialogs& dialogs);

}  // namespace kestrel::steam
