#include "kestrel/platform/win32/win32_shell.h"

#include <windows.h>
#include <shellapi.h>

#include "kestrel/platform/win32/system_library.h"
#include "kestrel/platform/win32/wide.h"

namespace kestrel::platform {

namespace {

// Handles the thread's messages until `process` ends or the time is up, so the program's
// windows keep painting. True when the process ended. A WM_QUIT met on the way ends the wait
// and is put back for the program's own loop.
bool waitHandlingMessages(HANDLE process, std::uint32_t timeoutMs) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  for (;;) {
    const ULONGLONG now = GetTickCount64();
    const DWORD left = now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
    const DWORD woke =
        MsgWaitForMultipleObjectsEx(1, &process, left, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woke == WAIT_OBJECT_0) return true;
    if (woke != WAIT_OBJECT_0 + 1) return false;  // the time is up, or the wait failed
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        return WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
      }
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
}

}  // namespace

void Win32Shell::open(std::string_view file, std::string_view parameters) {
  static auto* shellExecute = win32::systemFunction<decltype(ShellExecuteW)>(L"shell32.dll",
                                                                             "ShellExecuteW");
  if (!shellExecute) return;  // as a failed ShellExecute: the shell shows nothing
  std::wstring wideParameters = win32::widen(parameters);
  shellExecute(static_cast<HWND>(owner_), L"open", win32::widen(file).c_str(),
               parameters.empty() ? nullptr : wideParameters.c_str(), nullptr, SW_SHOWNORMAL);
}

ProgramRun Win32Shell::openAndWait(std::string_view file, std::string_view parameters,
                                   std::uint32_t timeoutMs) {
  const std::wstring wideFile = win32::widen(file);
  const std::wstring wideParameters = win32::widen(parameters);
  SHELLEXECUTEINFOW run{};
  run.cbSize = sizeof run;
  // The caller reports a failure itself, so the shell shows no error box of its own.
  run.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  run.hwnd = static_cast<HWND>(owner_);
  run.lpVerb = L"open";
  run.lpFile = wideFile.c_str();
  run.lpParameters = parameters.empty() ? nullptr : wideParameters.c_str();
  run.nShow = SW_SHOWNORMAL;
  static auto* shellExecuteEx = win32::systemFunction<decltype(ShellExecuteExW)>(
      L"shell32.dll", "ShellExecuteExW");
  if (!shellExecuteEx || !shellExecuteEx(&run)) return {RunOutcome::NotStarted, 0};
  if (!run.hProcess) return {RunOutcome::NotEnded, 0};

  // As under a modal box: the owner paints but takes no clicks that could start more.
  HWND owner = static_cast<HWND>(owner_);
  const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  const bool ended = waitHandlingMessages(run.hProcess, timeoutMs);
  if (ownerWasEnabled) EnableWindow(owner, TRUE);

  ProgramRun result{RunOutcome::NotEnded, 0};
  DWORD code = 0;
  if (ended && GetExitCodeProcess(run.hProcess, &code)) result = {RunOutcome::Ended, code};
  CloseHandle(run.hProcess);
  return result;
}

}  // namespace kestrel::platform
