// A stand-in for the Steam client: a windowless program named Steam.exe that only waits, so
// tests have a process of that name to find and end. It waits the seconds given as its first
// argument (60 when none is given) and then ends with the exit code given as its second (0
// when none is given).
#include <windows.h>

#include <cwchar>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
  long seconds = 60;
  long exitCode = 0;
  if (arguments && *arguments) {
    wchar_t* rest = nullptr;
    long given = std::wcstol(arguments, &rest, 10);
    if (rest != arguments && given >= 0) seconds = given;
    exitCode = std::wcstol(rest, nullptr, 10);
  }
  Sleep(static_cast<DWORD>(seconds) * 1000);
  return static_cast<int>(exitCode);
}
