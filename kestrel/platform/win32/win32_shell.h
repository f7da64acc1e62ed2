#pragma once
// ShellExecute with the verb "open" and the normal show state, owned by a settable window.
#include "kestrel/platform/shell.h"

namespace kestrel::platform {

class Win32Shell : public Shell {
 public:
  void open(std::string_view file, std::string_view parameters = {}) override;
  ProgramRun openAndWait(std::string_view file, std::string_view parameters,
                         std::uint32_t timeoutMs) override;
  // The window (an HWND) that owns whatever the shell shows, and that takes no input while
  // a started program is waited for; none at first.
  void setOwner(void* window) { owner_ = window; }

 private:
  void* owner_ = nullptr;
};

}  // namespace kestrel::platform
