#pragma once
// What the Windows-side tests read and do through the Win32 API, as a driver would.
#include <windows.h>

#include <string>

#include "kestrel/platform/win32/wide.h"
#include "kestrel/ui/win32/win32_backend.h"
#include "kestrel/ui/win32/window_name.h"

namespace kestrel::ui::win32::test {

// Handles every message already posted, as the program's loop would.
inline void pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (translateFormKeys(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

inline std::string textOf(HWND hwnd) {
  wchar_t buffer[1024] = {};
  DWORD_PTR n = 0;
  SendMessageTimeoutW(hwnd, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                      2000, &n);
  return kestrel::win32::narrow(std::wstring_view(buffer, n));
}

struct NameSearch {
  std::string name;
  HWND found = nullptr;
};

inline BOOL CALLBACK matchName(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<NameSearch*>(param);
  if (windowName(hwnd) == search->name) {
    search->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

// The window of that name: the root itself or any window below it.
inline HWND findNamed(HWND root, const std::string& name) {
  if (windowName(root) == name) return root;
  NameSearch search{name};
  EnumChildWindows(root, matchName, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A top-level window of that name belonging to a thread.
inline HWND findThreadWindow(DWORD thread, const std::string& name) {
  NameSearch search{name};
  EnumThreadWindows(thread, matchName, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

inline RECT screenRect(HWND hwnd) {
  RECT rc;
  GetWindowRect(hwnd, &rc);
  return rc;
}

inline SIZE clientOf(HWND hwnd) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  return SIZE{rc.right, rc.bottom};
}

}  // namespace kestrel::ui::win32::test
