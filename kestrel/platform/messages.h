#pragma once
// The seam's own texts where the system gives none, and the registry layer's text for a value
// it could not read. (The texts of a refused registry write and of a value of another type are
// the standard ones, in errors.h.)
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrel::platform::messages {

inline std::string ValueNotRead(std::string_view valueName) {
  return "Не удалось прочитать значение «" + std::string(valueName) + "» из реестра.";
}

// An error code the system has no text for.
inline std::string WindowsErrorCode(std::uint32_t code) {
  return "Ошибка Windows с кодом " + std::to_string(code) + ".";
}

}  // namespace kestrel::platform::messages
