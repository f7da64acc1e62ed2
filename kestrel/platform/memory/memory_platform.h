#pragma once
// All six in-memory services in one object, for tests, with one fault schedule across them.
#include "kestrel/platform/memory/memory_clock.h"
#include "kestrel/platform/memory/memory_environment.h"
#include "kestrel/platform/memory/memory_file_system.h"
#include "kestrel/platform/memory/memory_processes.h"
#include "kestrel/platform/memory/memory_registry.h"
#include "kestrel/platform/memory/memory_shell.h"
#include "kestrel/platform/platform.h"

namespace kestrel::platform {

struct MemoryPlatform {
  MemoryPlatform() {
    registry.setFaultSchedule(&faults);
    files.setFaultSchedule(&faults);
    processes.setFaultSchedule(&faults);
    shell.setFaultSchedule(&faults);
  }
  MemoryPlatform(const MemoryPlatform&) = delete;
  MemoryPlatform& operator=(const MemoryPlatform&) = delete;

  // Counts the failable operations of all services together and fails the k-th of them.
  FaultSchedule faults;
  MemoryRegistry registry;
  MemoryFileSystem files;
  MemoryProcesses processes;
  MemoryShell shell;
  MemoryClock clock;
  MemoryEnvironment environment;

  Platform view() { return {registry, files, processes, shell, clock, environment}; }
};

}  // namespace kestrel::platform
