/*
 * Wraps one child process started with CreateProcessW and keeps only its process handle. The
 * destructor terminates the process unless release() has handed it off.
 */
#include "kestrel/e2e/win32/driver/program.h"

#include <stdexcept>
#include <vector>

#include "kestrel/e2e/win32/driver/text.h"

namespace kestrel::e2e {

Program::Program(const std::wstring& exe, const std::wstring& arguments,
                 const std::wstring& workingFolder) {
  std::wstring commandLine = L"\"" + exe + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  // CreateProcessW may write into its command line, so it gets a writable, null-terminated copy.
  std::vector<wchar_t> mutableLine(commandLine.begin(), commandLine.end());
  mutableLine.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(exe.c_str(), mutableLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup, &info_))
    throw std::runtime_error("cannot start " + utf8(exe) + ": error " +
                             std::to_string(GetLastError()));
  // The thread handle is never used, so only the process handle stays open.
  CloseHandle(info_.hThread);
  info_.hThread = nullptr;
}

Program::~Program() {
  if (!info_.hProcess) return;
  terminate();
  CloseHandle(info_.hProcess);
}

void Program::release() {
  CloseHandle(info_.hProcess);
  info_.hProcess = nullptr;
}

bool Program::running() const {
  return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> Program::waitForExit(DWORD timeoutMs) {
  if (WaitForSingleObject(info_.hProcess, timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(info_.hProcess, &code);
  return code;
}

void Program::terminate() {
  if (!running()) return;
  TerminateProcess(info_.hProcess, 1);
  // Gives the process up to five seconds to end before returning.
  WaitForSingleObject(info_.hProcess, 5000);
}

}  // namespace kestrel::e2e
