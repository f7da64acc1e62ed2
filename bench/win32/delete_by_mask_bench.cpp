// Times one deletion of every "*.bsp" file in a folder and prints the milliseconds:
//   delete_by_mask_bench kestrel <folder\>   DeleteFilesByMask on the real file system
//   delete_by_mask_bench del <folder\>       the system's own "cmd /c del /a /q <folder\>*.bsp"
//   delete_by_mask_bench cmd <folder\>       "cmd /c rem": what starting the command interpreter costs
// scripts/bench.sh prepares the folder before each run, alternates the two and compares.
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/win32/bench_output.h"
#include "kestrel/e2e/win32/driver/program.h"
#include "kestrel/e2e/win32/driver/text.h"
#include "kestrel/platform/win32/win32_file_system.h"
#include "kestrel/repair/delete_files_by_mask.h"

using namespace kestrel;

using kestrel::bench::print;

namespace {

double nowMs() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// Runs the command interpreter with these arguments and waits for it to end.
void runCmd(const std::wstring& arguments) {
  wchar_t system[MAX_PATH];
  GetSystemDirectoryW(system, MAX_PATH);
  e2e::Program cmd(std::wstring(system) + L"\\cmd.exe", arguments);
  cmd.waitForExit(INFINITE);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring what = argc == 3 ? argv[1] : L"";
  if (what != L"kestrel" && what != L"del" && what != L"cmd") {
    print("usage: delete_by_mask_bench <kestrel|del|cmd> <folder\\>\n");
    return 2;
  }
  const std::wstring folder = argv[2];
  double start = nowMs();
  if (what == L"kestrel") {
    platform::Win32FileSystem files;
    repair::DeleteFilesByMask(files, e2e::utf8(folder) + "*.bsp");
  } else if (what == L"del") {
    runCmd(L"/c del /a /q \"" + folder + L"*.bsp\"");
  } else {
    runCmd(L"/c rem");
  }
  char line[64];
  std::snprintf(line, sizeof line, "%.1f\n", nowMs() - start);
  print(line);
  return 0;
}
