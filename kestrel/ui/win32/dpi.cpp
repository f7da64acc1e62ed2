/*
 * Reports the DPI that the screen or a given window is drawn at, for the header's scaling helpers.
 */
#include "kestrel/ui/win32/dpi.h"

namespace kestrel::ui::win32 {

int systemDpi() {
  // Measured once on the first call and kept. Without a screen DC, or on a value of zero or less,
  // it is 96.
  static const int dpi = [] {
    HDC screen = GetDC(nullptr);
    int value = screen ? GetDeviceCaps(screen, LOGPIXELSY) : kDesignDpi;
    if (screen) ReleaseDC(nullptr, screen);
    return value > 0 ? value : kDesignDpi;
  }();
  return dpi;
}

int windowDpi(HWND window) {
  // Windows 10 (1607) and later tell each window its monitor's DPI; older systems have one.
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  // Looked up once at run time, so where user32 lacks the function the pointer is null and the
  // system DPI is used.
  static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (getDpiForWindow && window) {
    // A zero result also falls back to the system DPI.
    if (UINT dpi = getDpiForWindow(window); dpi > 0) return static_cast<int>(dpi);
  }
  return systemDpi();
}

}  // namespace kestrel::ui::win32
