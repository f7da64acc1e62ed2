#pragma once
// Windows compares registry and file names without regard to letter case. The in-memory
// platform folds names for comparison: ASCII letters and the Cyrillic alphabet of UTF-8.
#include <string>
#include <string_view>

namespace kestrel::platform {

std::string foldName(std::string_view name);
bool sameName(std::string_view a, std::string_view b);

// A file name against a listing mask with '*' and '?', letter case ignored. As on Windows, a
// mask ending in ".*" also takes a name without a dot: "*.*" stands for every name.
bool matchesMask(std::string_view name, std::string_view mask);

}  // namespace kestrel::platform
