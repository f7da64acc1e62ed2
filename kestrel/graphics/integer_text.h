#pragma once
// The integer conversion of the resolution fields. Accepted, and nothing else:
//   leading blanks (spaces), then an optional "+" or "-", then either
//   - decimal digits, or
//   - a hexadecimal number: "$", "x", "X", "0x" or "0X" followed by hex digits of either case.
// The sign may stand before a hexadecimal number too ("-$10" is -16); the digits give the
// magnitude, and the signed result must fit in 32 bits ("$FFFFFFFF" is refused, not read as
// -1). Empty text, trailing blanks, any other character and a result outside the 32-bit
// range throw InvalidInteger.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrel::graphics {

// Its text is what the user sees in the error box: "'<text>' is not a valid integer value".
class InvalidInteger : public std::runtime_error {
 public:
  explicit InvalidInteger(std::string_view text);
};

std::int32_t TextToInteger(std::string_view text);

}  // namespace kestrel::graphics
