/*
 * Decodes and encodes UTF-8 one character at a time. next reads the character at an index and
 * moves the index on. append writes a code point's bytes. isValid walks a whole text with next and
 * steps over ASCII bytes itself.
 */
#include "kestrel/ui/utf8.h"

namespace kestrel::ui::utf8 {

// Precondition: i < s.size(), since the lead byte is read without a bounds check.
std::optional<char32_t> next(std::string_view s, std::size_t& i) {
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = at(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  // The lead byte's top bits give the count of continuation bytes: 0xC3 starts with 110, so one
  // byte follows.
  const std::size_t extra = (lead & 0xE0) == 0xC0   ? 1
                            : (lead & 0xF0) == 0xE0 ? 2
                            : (lead & 0xF8) == 0xF0 ? 3
                                                    : 0;  // a continuation byte or 0xF8..0xFF
  // The least value each sequence length may carry; anything smaller is an overlong form.
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // The last continuation byte sits at i + extra, so that index must still be inside the text.
  if (extra == 0 || i + extra >= s.size()) {
    ++i;
    return std::nullopt;
  }
  // The mask drops the length bits: five payload bits are kept when extra is 1, three when it is
  // 3.
  char32_t c = lead & (0x3F >> extra);
  for (std::size_t k = 1; k <= extra; ++k) {
    if ((at(i + k) & 0xC0) != 0x80) {
      ++i;
      return std::nullopt;
    }
    // Example: C3 A9 starts at 0x03, then becomes (0x03 << 6) | 0x29 = 0xE9.
    c = (c << 6) | (at(i + k) & 0x3F);
  }
  if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return std::nullopt;
  }
  i += extra + 1;
  return c;
}

void append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool isValid(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    // ASCII runs are most of a config: passed over without decoding.
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    // On success next has already moved i past the whole character, so the loop resumes at the
    // following byte.
    if (!next(text, i)) return false;
  }
  return true;
}

bool isAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace kestrel::ui::utf8
