/*
 * Converts a config file's lines between stored bytes and the editor's UTF-8 text: decoding drops
 * a leading byte-order mark and picks one encoding for the whole file, and encoding undoes both.
 */
#include "kestrel/configeditor/config_text.h"

#include <utility>

#include "kestrel/ui/cp1251.h"
#include "kestrel/ui/utf8.h"

namespace kestrel::configeditor {

ConfigText DecodeConfigLines(std::vector<std::string> lines) {
  ConfigText text;
  if (!lines.empty() && lines.front().starts_with(kByteOrderMark)) {
    lines.front().erase(0, kByteOrderMark.size());
    text.encoding.byteOrderMark = true;
  }
  // One line that is not well-formed UTF-8 makes the whole file Windows-1251, so its non-ASCII
  // lines that were valid UTF-8 are converted too.
  bool utf8 = true;
  for (const std::string& line : lines) {
    if (!ui::utf8::isValid(line)) {
      utf8 = false;
      break;
    }
  }
  if (!utf8) {
    text.encoding.text = TextEncoding::Windows1251;
    for (std::string& line : lines) {
      if (!ui::utf8::isAscii(line)) line = ui::cp1251::toUtf8(line);
    }
  }
  text.lines = std::move(lines);
  return text;
}

std::optional<std::vector<std::string>> EncodeConfigLines(std::vector<std::string> lines,
                                                          FileEncoding encoding) {
  if (encoding.text == TextEncoding::Windows1251) {
    for (std::string& line : lines) {
      if (ui::utf8::isAscii(line)) continue;
      auto bytes = ui::cp1251::fromUtf8(line);
      if (!bytes) return std::nullopt;
      line = std::move(*bytes);
    }
  }
  if (encoding.byteOrderMark) {
    // With no lines, the mark still needs one to sit on.
    if (lines.empty()) lines.emplace_back();
    lines.front().insert(0, kByteOrderMark);
  }
  return lines;
}

}  // namespace kestrel::configeditor
