#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrel::platform {

struct ProcessEntry {
  std::uint32_t id = 0;
  // As the system reports it: a bare file name on some systems, a full path on others.
  std::string exeName;
};

class Processes {
 public:
  virtual ~Processes() = default;
  // Every running process; nothing when no snapshot can be taken, which tells a caller that
  // it cannot know what runs (an empty list would say that nothing does).
  virtual std::optional<std::vector<ProcessEntry>> snapshot() = 0;
  // Ends the process with exit code 0 and does not wait; false when it cannot be opened or
  // terminated.
  virtual bool terminate(std::uint32_t id) = 0;
};

}  // namespace kestrel::platform
