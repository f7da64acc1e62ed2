#pragma once
#include <string_view>

namespace kestrel::repair {

// True when the whole name matches the whole mask. "*" stands for any run of characters, none
// included; every other character stands for itself, the ASCII letters in either case and
// every other byte only as it is. "." is an ordinary character, so "*.*" wants a dot.
bool MatchesMask(std::string_view name, std::string_view mask);

}  // namespace kestrel::repair
