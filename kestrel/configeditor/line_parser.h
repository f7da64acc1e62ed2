#pragma once
// How one line of a game config file becomes a row of the editor, or is skipped. Bytes pass
// unchanged: only blanks (32), tabs (9), "/" and the word "echo" mean anything here.
#include <optional>
#include <string>
#include <string_view>

namespace kestrel::configeditor {

struct ConfigEntry {
  std::string name;
  std::string value;
  bool operator==(const ConfigEntry&) const = default;
};

// Removes every occurrence of the one character `character` from `text`.
void RemoveAllChars(std::string& text, std::string_view character);

// The row a line gives, or nothing when the line is skipped. In this order: an empty line, a
// line starting with "/" and one starting with "echo" are skipped; runs of blanks become one
// blank; tabs are removed; the line is cut at its first blank into name and rest; a name that
// is empty or holds "/" is skipped; the value is the rest, cut before a "/" together with the
// one character in front of it.
std::optional<ConfigEntry> ParseConfigLine(std::string_view line);

}  // namespace kestrel::configeditor
