// Times program start-up as a user meets it, two figures per start, both from CreateProcess:
//   visible: the first moment a top-level window of that process with the expected name is
//            visible;
//   idle:    the first moment after that when the window and every control in it are painted
//            and the program waits for input with none pending (WaitForInputIdle), so work
//            moved behind the showing still counts.
// Runs the programs alternately, so all meet the same machine load, and prints each one's
// medians and the ratio of each to the last one, the yardstick. Two builds of one program
// (same window name) are told apart by their file names, so a change can be timed against
// the build before it under the same load.
//
//   startup_timer <repetitions> <exe> <window name> [<exe> <window name> ...]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <tuple>
#include <vector>

#include "bench/win32/bench_output.h"
#include "kestrel/e2e/win32/driver/program.h"
#include "kestrel/e2e/win32/driver/text.h"
#include "kestrel/e2e/win32/driver/window_query.h"

using namespace kestrel::e2e;

using kestrel::bench::print;
using kestrel::bench::median;

namespace {

constexpr double kGiveUpMs = 30000;

struct Subject {
  std::wstring exe;
  std::wstring windowName;
  std::string label;
  std::vector<double> visible;
  std::vector<double> idle;
};

struct Times {
  double visible = -1, idle = -1;  // negative: never reached
};

double now(const LARGE_INTEGER& frequency) {
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

HWND visibleWindowNamed(DWORD processId, const std::wstring& name) {
  for (HWND window : visibleTopLevelWindows(processId))
    if (nameOf(window) == name) return window;
  return nullptr;
}

// Polls every millisecond: a coarser poll would blur figures of a few tens of milliseconds.
Times timeOneStart(const Subject& subject, const LARGE_INTEGER& frequency) {
  Times times;
  double start = now(frequency);
  Program program(subject.exe, L"");
  HWND window = nullptr;
  while (!(window = visibleWindowNamed(program.id(), subject.windowName))) {
    if (now(frequency) - start > kGiveUpMs || !program.running()) return times;
    Sleep(1);
  }
  times.visible = now(frequency) - start;
  for (;;) {
    double left = kGiveUpMs - (now(frequency) - start);
    if (left <= 0) return times;
    DWORD waited = WaitForInputIdle(program.handle(), static_cast<DWORD>(left));
    if (waited == WAIT_FAILED) return times;
    // Idle with something still to paint is not yet the first paint done.
    if (fullyPainted(window) && WaitForInputIdle(program.handle(), 0) == 0) break;
    Sleep(1);
  }
  times.idle = now(frequency) - start;
  program.terminate();
  return times;
}

// Wine's desktop process ends a moment after the last window of the session has gone and
// starts again with the next one; a window of the timer's own keeps it up, so each start
// measures the program and not the desktop.
void keepDesktopUp() {
  HWND anchor = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"startup timer", WS_POPUP, 0, 0, 1, 1,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ShowWindow(anchor, SW_SHOWNOACTIVATE);
}

void printFigure(const Subject& subject, const char* figure, const std::vector<double>& millis) {
  auto sorted = millis;
  std::sort(sorted.begin(), sorted.end());
  char line[512];
  std::snprintf(line, sizeof line, "%-12s %-8s median %8.1f ms  (min %.1f, max %.1f, n=%zu)\n",
                subject.label.c_str(), figure, median(millis), sorted.front(),
                sorted.back(), sorted.size());
  print(line);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 4 || argc % 2 != 0) {
    print("usage: startup_timer <repetitions> <exe> <window name> [<exe> <window name> ...]\n");
    return 2;
  }
  int repetitions = std::max(1, _wtoi(argv[1]));
  std::vector<Subject> subjects;
  for (int i = 2; i + 1 < argc; i += 2)
    subjects.push_back({argv[i], argv[i + 1], utf8(argv[i + 1]), {}, {}});
  for (auto& subject : subjects) {
    bool shared = std::count_if(subjects.begin(), subjects.end(), [&](const Subject& other) {
                    return other.windowName == subject.windowName;
                  }) > 1;
    if (shared) subject.label = utf8(subject.exe.substr(subject.exe.find_last_of(L"\\/") + 1));
  }

  keepDesktopUp();
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  // One unmeasured start each: the first start of a program pays for loading it from disk.
  for (auto& subject : subjects) timeOneStart(subject, frequency);
  for (int round = 0; round < repetitions; ++round)
    for (auto& subject : subjects) {
      Times times = timeOneStart(subject, frequency);
      if (times.visible < 0 || times.idle < 0) {
        print("startup_timer: " + utf8(subject.exe) + (times.visible < 0 ? " showed no window named "
                                                                        : " never went idle with ") +
              utf8(subject.windowName) + "\n");
        return 1;
      }
      subject.visible.push_back(times.visible);
      subject.idle.push_back(times.idle);
    }

  for (const auto& subject : subjects) {
    printFigure(subject, "visible", subject.visible);
    printFigure(subject, "idle", subject.idle);
  }
  const Subject& yardstick = subjects.back();
  for (size_t i = 0; i + 1 < subjects.size(); ++i) {
    const Subject& a = subjects[i];
    for (auto [figure, ofA, ofB] : {std::tuple{"visible", &a.visible, &yardstick.visible},
                                    std::tuple{"idle", &a.idle, &yardstick.idle}}) {
      // The minima tell the programs' own cost where other work on the machine spreads the
      // medians.
      char line[200];
      std::snprintf(line, sizeof line, "ratio %s %s / %s: %.2f  (of the minima %.2f)\n", figure,
                    a.label.c_str(), yardstick.label.c_str(), median(*ofA) / median(*ofB),
                    *std::min_element(ofA->begin(), ofA->end()) /
                        *std::min_element(ofB->begin(), ofB->end()));
      print(line);
    }
  }
  return 0;
}
