#pragma once
// ShellExecute with the verb "open" and the normal show state, owned by a settable window.
#include "kestrel/platform/shell.h"

namespace kestrel::platform {

class Win32Shell : public Shell {
 public:
  void open(std::string_view file, std::string_view parameters = {}) override;
  // The window (an HWND) that owns whatever the shell shows; none at first.
  void setOwner(void* window) { owner_ = window; }

 private:
  void* owner_ = nullptr;
};

}  // namespace kestrel::platform
