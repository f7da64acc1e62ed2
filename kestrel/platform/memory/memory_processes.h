#pragma once
// A process table in memory. Terminating a process takes it off the table.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/platform/memory/fault_schedule.h"
#include "kestrel/platform/processes.h"

namespace kestrel::platform {

class MemoryProcesses : public Processes {
 public:
  std::optional<std::vector<ProcessEntry>> snapshot() override;
  bool terminate(std::uint32_t id) override;

  // --- For tests.
  // Adds a process under a fresh id and returns the id.
  std::uint32_t start(std::string_view exeName);
  void add(std::uint32_t id, std::string_view exeName);
  // The process stays and its termination reports failure.
  void failTermination(std::uint32_t id);
  // Makes the snapshot come back as none taken.
  void failSnapshot(bool fail = true) { snapshotFails_ = fail; }
  // Ids of the processes ended, in order.
  const std::vector<std::uint32_t>& terminated() const { return terminated_; }
  // Counts the snapshots and terminations and fails the one it is told to.
  void setFaultSchedule(FaultSchedule* schedule) { faults_ = schedule; }

 private:
  std::vector<ProcessEntry> table_;
  std::set<std::uint32_t> failing_;
  std::vector<std::uint32_t> terminated_;
  std::uint32_t nextId_ = 1000;
  bool snapshotFails_ = false;
  FaultSchedule* faults_ = nullptr;
};

}  // namespace kestrel::platform
