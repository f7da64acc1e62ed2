#pragma once
// Failures the operating-system seam reports. Their texts are what the user sees in the
// standard error box, so they are fixed words, not diagnostics.
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrel::platform {

class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  static RegistryError invalidType(std::string_view valueName) {
    return RegistryError("Invalid data type for '" + std::string(valueName) + "'");
  }
  static RegistryError setFailed(std::string_view valueName) {
    return RegistryError("Failed to set data for '" + std::string(valueName) + "'");
  }
  static RegistryError getFailed(std::string_view valueName) {
    return RegistryError("Failed to get data for '" + std::string(valueName) + "'");
  }
};

// A text file that cannot be opened, read or written; the text is the platform's own
// description of the failure.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kestrel::platform
