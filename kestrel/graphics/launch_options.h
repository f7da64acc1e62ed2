#pragma once
// The options Steam starts the game with: one string value under Steam's key of the game
// (application 440) in the current user's registry. Opened, and created when missing, on
// every call.
#include <string>
#include <string_view>

#include "kestrel/platform/registry.h"

namespace kestrel::graphics {

inline constexpr std::string_view kLaunchOptionsKey = "Software\\Valve\\Steam\\Apps\\440";
inline constexpr std::string_view kLaunchOptionsValue = "LaunchOptions";

// The stored text, or empty when the value is missing or the key cannot be opened. A value
// of a non-string type throws "Invalid data type for 'LaunchOptions'".
std::string ReadLaunchOptions(platform::Registry& registry);

// Creates or replaces the value (an empty text is stored as an empty string); a refused
// write, or a key that cannot be opened, throws "Failed to set data for 'LaunchOptions'".
void WriteLaunchOptions(platform::Registry& registry, std::string_view text);

}  // namespace kestrel::graphics
