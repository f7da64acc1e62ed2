// Times program start-up as a user sees it: from CreateProcess to the first moment a
// top-level window of that process with the expected name is visible. Runs the programs
// alternately, so both meet the same machine load, and prints each one's median.
//
//   startup_timer <repetitions> <exe> <window name> [<exe> <window name> ...]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "kestrel/e2e/win32/driver/program.h"
#include "kestrel/e2e/win32/driver/text.h"
#include "kestrel/e2e/win32/driver/wait.h"
#include "kestrel/e2e/win32/driver/window_query.h"

using namespace kestrel::e2e;

namespace {

struct Subject {
  std::wstring exe;
  std::wstring windowName;
  std::vector<double> millis;
};

double now(const LARGE_INTEGER& frequency) {
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// Milliseconds until the window shows, or a negative number when it never does.
double timeOneStart(const Subject& subject, const LARGE_INTEGER& frequency) {
  double start = now(frequency);
  Program program(subject.exe, L"");
  bool shown = waitUntil(
      [&] {
        for (HWND window : visibleTopLevelWindows(program.id()))
          if (nameOf(window) == subject.windowName) return true;
        return false;
      },
      30000);
  double elapsed = now(frequency) - start;
  program.terminate();
  return shown ? elapsed : -1.0;
}

// Wine's desktop process ends a moment after the last window of the session has gone and
// starts again with the next one; a window of the timer's own keeps it up, so each start
// measures the program and not the desktop.
void keepDesktopUp() {
  HWND anchor = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"startup timer", WS_POPUP, 0, 0, 1, 1,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ShowWindow(anchor, SW_SHOWNOACTIVATE);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

void print(const std::string& line) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written,
            nullptr);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 4 || argc % 2 != 0) {
    print("usage: startup_timer <repetitions> <exe> <window name> [<exe> <window name> ...]\n");
    return 2;
  }
  int repetitions = std::max(1, _wtoi(argv[1]));
  std::vector<Subject> subjects;
  for (int i = 2; i + 1 < argc; i += 2) subjects.push_back({argv[i], argv[i + 1], {}});

  keepDesktopUp();
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  // One unmeasured start each: the first start of a program pays for loading it from disk.
  for (auto& subject : subjects) timeOneStart(subject, frequency);
  for (int round = 0; round < repetitions; ++round)
    for (auto& subject : subjects) {
      double millis = timeOneStart(subject, frequency);
      if (millis < 0) {
        print("startup_timer: no window named " + utf8(subject.windowName) + " from " +
              utf8(subject.exe) + "\n");
        return 1;
      }
      subject.millis.push_back(millis);
    }

  for (const auto& subject : subjects) {
    char line[512];
    auto sorted = subject.millis;
    std::sort(sorted.begin(), sorted.end());
    std::snprintf(line, sizeof line, "%-12s median %8.1f ms  (min %.1f, max %.1f, n=%zu)\n",
                  utf8(subject.windowName).c_str(), median(subject.millis), sorted.front(),
                  sorted.back(), sorted.size());
    print(line);
  }
  if (subjects.size() == 2) {
    char line[128];
    std::snprintf(line, sizeof line, "ratio %s / %s: %.2f\n", utf8(subjects[0].windowName).c_str(),
                  utf8(subjects[1].windowName).c_str(),
                  median(subjects[0].millis) / median(subjects[1].millis));
    print(line);
  }
  return 0;
}
