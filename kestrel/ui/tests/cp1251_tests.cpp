/*
 * Tests the Windows-1251 converter: single bytes to code points and back, whole strings to and
 * from UTF-8, and refusal of text the code page cannot hold, with firstMissing naming the
 * character that blocks it.
 */
#include "kestrel/ui/cp1251.h"

#include <gtest/gtest.h>

namespace kestrel::ui::cp1251 {
namespace {

// One byte and the code point expected for it, checked in both directions.
struct Known {
  unsigned char byte;
  char32_t character;
};

// A byte of each region of the code page, with the character Windows gives it.
constexpr Known kKnown[] = {
    {0x41, U'A'},    {0x7F, 0x7F},    {0x80, U'Ђ'},    {0x88, U'€'},    {0x96, U'–'},
    {0x98, 0x0098},  {0x99, U'™'},    {0xA0, 0x00A0},  {0xA8, U'Ё'},    {0xB8, U'ё'},
    {0xB9, U'№'},    {0xC0, U'А'},    {0xDF, U'Я'},    {0xE0, U'а'},    {0xFF, U'я'},
};

TEST(Cp1251, KnownBytesDecodeToTheirCharactersAndBack) {
  for (const Known& k : kKnown) {
    EXPECT_EQ(toCodePoint(k.byte), k.character) << std::hex << int(k.byte);
    EXPECT_EQ(fromCodePoint(k.character), k.byte) << std::hex << int(k.byte);
  }
}

// All 256 byte values in one string, so every byte, printable or not, must come back unchanged,
// and none is reported missing.
TEST(Cp1251, EveryByteSurvivesATripThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(fromUtf8(toUtf8(all)), all);
  EXPECT_EQ(firstMissing(toUtf8(all)), std::nullopt);
}

TEST(Cp1251, RussianTextConvertsBothWays) {
  const std::string bytes = "\xCF\xF0\xE8\xE2\xE5\xF2 \xB8\xEB\xEA\xE0";  // "Привет ёлка"
  EXPECT_EQ(toUtf8(bytes), "Привет ёлка");
  EXPECT_EQ(fromUtf8("Привет ёлка"), bytes);
}

// fromUtf8 yields nullopt instead of substituting anything. For malformed UTF-8 (cut short,
// overlong, a surrogate) firstMissing reports U+FFFD, not a real character, and a literal '?'
// still converts, so a refusal never passes as a question mark.
TEST(Cp1251, TextWithACharacterOutsideTheCodePageIsNeverReplacedButRefused) {
  struct Case {
    const char* what;
    std::string text;
    char32_t missing;
  };
  const Case cases[] = {
      {"Chinese", "a中b", U'中'},
      {"Greek among Cyrillic", "Привет, α", U'α'},
      {"an emoji", "gg 😀", U'😀'},
      {"a question mark after the missing one", "α?", U'α'},
      {"cut short", "a\xD0", 0xFFFD},
      {"overlong \"/\"", "\xC0\xAF" "x", 0xFFFD},
      {"a surrogate", "\xED\xA0\x80", 0xFFFD},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fromUtf8(c.text), std::nullopt) << c.what;
    EXPECT_EQ(firstMissing(c.text), c.missing) << c.what;
  }
  EXPECT_EQ(fromCodePoint(U'中'), std::nullopt);
  EXPECT_EQ(fromUtf8("?"), "?");
  EXPECT_EQ(fromUtf8(""), "");
}

}  // namespace
}  // namespace kestrel::ui::cp1251
