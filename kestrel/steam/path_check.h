#pragma once
#include <string_view>

namespace kestrel::steam {

// True when the path holds only blanks, colons, backslashes and Latin letters (either case);
// an empty path passes. Steam and the game misbehave under any other character.
bool CheckSteamPathChars(std::string_view path);

}  // namespace kestrel::steam
