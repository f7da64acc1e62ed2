/*
 * Tests the UTF-8 helpers: isValid against the boundary code points of each length and each kind
 * of malformed sequence, round trips through append and next, and isAscii.
 */
#include "kestrel/ui/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrel::ui::utf8 {
namespace {

using namespace std::string_literals;

// One input, whether isValid must accept it, and a label that names the row when it fails.
struct ValidityCase {
  const char* what;
  std::string text;
  bool valid;
};

// The edges of each sequence length, and every way a sequence can be malformed.
const ValidityCase kValidity[] = {
    {"empty", "", true},
    {"ASCII, NUL and DEL included", "bind w \"+forward\"\0\x7F"s, true},
    {"Cyrillic", "say \"Всем привет!\"", true},
    {"U+0080, the smallest of two bytes", "\xC2\x80", true},
    {"U+07FF, the largest of two bytes", "\xDF\xBF", true},
    {"U+0800, the smallest of three bytes", "\xE0\xA0\x80", true},
    {"U+D7FF, just below the surrogates", "\xED\x9F\xBF", true},
    {"U+E000, just above the surrogates", "\xEE\x80\x80", true},
    {"U+FEFF inside the text", "a\xEF\xBB\xBF" "b", true},
    {"U+FFFF", "\xEF\xBF\xBF", true},
    {"U+10000, the smallest of four bytes", "\xF0\x90\x80\x80", true},
    {"U+10FFFF, the largest", "\xF4\x8F\xBF\xBF", true},
    {"overlong \"/\" in two bytes", "\xC0\xAF", false},
    {"overlong U+007F in two bytes", "\xC1\xBF", false},
    {"overlong \"/\" in three bytes", "\xE0\x80\xAF", false},
    {"overlong U+07FF in three bytes", "\xE0\x9F\xBF", false},
    {"overlong U+FFFF in four bytes", "\xF0\x8F\xBF\xBF", false},
    {"the first surrogate", "\xED\xA0\x80", false},
    {"the last surrogate", "\xED\xBF\xBF", false},
    {"a surrogate pair in six bytes", "\xED\xA0\xBD\xED\xB8\x80", false},
    {"U+110000, past the last", "\xF4\x90\x80\x80", false},
    {"lead byte 0xF5", "\xF5\x80\x80\x80", false},
    {"lead bytes 0xFE and 0xFF", "\xFE\xFF", false},
    {"a continuation byte alone", "a\x80" "b", false},
    {"cut short at the end", "say \xD0", false},
    {"cut short before ASCII", "\xE2\x82" "a", false},
    {"a Windows-1251 word", "\xCF\xF0\xE8\xE2\xE5\xF2", false},
    {"valid only in part", "Привет \xC0", false},
};

// Each row is checked on its own, and the streamed label names any row that fails.
TEST(Utf8, ValidIsWellFormedByTheStandardsRules) {
  for (const ValidityCase& c : kValidity) EXPECT_EQ(isValid(c.text), c.valid) << c.what;
}

// Each code point is encoded with append; next must decode exactly it and move i past every byte
// written, for lengths one to four.
TEST(Utf8, EveryCharacterDecodesAndEncodesBackToItsBytes) {
  for (char32_t c : {U'\0', U'A', char32_t{0x80}, U'Я', U'€', char32_t{0xFFFD}, U'😀',
                     char32_t{0x10FFFF}}) {
    std::string bytes;
    append(bytes, c);
    std::size_t i = 0;
    EXPECT_EQ(next(bytes, i), c) << std::hex << static_cast<unsigned>(c);
    EXPECT_EQ(i, bytes.size());
  }
  // A malformed sequence is passed by its first byte only, so what follows is read again.
  const std::string broken = "\xE2\x82" "a";
  std::size_t i = 0;
  EXPECT_EQ(next(broken, i), std::nullopt);
  EXPECT_EQ(i, 1u);
}

// True on empty input and whenever every byte is below 0x80, DEL included; false once any byte is
// 0x80 or above, as in UTF-8 Cyrillic.
TEST(Utf8, AsciiIsEveryByteBelow0x80) {
  EXPECT_TRUE(isAscii(""));
  EXPECT_TRUE(isAscii("bind \"MOUSE4\" \"+voicerecord\"\x7F"));
  EXPECT_FALSE(isAscii("say Привет"));
  EXPECT_FALSE(isAscii("\x80"));
}

}  // namespace
}  // namespace kestrel::ui::utf8
