#pragma once
// Windows-1251, the code page of the game's text files. Files keep their bytes; text is decoded
// only to be shown and encoded back from what the user typed. Every one of the 256 byte values
// decodes to a character of its own and encodes back to itself, so bytes that the user did not
// touch survive a trip through the screen (0x98, which the code page leaves undefined, stands
// for U+0098 as on Windows).
#include <optional>
#include <string>
#include <string_view>

namespace kestrel::ui::cp1251 {

char32_t toCodePoint(unsigned char byte);
// The byte of a character, or nothing when the code page has no such character.
std::optional<unsigned char> fromCodePoint(char32_t codePoint);

// Bytes of the code page to UTF-8.
std::string toUtf8(std::string_view bytes);
// UTF-8 to bytes of the code page; a character the code page lacks, or a malformed sequence,
// becomes "?".
std::string fromUtf8(std::string_view utf8);

}  // namespace kestrel::ui::cp1251
