#include "kestrel/graphics/integer_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrel::graphics {
namespace {

struct Accepted {
  const char* text;
  std::int32_t value;
};

class TextToIntegerAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(TextToIntegerAccepts, GivesTheValue) {
  EXPECT_EQ(TextToInteger(GetParam().text), GetParam().value) << "'" << GetParam().text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TextToIntegerAccepts,
    ::testing::Values(
        // Decimal, leading blanks and sign
        Accepted{"0", 0}, Accepted{"1024", 1024}, Accepted{" 1024", 1024},
        Accepted{"   768", 768}, Accepted{"007", 7}, Accepted{"+640", 640},
        Accepted{"-5", -5}, Accepted{"  -5", -5}, Accepted{"-0", 0},
        Accepted{"2147483647", 2147483647}, Accepted{"-2147483648", -2147483647 - 1},
        // Hexadecimal after each prefix, digits of either case
        Accepted{"$400", 1024}, Accepted{"x400", 1024}, Accepted{"X400", 1024},
        Accepted{"0x400", 1024}, Accepted{"0X400", 1024}, Accepted{"$ff", 255},
        Accepted{"$FF", 255}, Accepted{"0xaBc", 0xABC}, Accepted{" $780", 1920},
        Accepted{"$0", 0}, Accepted{"0x7FFFFFFF", 2147483647},
        // A sign before a hexadecimal number
        Accepted{"-$10", -16}, Accepted{"+0x10", 16}, Accepted{"-0x80000000", -2147483647 - 1}));

class TextToIntegerRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(TextToIntegerRefuses, WithTheTextInTheMessage) {
  const std::string text = GetParam();
  try {
    TextToInteger(text);
    FAIL() << "accepted '" << text << "'";
  } catch (const InvalidInteger& e) {
    EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TextToIntegerRefuses,
    ::testing::Values(
        // Nothing to convert
        "", " ", "-", "+", "$", "x", "0x", "-$",
        // Trailing or inner blanks, other blanks than spaces
        "1024 ", "10 24", "- 5", "$ 10", "\t5", "5\n",
        // Characters of no number
        "abc", "12a", "1.5", "1e3", "0b1", "$-10", "0x-1", "--5", "+-5", "$0x10", "\xEF\xBC\x91",
        // Outside 32 bits, in decimal and in hexadecimal
        "2147483648", "-2147483649", "99999999999999999999999", "$80000000", "$FFFFFFFF",
        "0x100000000"));

}  // namespace
}  // namespace kestrel::graphics
