// Kept apart: __DATE__ and __TIME__ make this file differ on every build.
#include "kestrel/shell/build_info.h"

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
  return "C++ compiler";
#endif
}

}  // namespace

std::string BuildInformation() {
  return std::string("Built on ") + KESTREL_BUILD_HOST_CPU + " with " + compilerName() + ", " +
         __DATE__ + " " + __TIME__ + ".";
}

}  // namespace kestrel::shell
