#pragma once
// The game's video settings: one 32-bit integer per setting, stored as a DWORD under the
// current user's settings key. The key is opened (and created when missing) on every call;
// nothing is cached, so what the game wrote in between is always what is read.
#include <cstdint>
#include <string_view>

#include "kestrel/platform/registry.h"

namespace kestrel::graphics {

inline constexpr std::string_view kSettingsKey = "Software\\Valve\\Source\\tf\\Settings";

// What a missing value reads as. No mapping table holds it, so a stored 99 counts as missing.
inline constexpr std::int32_t kMissingSetting = 99;

// The value, or kMissingSetting when it is missing or the key cannot be opened. A value of
// another registry type throws the registry layer's "Invalid data type for '<name>'".
std::int32_t ReadGameSetting(platform::Registry& registry, std::string_view name);

// Creates or replaces the value; a refused write, or a key that cannot be opened, throws
// "Failed to set data for '<name>'".
void WriteGameSetting(platform::Registry& registry, std::string_view name, std::int32_t value);

}  // namespace kestrel::graphics
