#pragma once
// Everything of the operating system that the program's logic may use, passed in as one bundle.
#include "kestrel/platform/clock.h"
#include "kestrel/platform/environment.h"
#include "kestrel/platform/files.h"
#include "kestrel/platform/processes.h"
#include "kestrel/platform/registry.h"
#include "kestrel/platform/shell.h"

namespace kestrel::platform {

struct Platform {
  Registry& registry;
  FileSystem& files;
  Processes& processes;
  Shell& shell;
  Clock& clock;
  Environment& environment;
};

}  // namespace kestrel::platform
