#pragma once
// A program started by a test, ended by its process handle when the test is done with it.
#include <windows.h>

#include <optional>
#include <string>

namespace kestrel::e2e {

class Program {
 public:
  // Starts `exe` with the arguments after its quoted name, in `workingFolder` when given.
  // Throws std::runtime_error when it cannot be started.
  Program(const std::wstring& exe, const std::wstring& arguments,
          const std::wstring& workingFolder = {});
  // Ends the process (TerminateProcess) if it still runs, so nothing outlives a failed test.
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  DWORD id() const { return info_.dwProcessId; }
  HANDLE handle() const { return info_.hProcess; }
  bool running() const;
  // Waits up to the bound for the process to end; its exit code, or nothing if it still runs.
  std::optional<DWORD> waitForExit(DWORD timeoutMs);
  void terminate();
  // Lets the process outlive this object (a tool that leaves the program on screen).
  void release();

 private:
  PROCESS_INFORMATION info_{};
};

}  // namespace kestrel::e2e
