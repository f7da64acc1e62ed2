#pragma once
// Processes through the Toolhelp snapshot; termination through OpenProcess and TerminateProcess.
#include "kestrel/platform/processes.h"

namespace kestrel::platform {

class Win32Processes : public Processes {
 public:
  std::optional<std::vector<ProcessEntry>> snapshot() override;
  bool terminate(std::uint32_t id) override;
};

}  // namespace kestrel::platform
