#pragma once
#include <string>
#include <string_view>

#include "kestrel/platform/environment.h"

namespace kestrel::platform {

class MemoryEnvironment : public Environment {
 public:
  std::string programFolder() override { return programFolder_; }
  std::string commandLine() override { return commandLine_; }
  std::string windowsFolder() override { return windowsFolder_; }
  void setProgramFolder(std::string_view folder) { programFolder_ = folder; }
  void setCommandLine(std::string_view line) { commandLine_ = line; }
  void setWindowsFolder(std::string_view folder) { windowsFolder_ = folder; }

 private:
  // The defaults end in the backslash the interface promises; the setters store what they are
  // given unchanged, so callers must keep that ending themselves.
  std::string programFolder_ = "C:\\Kestrel\\";
  std::string commandLine_ = "\"C:\\Kestrel\\kestrel.exe\"";
  std::string windowsFolder_ = "C:\\Windows\\";
};

}  // namespace kestrel::platform
