#include "kestrel/configeditor/line_parser.h"

#include <algorithm>
#include <cstring>

namespace kestrel::configeditor {
namespace {

constexpr char kBlank = ' ';
constexpr char kTab = '\t';

bool contains(std::string_view text, char c) {
  return !text.empty() && std::memchr(text.data(), c, text.size()) != nullptr;
}

// Each run of blanks reduced to one, in place.
void squeezeBlanks(std::string& text) {
  auto end = std::unique(text.begin(), text.end(),
                         [](char a, char b) { return a == kBlank && b == kBlank; });
  text.erase(end, text.end());
}

// Steps 6 to 8 on a line whose blanks are squeezed and whose tabs are gone.
std::optional<ConfigEntry> split(std::string_view line) {
  const std::size_t blank = line.find(kBlank);
  if (blank == std::string_view::npos || blank == 0) return std::nullopt;  // no name
  const std::string_view name = line.substr(0, blank);
  if (contains(name, '/')) return std::nullopt;
  std::string_view rest = line.substr(blank + 1);
  if (const std::size_t slash = rest.find('/'); slash != std::string_view::npos) {
    // What stands before the "/" is normally the blank of a trailing comment; it goes too.
    rest = rest.substr(0, slash < 2 ? 0 : slash - 1);
  }
  return ConfigEntry{std::string(name), std::string(rest)};
}

}  // namespace

void RemoveAllChars(std::string& text, std::string_view character) {
  if (character.empty()) return;
  text.erase(std::remove(text.begin(), text.end(), character.front()), text.end());
}

std::optional<ConfigEntry> ParseConfigLine(std::string_view line) {
  if (line.empty() || line.front() == '/') return std::nullopt;
  if (line.substr(0, 4) == "echo") return std::nullopt;
  // Most lines hold neither a run of blanks nor a tab and are cut where they lie.
  if (!contains(line, kTab) && line.find("  ") == std::string_view::npos) return split(line);
  std::string text(line);
  squeezeBlanks(text);
  // After the blanks: blanks that stood on both sides of a tab end up side by side and stay.
  RemoveAllChars(text, "\t");
  return split(text);
}

}  // namespace kestrel::configeditor
