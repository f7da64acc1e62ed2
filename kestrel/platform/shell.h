#pragma once
#include <cstdint>
#include <string_view>

namespace kestrel::platform {

// What became of a program started through the shell and waited for.
enum class RunOutcome {
  Ended,       // it ran to its end; its exit code is known
  NotStarted,  // the shell could not start it
  NotEnded,    // it still ran when the wait was over, or the shell gave nothing to wait on
};

struct ProgramRun {
  RunOutcome outcome = RunOutcome::NotStarted;
  std::uint32_t exitCode = 0;  // when it ended
  bool operator==(const ProgramRun&) const = default;
};

// Hands a file, folder or address to the shell with the verb "open" and the normal show
// state. What the shell makes of it is not examined.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual void open(std::string_view file, std::string_view parameters = {}) = 0;

  // --- Starting a program and waiting for its end: how a caller learns whether a system
  // tool (the registry editor) did its work.
  // Opens `file` with `parameters` as open() does and waits at most `timeoutMs` for it to
  // end. Meanwhile the program's windows keep being painted and answering, but its owner
  // window takes no input, so nothing else is started. A program still running when the
  // wait is over is left to run.
  virtual ProgramRun openAndWait(std::string_view file, std::string_view parameters,
                                 std::uint32_t timeoutMs) = 0;
};

}  // namespace kestrel::platform
