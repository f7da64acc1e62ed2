#pragma once
#include "kestrel/platform/environment.h"

namespace kestrel::platform {

// The running executable's folder and the command line the system handed it.
class Win32Environment : public Environment {
 public:
  std::string programFolder() override;
  std::string commandLine() override;
};

}  // namespace kestrel::platform
