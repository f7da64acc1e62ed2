// Times DeleteFilesByMask on the real file system against the system's own "cmd /c del /a /q"
// on the same prepared folder: a folder of <files> files of which half match "*.bsp". The two
// take turns, each on a freshly refilled folder, and each one's median is printed.
//
//   delete_bench <repetitions> [<files>]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "kestrel/e2e/win32/driver/program.h"
#include "kestrel/e2e/win32/driver/text.h"
#include "kestrel/platform/win32/win32_file_system.h"
#include "kestrel/repair/delete_files_by_mask.h"

using namespace kestrel;

namespace {

const std::wstring kFolder = L"C:\\KestrelBench\\maps\\";

double nowMs() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

void print(const std::string& line) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written,
            nullptr);
}

std::wstring nameOf(int i, const wchar_t* extension) {
  wchar_t name[32];
  swprintf(name, 32, L"map%05d.%ls", i, extension);
  return name;
}

// Makes sure the folder holds exactly the matching and the other files, interleaved in the
// order of creation; the other half is left as it is between runs.
void refill(int files) {
  CreateDirectoryW(L"C:\\KestrelBench", nullptr);
  CreateDirectoryW(kFolder.c_str(), nullptr);
  for (int i = 0; i < files / 2; ++i) {
    for (const wchar_t* extension : {L"bsp", L"nav"}) {
      std::wstring path = kFolder + nameOf(i, extension);
      HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
      if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
  }
}

int count(const wchar_t* mask) {
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW((kFolder + mask).c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return 0;
  int n = 0;
  do ++n;
  while (FindNextFileW(find, &entry));
  FindClose(find);
  return n;
}

double timeKestrel() {
  platform::Win32FileSystem files;
  double start = nowMs();
  repair::DeleteFilesByMask(files, e2e::utf8(kFolder) + "*.bsp");
  return nowMs() - start;
}

double timeDel() {
  wchar_t system[MAX_PATH];
  GetSystemDirectoryW(system, MAX_PATH);
  double start = nowMs();
  e2e::Program del(std::wstring(system) + L"\\cmd.exe", L"/c del /a /q \"" + kFolder + L"*.bsp\"");
  del.waitForExit(INFINITE);
  return nowMs() - start;
}

// A command interpreter that does nothing: what starting cmd costs on its own.
double timeEmptyCmd() {
  wchar_t system[MAX_PATH];
  GetSystemDirectoryW(system, MAX_PATH);
  double start = nowMs();
  e2e::Program cmd(std::wstring(system) + L"\\cmd.exe", L"/c rem");
  cmd.waitForExit(INFINITE);
  return nowMs() - start;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

void removeAll() {
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW((kFolder + L"*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do DeleteFileW((kFolder + entry.cFileName).c_str());
    while (FindNextFileW(find, &entry));
    FindClose(find);
  }
  RemoveDirectoryW(kFolder.c_str());
  RemoveDirectoryW(L"C:\\KestrelBench");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    print("usage: delete_bench <repetitions> [<files>]\n");
    return 2;
  }
  const int repetitions = std::max(1, _wtoi(argv[1]));
  const int files = argc > 2 ? std::max(2, _wtoi(argv[2])) : 20000;
  std::vector<double> kestrel, del, emptyCmd;
  removeAll();
  for (int rep = 0; rep < repetitions; ++rep) {
    // Alternate who goes first, so drift in the machine's load falls on both.
    for (int turn = 0; turn < 2; ++turn) {
      refill(files);
      if (count(L"*.*") != files) {
        print("delete_bench: the folder could not be filled\n");
        return 1;
      }
      bool kestrelTurn = (turn == 0) == (rep % 2 == 0);
      (kestrelTurn ? kestrel : del).push_back(kestrelTurn ? timeKestrel() : timeDel());
      if (count(L"*.bsp") != 0 || count(L"*.nav") != files / 2) {
        print(std::string("delete_bench: ") + (kestrelTurn ? "DeleteFilesByMask" : "del") +
              " left the wrong files\n");
        return 1;
      }
    }
    emptyCmd.push_back(timeEmptyCmd());
  }
  removeAll();

  char line[256];
  snprintf(line, sizeof line, "files %d, matching %d, repetitions %d\n", files, files / 2,
           repetitions);
  print(line);
  snprintf(line, sizeof line, "DeleteFilesByMask median: %.1f ms\n", median(kestrel));
  print(line);
  snprintf(line, sizeof line, "cmd /c del /a /q median: %.1f ms (of which starting cmd /c rem: %.1f ms)\n",
           median(del), median(emptyCmd));
  print(line);
  snprintf(line, sizeof line, "ratio DeleteFilesByMask / del: %.3f\n", median(kestrel) / median(del));
  print(line);
  return 0;
}
