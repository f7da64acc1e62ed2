#include "kestrel/configeditor/line_parser.h"

#include <algorithm>

namespace kestrel::configeditor {
namespace {

constexpr char kBlank = ' ';
constexpr char kTab = '\t';
constexpr char kQuote = '"';

bool isSpace(char c) { return c == kBlank || c == kTab; }

bool commentAt(std::string_view line, std::size_t i) {
  return line[i] == '/' && i + 1 < line.size() && line[i + 1] == '/';
}

std::size_t indentEnd(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && isSpace(line[i])) ++i;
  return i;
}

// Where the first word that starts at `begin` ends: at a blank, a tab or "//" outside quotes,
// or at the end of the line, without the blanks and tabs that end it there inside unclosed
// quotes. `quoted` says whether the end lies inside quotes.
std::size_t wordEnd(std::string_view line, std::size_t begin, bool& quoted) {
  std::size_t i = begin;
  for (; i < line.size(); ++i) {
    const char c = line[i];
    if (c == kQuote) {
      quoted = !quoted;
    } else if (!quoted && (isSpace(c) || commentAt(line, i))) {
      return i;
    }
  }
  while (i > begin && isSpace(line[i - 1])) --i;
  return i;
}

LineKind kindOf(std::string_view line, std::size_t begin, std::string_view firstWord) {
  if (begin == line.size()) return LineKind::Blank;
  if (line[begin] == '/') return LineKind::Comment;
  if (firstWord == "echo") return LineKind::Echo;
  return LineKind::Command;
}

// The value from `i` on: blanks and tabs outside quotes before it, between its words and at its
// end taken as one blank or dropped, the rest copied as it stands, up to "//" outside quotes.
std::string valueFrom(std::string_view line, std::size_t i, bool quoted) {
  std::string value;
  while (i < line.size() && isSpace(line[i])) ++i;
  value.reserve(line.size() - i);
  while (i < line.size()) {
    // A run up to the next character that means something, copied at once.
    std::size_t run = i;
    while (run < line.size() && line[run] != kQuote && line[run] != '/' &&
           (quoted || !isSpace(line[run])))
      ++run;
    value.append(line.data() + i, run - i);
    i = run;
    if (i == line.size()) break;
    const char c = line[i];
    if (c == kQuote) {
      quoted = !quoted;
      value += c;
      ++i;
    } else if (c == '/') {
      if (!quoted && commentAt(line, i)) break;
      value += c;
      ++i;
    } else {  // blanks and tabs outside quotes: one blank when a word follows
      std::size_t next = i;
      while (next < line.size() && isSpace(line[next])) ++next;
      if (next == line.size() || commentAt(line, next)) break;
      value += kBlank;
      i = next;
    }
  }
  // The end of a line inside unclosed quotes: its blanks and tabs go as well.
  const auto kept = std::find_if(value.rbegin(), value.rend(), [](char c) { return !isSpace(c); });
  value.erase(kept.base(), value.end());
  return value;
}

}  // namespace

void RemoveAllChars(std::string& text, std::string_view character) {
  if (character.empty()) return;
  text.erase(std::remove(text.begin(), text.end(), character.front()), text.end());
}

LineKind ClassifyConfigLine(std::string_view line) {
  const std::size_t begin = indentEnd(line);
  bool quoted = false;
  const std::size_t end = wordEnd(line, begin, quoted);
  return kindOf(line, begin, line.substr(begin, end - begin));
}

std::optional<ConfigEntry> ParseConfigLine(std::string_view line) {
  const std::size_t begin = indentEnd(line);
  bool quoted = false;
  const std::size_t end = wordEnd(line, begin, quoted);
  const std::string_view name = line.substr(begin, end - begin);
  if (kindOf(line, begin, name) != LineKind::Command) return std::nullopt;
  return ConfigEntry{std::string(name), valueFrom(line, end, quoted)};
}

}  // namespace kestrel::configeditor
