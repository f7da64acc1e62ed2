#pragma once
#include <string>
#include <string_view>

namespace kestrel::steam {

// Upper case for the ASCII letters a to z only; every other byte stays as it is.
inline std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace kestrel::steam
