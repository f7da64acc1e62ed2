#pragma once
// Failures the operating-system seam reports. Their texts are what the user sees in the
// standard error box, so they are fixed words, not diagnostics.
#include <stdexcept>
#include <string>
#include <string_view>

#include "kestrel/platform/messages.h"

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
    return RegistryError(messages::ValueNotRead(valueName));
  }
};

// Why a file operation failed, as far as it tells the user what to do next.
enum class FileFailure {
  None,
  NotFound,      // no such file, or no such folder on the way to it
  ReadOnly,      // the file carries the read-only attribute
  AccessDenied,  // the user's rights do not allow it (an administrator's may)
  InUse,         // another program holds the file or folder open
  Other,         // a full disk, a broken name...
};

// A file that cannot be opened, read or written, or a folder that cannot be listed; the text
// is the platform's own description of the failure.
class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& text, FileFailure failure = FileFailure::Other)
      : std::runtime_error(text), failure_(failure) {}
  FileFailure failure() const { return failure_; }

 private:
  FileFailure failure_;
};

}  // namespace kestrel::platform
