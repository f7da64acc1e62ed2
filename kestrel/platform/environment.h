#pragma once
#include <string>

namespace kestrel::platform {

// What the program knows about itself.
class Environment {
 public:
  virtual ~Environment() = default;
  // The folder of the executable, ending in a backslash.
  virtual std::string programFolder() = 0;
  // The whole command line as the system hands it over, program name first.
  virtual std::string commandLine() = 0;
  // The system's Windows folder, where its own programs lie ("C:\Windows\"), ending in a
  // backslash.
  virtual std::string windowsFolder() = 0;
};

}  // namespace kestrel::platform
