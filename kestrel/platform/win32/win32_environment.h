#pragma once
#include "kestrel/platform/environment.h"

namespace kestrel::platform {

// The running executable's folder, the command line the system handed it, and the system's
// Windows folder.
class Win32Environment : public Environment {
 public:
  std::string programFolder() override;
  std::string commandLine() override;
  std::string windowsFolder() override;
};

}  // namespace kestrel::platform
