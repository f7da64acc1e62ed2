#pragma once
// Waiting for the program under test: short polls up to a bound, never a fixed sleep.
#include <windows.h>

#include <optional>

namespace kestrel::e2e {

// Long enough for a cold Wine start of the program, short enough to fail a hung test.
constexpr DWORD kDefaultTimeoutMs = 10000;

// Polls `condition` until it is true or the time is up; true when it became true.
template <class Condition>
bool waitUntil(Condition condition, DWORD timeoutMs = kDefaultTimeoutMs) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  for (;;) {
    if (condition()) return true;
    if (GetTickCount64() >= deadline) return false;
    Sleep(5);
  }
}

// Polls `probe` (returning an optional) until it yields a value or the time is up.
template <class Probe>
auto waitFor(Probe probe, DWORD timeoutMs = kDefaultTimeoutMs) -> decltype(probe()) {
  decltype(probe()) found;
  waitUntil([&] { return (found = probe()).has_value(); }, timeoutMs);
  return found;
}

}  // namespace kestrel::e2e
