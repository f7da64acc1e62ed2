/*
 * Converts between Windows-1251 bytes and Unicode. ASCII maps to itself, 0xC0 to 0xFF map linearly
 * from U+0410, and 0x80 to 0xBF go through a 64-entry table. fromCodePoint inverts the same three
 * cases, and the UTF-8 functions apply these per byte or per decoded code point.
 */
#include "kestrel/ui/cp1251.h"

#include <array>
#include <cstdint>

#include "kestrel/ui/utf8.h"

namespace kestrel::ui::cp1251 {
namespace {

// Characters of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr std::array<char16_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

}  // namespace

char32_t toCodePoint(unsigned char byte) {
  if (byte < 0x80) return byte;
  // Example: 0xC5 gives 0x0410 + 5 = U+0415.
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
  return kHighHalf[byte - 0x80];
}

std::optional<unsigned char> fromCodePoint(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  // Inverse of the linear run: U+0415 gives 0xC0 + 5 = 0xC5.
  if (c >= 0x0410 && c <= 0x044F) return static_cast<unsigned char>(0xC0 + (c - 0x0410));
  // Linear search of the 64 entries. Because toCodePoint reads the same table, a byte from 0x80 to
  // 0xBF maps back to the byte it came from, as long as the table holds no duplicates.
  for (std::size_t k = 0; k < kHighHalf.size(); ++k) {
    if (kHighHalf[k] == c) return static_cast<unsigned char>(0x80 + k);
  }
  return std::nullopt;
}

std::string toUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char b : bytes) utf8::append(out, toCodePoint(static_cast<unsigned char>(b)));
  return out;
}

std::optional<std::string> fromUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // Invalid UTF-8 and a character missing from the code page both end the conversion with
    // nothing, never a partial string.
    const auto c = utf8::next(text, i);
    const auto b = c ? fromCodePoint(*c) : std::nullopt;
    if (!b) return std::nullopt;
    out += static_cast<char>(*b);
  }
  return out;
}

std::optional<char32_t> firstMissing(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = utf8::next(text, i);
    // Invalid UTF-8 is reported as U+FFFD rather than as nothing, because nothing means every
    // character can be encoded.
    if (!c) return U'\uFFFD';
    if (!fromCodePoint(*c)) return *c;
  }
  return std::nullopt;
}

}  // namespace kestrel::ui::cp1251
