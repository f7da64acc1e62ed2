#pragma once
#include <string_view>

namespace kestrel::platform {

// Hands a file, folder or address to the shell with the verb "open" and the normal show
// state. What the shell makes of it is not examined.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual void open(std::string_view file, std::string_view parameters = {}) = 0;
};

}  // namespace kestrel::platform
