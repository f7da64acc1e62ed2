#pragma once
// Looking up a variable's description in the lines of the hint file varlist.cv, whose lines
// read name "=" description.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel::configeditor {

inline constexpr char kHintFileName[] = "varlist.cv";

// The first line that holds `text` anywhere (bytes, letter case counts), after its first "="
// (the whole line when it has none); nothing when no line holds it.
std::optional<std::string> FindVariableHint(const std::vector<std::string>& lines,
                                            std::string_view text);

}  // namespace kestrel::configeditor
