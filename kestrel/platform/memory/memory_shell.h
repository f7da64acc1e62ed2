#pragma once
// A shell that only remembers what it was asked to open. Programs that are waited for are
// played by functions a test gives it; a program it was given none for cannot be started.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/platform/memory/fault_schedule.h"
#include "kestrel/platform/memory/name_folding.h"
#include "kestrel/platform/shell.h"

namespace kestrel::platform {

struct ShellCall {
  std::string file;
  std::string parameters;
  bool operator==(const ShellCall&) const = default;
};

class MemoryShell : public Shell {
 public:
  // What a program does when it is started: given its parameters and the time the caller
  // waits, it acts (on the other in-memory services, say) and tells how its run went.
  using Program = std::function<ProgramRun(std::string_view parameters, std::uint32_t timeoutMs)>;

  void open(std::string_view file, std::string_view parameters = {}) override {
    if (ScheduledFailure(faults_, "open", file)) return;
    calls_.push_back({std::string(file), std::string(parameters)});
  }

  ProgramRun openAndWait(std::string_view file, std::string_view parameters,
                         std::uint32_t timeoutMs) override {
    if (ScheduledFailure(faults_, "openAndWait", file))
      return {RunOutcome::NotStarted, 0};
    calls_.push_back({std::string(file), std::string(parameters)});
    auto it = programs_.find(foldName(file));
    if (it == programs_.end()) return {RunOutcome::NotStarted, 0};
    return it->second(parameters, timeoutMs);
  }

  // Every call of open() and openAndWait(), in order.
  const std::vector<ShellCall>& calls() const { return calls_; }
  // The program the shell starts for `file` (letter case ignored, as the shell does).
  void setProgram(std::string_view file, Program program) {
    programs_[foldName(file)] = std::move(program);
  }
  // Counts the programs opened and fails the one it is told to: the shell cannot start it.
  void setFaultSchedule(FaultSchedule* schedule) { faults_ = schedule; }

 private:
  std::vector<ShellCall> calls_;
  std::map<std::string, Program> programs_;
  FaultSchedule* faults_ = nullptr;
};

}  // namespace kestrel::platform
