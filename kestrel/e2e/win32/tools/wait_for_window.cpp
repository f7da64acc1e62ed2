// Waits until some process shows a top-level window carrying the given name (the window
// property "Name") and has painted it; for scripts that start Kestrel and take a screenshot.
//
//   wait_for_window <window name> [<timeout in seconds>]    exit code 0 when shown, 1 if not
#include <windows.h>

#include <cwchar>

#include "kestrel/e2e/win32/driver/wait.h"
#include "kestrel/e2e/win32/driver/window_query.h"

namespace {

struct Search {
  const wchar_t* name;
  HWND found = nullptr;
};

BOOL CALLBACK visit(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  if (IsWindowVisible(window) && kestrel::e2e::nameOf(window) == search->name) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  DWORD timeoutMs = argc > 2 ? static_cast<DWORD>(_wtoi(argv[2])) * 1000 : 30000;
  bool shown = kestrel::e2e::waitUntil(
      [&] {
        Search search{argv[1]};
        EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
        return search.found && kestrel::e2e::fullyPainted(search.found);
      },
      timeoutMs);
  return shown ? 0 : 1;
}
