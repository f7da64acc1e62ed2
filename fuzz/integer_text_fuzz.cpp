// The integer text conversion against a plain reference reader of the accepted forms, and
// every 32-bit value written in each form read back as itself.
#include <cinttypes>
#include <cstring>
#include <optional>

#include "fuzz/fuzz_support.h"
#include "kestrel/graphics/integer_text.h"

using kestrel::graphics::InvalidInteger;
using kestrel::graphics::TextToInteger;

namespace {

int digitOf(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// Blanks, a sign, "$", "x", "X", "0x" or "0X" for hexadecimal, then at least one digit, and
// nothing after; the signed value within 32 bits.
std::optional<std::int32_t> reference(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int base = 10;
  if (text.compare(i, 2, "0x") == 0 || text.compare(i, 2, "0X") == 0) {
    base = 16;
    i += 2;
  } else if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    i += 1;
  }
  if (i == text.size()) return std::nullopt;
  // Leading zeros do not count toward the length that could overflow.
  while (i + 1 < text.size() && text[i] == '0') ++i;
  if (text.size() - i > 12) return std::nullopt;  // far too many digits for 32 bits, or not digits
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int d = digitOf(text[i]);
    if (d >= base) return std::nullopt;
    magnitude = magnitude * base + d;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> converted(const std::string& text) {
  try {
    return TextToInteger(text);
  } catch (const InvalidInteger& error) {
    // what() is a C string: a NUL in the text ends it there.
    const std::string expected = "'" + text + "' is not a valid integer value";
    FUZZ_REQUIRE(error.what() == expected.substr(0, expected.find('\0')));
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  FUZZ_REQUIRE(converted(text) == reference(text));

  if (size >= 4) {
    std::uint32_t bits;
    std::memcpy(&bits, data, 4);
    const auto value = static_cast<std::int32_t>(bits);
    const std::int64_t wide = value;
    const unsigned long long magnitude = static_cast<unsigned long long>(wide < 0 ? -wide : wide);
    const char* sign = value < 0 ? "-" : "";
    char forms[6][48];
    std::snprintf(forms[0], sizeof forms[0], "%" PRId32, value);
    std::snprintf(forms[1], sizeof forms[1], "   %s$%llx", sign, magnitude);
    std::snprintf(forms[2], sizeof forms[2], "%s0X%llX", sign, magnitude);
    std::snprintf(forms[3], sizeof forms[3], "%sx%llx", sign, magnitude);
    std::snprintf(forms[4], sizeof forms[4], "%c000%llu", value < 0 ? '-' : '+', magnitude);
    std::snprintf(forms[5], sizeof forms[5], "%sX%llX", sign, magnitude);
    for (const char* form : forms) FUZZ_REQUIRE(converted(form) == value);
    // One past either end of the range is refused.
    FUZZ_REQUIRE(!converted(wide < 0 ? "-2147483649" : "2147483648"));
  }
  return 0;
}
