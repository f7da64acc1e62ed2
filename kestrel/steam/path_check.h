#pragma once
#include <string_view>

namespace kestrel::steam {

// False when the path holds a character outside ASCII (a letter of another alphabet, any other
// Unicode character), which Steam and the game mishandle; every ASCII character passes: digits,
// dots, hyphens, underscores, brackets, blanks. An empty path passes.
bool CheckSteamPathChars(std::string_view path);

}  // namespace kestrel::steam
