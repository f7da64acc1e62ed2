// The hint lookup against a plain search: the input's first line is the text looked up, the
// rest is the hint file.
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "kestrel/configeditor/variable_hints.h"
#include "kestrel/platform/text_lines.h"

using kestrel::configeditor::FindVariableHint;

namespace {

// Tries every start position in turn; an empty text is found at position 0 of any line, even an
// empty one.
bool holds(const std::string& line, const std::string& text) {
  for (std::size_t at = 0; at + text.size() <= line.size(); ++at) {
    if (line.compare(at, text.size(), text) == 0) return true;
  }
  return false;
}

// The first line that holds the text wins: it returns what follows that line's first '=', which
// may be empty, or the whole line when it has no '='. For example, lines {"a", "sv_x=hint"} with
// text "sv_" give "hint".
std::optional<std::string> reference(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines) {
    if (!holds(line, text)) continue;
    for (std::size_t at = 0; at < line.size(); ++at) {
      if (line[at] == '=') return line.substr(at + 1);
    }
    return line;
  }
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find('\n');
  const std::string text = input.substr(0, cut);
  // An input without a newline is all lookup text, with an empty hint file.
  const std::vector<std::string> lines =
      kestrel::platform::splitLines(cut == std::string::npos ? std::string() : input.substr(cut + 1));
  FUZZ_REQUIRE(FindVariableHint(lines, text) == reference(lines, text));
  return 0;
}
