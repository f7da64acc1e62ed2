#pragma once
// Windows-1251, the code page of the program's own data files and of older configs. Text is
// decoded to be shown and encoded back from what the user typed. Every one of the 256 byte
// values decodes to a character of its own and encodes back to itself, so bytes that the user
// did not touch survive a trip through the screen (0x98, which the code page leaves undefined,
// stands for U+0098 as on Windows).
#include <optional>
#include <string>
#include <string_view>

namespace kestrel::ui::cp1251 {

char32_t toCodePoint(unsigned char byte);
// The byte of a character, or nothing when the code page has no such character.
std::optional<unsigned char> fromCodePoint(char32_t codePoint);

// Bytes of the code page to UTF-8.
std::string toUtf8(std::string_view bytes);
// UTF-8 to bytes of the code page; nothing when the text holds a character the code page
// lacks or is not UTF-8: a character is never replaced by another.
std::optional<std::string> fromUtf8(std::string_view utf8);
// The first character of UTF-8 text that the code page lacks (U+FFFD for a byte that is not
// UTF-8); nothing when the code page holds them all.
std::optional<char32_t> firstMissing(std::string_view utf8);

}  // namespace kestrel::ui::cp1251
