#pragma once
// A shell that only remembers what it was asked to open.
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/platform/shell.h"

namespace kestrel::platform {

struct ShellCall {
  std::string file;
  std::string parameters;
  bool operator==(const ShellCall&) const = default;
};

class MemoryShell : public Shell {
 public:
  void open(std::string_view file, std::string_view parameters = {}) override {
    calls_.push_back({std::string(file), std::string(parameters)});
  }
  const std::vector<ShellCall>& calls() const { return calls_; }

 private:
  std::vector<ShellCall> calls_;
};

}  // namespace kestrel::platform
