/*
 * Keeps the fake process table as a vector searched by id. The fault schedule is asked before each
 * snapshot or termination, so a scheduled failure returns before the table or the terminated list
 * is touched.
 */
#include "kestrel/platform/memory/memory_processes.h"

#include <algorithm>
#include <string>

namespace kestrel::platform {

std::optional<std::vector<ProcessEntry>> MemoryProcesses::snapshot() {
  if (ScheduledFailure(faults_, "snapshot") || snapshotFails_) return std::nullopt;
  return table_;
}

bool MemoryProcesses::terminate(std::uint32_t id) {
  if (ScheduledFailure(faults_, "terminate", std::to_string(id))) return false;
  auto it = std::find_if(table_.begin(), table_.end(), [id](const auto& p) { return p.id == id; });
  // An unknown id, or one marked by failTermination, leaves the process listed and out of
  // terminated().
  if (it == table_.end() || failing_.count(id)) return false;
  table_.erase(it);
  terminated_.push_back(id);
  return true;
}

std::uint32_t MemoryProcesses::start(std::string_view exeName) {
  // Windows hands out ids in steps of four.
  while (std::any_of(table_.begin(), table_.end(), [this](const auto& p) { return p.id == nextId_; }))
    nextId_ += 4;
  // Ids already taken through add are skipped: with 1000 added by hand, start returns 1004 and
  // leaves 1008 as next.
  std::uint32_t id = nextId_;
  nextId_ += 4;
  add(id, exeName);
  return id;
}

void MemoryProcesses::add(std::uint32_t id, std::string_view exeName) {
  table_.push_back({id, std::string(exeName)});
}

void MemoryProcesses::failTermination(std::uint32_t id) { failing_.insert(id); }

}  // namespace kestrel::platform
