/*
 * Reads the system's local time with GetLocalTime and copies its year-through-millisecond fields,
 * in order, into a LocalDateTime.
 */
#include "kestrel/platform/win32/win32_clock.h"

#include <windows.h>

namespace kestrel::platform {

LocalDateTime Win32Clock::now() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
}

}  // namespace kestrel::platform
