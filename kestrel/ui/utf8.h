#pragma once
// UTF-8 as the standard defines it: the text inside the program, and the encoding today's game
// reads its configs in. A sequence cut short, an overlong form, a surrogate (U+D800 to U+DFFF)
// or a value past U+10FFFF is not UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace kestrel::ui::utf8 {

// The character that starts at `i`, with `i` moved past it; nothing for a sequence that is
// not UTF-8, with `i` moved past its first byte only.
std::optional<char32_t> next(std::string_view text, std::size_t& i);
void append(std::string& out, char32_t character);
// Whether every byte of the text belongs to a well-formed character.
bool isValid(std::string_view text);
// Whether the text is plain ASCII (every byte below 0x80).
bool isAscii(std::string_view text);

}  // namespace kestrel::ui::utf8
