#pragma once
// How one line of a game config file becomes a row of the editor, or is skipped. Bytes pass
// unchanged: only blanks (32), tabs (9), double quotes, "/" and the word "echo" mean anything
// here. Every command line gives a row: the game runs one-word commands (aliases, `unbindall`),
// values with a single "/" (paths, addresses) and indented lines as well.
#include <optional>
#include <string>
#include <string_view>

namespace kestrel::configeditor {

struct ConfigEntry {
  std::string name;
  std::string value;
  bool operator==(const ConfigEntry&) const = default;
};

// What a line is to the editor.
enum class LineKind {
  Command,  // gives a row
  Blank,    // empty, or blanks and tabs only
  Comment,  // begins with "/" once the indent is passed
  Echo,     // its first word is "echo"
};

// Removes every occurrence of the one character `character` from `text`.
void RemoveAllChars(std::string& text, std::string_view character);

// The kind of a line, without building its row.
LineKind ClassifyConfigLine(std::string_view line);

// The row a line gives, or nothing when the line is skipped. Blanks and tabs before the first
// word are passed over; a line that is then empty, begins with "/" or whose first word is
// "echo" is skipped. Outside double quotes a tab separates words like a blank and a run of
// them counts as one blank; inside quotes they stay as they are. The name is the first word,
// whole ("=" and "/" included); the value is the rest, up to where "//" starts outside quotes,
// without the blanks around it. A line of one word gives that name and an empty value.
std::optional<ConfigEntry> ParseConfigLine(std::string_view line);

}  // namespace kestrel::configeditor
