/*
 * Asks Windows for the running executable's path, the process command line and the Windows folder,
 * and returns each as UTF-8. Both folders end in a path separator. An empty string means the
 * system call failed.
 */
#include "kestrel/platform/win32/win32_environment.h"

#include <windows.h>

#include "kestrel/platform/win32/wide.h"

namespace kestrel::platform {

std::string Win32Environment::programFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    // A result equal to the buffer size means the path was cut, so the buffer doubles, 260 to 520
    // to 1040, until the whole path fits.
    DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);  // the name was cut: try a larger buffer
  }
  // Keeps the separator, so the result ends in "\" or "/".
  path.resize(path.find_last_of(L"\\/") + 1);
  return win32::narrow(path);
}

std::string Win32Environment::commandLine() { return win32::narrow(GetCommandLineW()); }

std::string Win32Environment::windowsFolder() {
  std::wstring path(MAX_PATH, L'\0');
  UINT n = GetWindowsDirectoryW(path.data(), static_cast<UINT>(path.size()));
  if (n >= path.size()) {  // the size it needs, with its terminating zero
    path.resize(n);
    // The second call gets a buffer of the size the first call reported.
    n = GetWindowsDirectoryW(path.data(), static_cast<UINT>(path.size()));
  }
  if (n == 0 || n >= path.size()) return {};
  path.resize(n);
  if (path.back() != L'\\') path += L'\\';
  return win32::narrow(path);
}

}  // namespace kestrel::platform
