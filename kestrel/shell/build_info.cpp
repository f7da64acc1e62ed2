// Kept apart: __DATE__ and __TIME__ make this file differ on every build.
#include "kestrel/shell/build_info.h"

#include <cstring>

#include "kestrel/shell/messages.h"

#ifndef KESTREL_BUILD_HOST_CPU
#define KESTREL_BUILD_HOST_CPU "unknown"
#endif

namespace kestrel::shell {
namespace {

const char* compilerName() {
#if defined(__clang__)
  return "Clang " __clang_version__;
#elif defined(__GNUC__)
  return "GCC " __VERSION__;
#else
  return "C++";
#endif
}

// __DATE__ ("Dec 18 2026", the day padded with a blank) as "18.12.2026".
std::string dayMonthYear(const char* date) {
  static const char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
  const char* found = std::strstr(kMonths, std::string(date, 3).c_str());
  const int month = found ? static_cast<int>(found - kMonths) / 3 + 1 : 0;
  std::string day(date + 4, 2);
  if (day[0] == ' ') day[0] = '0';
  return day + "." + (month < 10 ? "0" : "") + std::to_string(month) + "." + std::string(date + 7, 4);
}

}  // namespace

std::string BuildInformation() {
  return messages::BuiltOn(KESTREL_BUILD_HOST_CPU, compilerName(), dayMonthYear(__DATE__), __TIME__);
}

}  // namespace kestrel::shell
