#pragma once
// How a config file's bytes become the editor's text (UTF-8) and back. A file whose bytes are
// all well-formed UTF-8 (an ASCII file among them) is UTF-8, as today's game reads it; any other
// is Windows-1251 as a whole, as configs were once written. Both conversions give back every
// byte they were given, so a line nobody edited is written as it was read. A byte-order mark
// at the start is not text: it is taken off for reading and put back for writing, and never
// added to a file that had none.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel::configeditor {

enum class TextEncoding { Utf8, Windows1251 };

struct FileEncoding {
  TextEncoding text = TextEncoding::Utf8;
  bool byteOrderMark = false;
  bool operator==(const FileEncoding&) const = default;
};

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A file's lines as text, and the encoding they were in.
struct ConfigText {
  FileEncoding encoding;
  std::vector<std::string> lines;
};

// The lines of a file as read (bytes, without their line ends) as text.
ConfigText DecodeConfigLines(std::vector<std::string> lines);

// The lines of text in `encoding`, the mark in front of the first line when the encoding has
// one. Nothing when a line holds a character the encoding lacks.
std::optional<std::vector<std::string>> EncodeConfigLines(std::vector<std::string> lines,
                                                          FileEncoding encoding);

}  // namespace kestrel::configeditor
