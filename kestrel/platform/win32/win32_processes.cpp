/*
 * Lists running processes from one Toolhelp snapshot as ID and narrowed executable name, and ends
 * a process by ID through a handle opened with terminate access only.
 */
#include "kestrel/platform/win32/win32_processes.h"

#include <windows.h>
#include <tlhelp32.h>

#include "kestrel/platform/win32/wide.h"

namespace kestrel::platform {

std::optional<std::vector<ProcessEntry>> Win32Processes::snapshot() {
  std::vector<ProcessEntry> entries;
  HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snap == INVALID_HANDLE_VALUE) return std::nullopt;
  PROCESSENTRY32W entry{};
  // Process32FirstW fails unless dwSize holds the structure's size before the first call.
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snap, &entry); more; more = Process32NextW(snap, &entry))
    entries.push_back({entry.th32ProcessID, win32::narrow(entry.szExeFile)});
  CloseHandle(snap);
  return entries;
}

bool Win32Processes::terminate(std::uint32_t id) {
  HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, id);
  if (!process) return false;
  bool ended = TerminateProcess(process, 0) != 0;
  CloseHandle(process);
  return ended;
}

}  // namespace kestrel::platform
