#include "kestrel/graphics/integer_text.h"

#include <cstddef>
#include <limits>
#include <optional>

namespace kestrel::graphics {

namespace {

std::optional<int> digitValue(char c, int base) {
  int v;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  else return std::nullopt;
  if (v >= base) return std::nullopt;
  return v;
}

// Length of the hexadecimal prefix at `s`, or 0 when there is none.
std::size_t hexPrefixLength(std::string_view s) {
  if (!s.empty() && (s[0] == '$' || s[0] == 'x' || s[0] == 'X')) return 1;
  if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) return 2;
  return 0;
}

}  // namespace

InvalidInteger::InvalidInteger(std::string_view text)
    : std::runtime_error("'" + std::string(text) + "' is not a valid integer value") {}

std::int32_t TextToInteger(std::string_view text) {
  std::string_view s = text;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);

  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }

  int base = 10;
  if (std::size_t prefix = hexPrefixLength(s)) {
    base = 16;
    s.remove_prefix(prefix);
  }
  if (s.empty()) throw InvalidInteger(text);

  // The magnitude may reach 2^31 for a negative number; anything beyond is refused at once,
  // so the accumulator never overflows however long the text is.
  const std::int64_t limit =
      negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
               : std::numeric_limits<std::int32_t>::max();
  std::int64_t magnitude = 0;
  for (char c : s) {
    std::optional<int> digit = digitValue(c, base);
    if (!digit) throw InvalidInteger(text);
    magnitude = magnitude * base + *digit;
    if (magnitude > limit) throw InvalidInteger(text);
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace kestrel::graphics
