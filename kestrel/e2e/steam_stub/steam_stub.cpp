// Stands in for a running Steam client: a process named Steam.exe that does nothing until it
// is ended from outside.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  for (;;) Sleep(INFINITE);
}
