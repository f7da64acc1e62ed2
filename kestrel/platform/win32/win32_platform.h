#pragma once
// The real platform: all six services over the Windows API, as the program uses them.
#include "kestrel/platform/platform.h"
#include "kestrel/platform/win32/win32_clock.h"
#include "kestrel/platform/win32/win32_environment.h"
#include "kestrel/platform/win32/win32_file_system.h"
#include "kestrel/platform/win32/win32_processes.h"
#include "kestrel/platform/win32/win32_registry.h"
#include "kestrel/platform/win32/win32_shell.h"

namespace kestrel::platform {

struct Win32Platform {
  Win32Registry registry;
  Win32FileSystem files;
  Win32Processes processes;
  Win32Shell shell;
  Win32Clock clock;
  Win32Environment environment;

  Platform view() { return {registry, files, processes, shell, clock, environment}; }
};

}  // namespace kestrel::platform
