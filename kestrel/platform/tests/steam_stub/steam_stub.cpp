// A stand-in for the Steam client: a windowless program named Steam.exe that only waits, so
// tests have a process of that name to find and end. It waits the seconds given as its first
// argument, 60 when none is given.
#include <windows.h>

#include <cwchar>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
  long seconds = 60;
  if (arguments && *arguments) {
    long given = std::wcstol(arguments, nullptr, 10);
    if (given > 0) seconds = given;
  }
  Sleep(static_cast<DWORD>(seconds) * 1000);
  return 0;
}
