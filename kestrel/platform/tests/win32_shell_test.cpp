// The real shell: "open" on a program runs it, with the parameters given. The shell library
// is loaded on this first use, not with the program.
#include <windows.h>
#include <gtest/gtest.h>

#include <set>

#include "kestrel/platform/win32/win32_platform.h"

namespace kestrel::platform {
namespace {

std::set<std::uint32_t> steamIds(Processes& processes) {
  std::set<std::uint32_t> ids;
  for (const auto& p : processes.snapshot().value()) {
    auto cut = p.exeName.find_last_of("\\:");
    if (p.exeName.substr(cut == std::string::npos ? 0 : cut + 1) == "Steam.exe") ids.insert(p.id);
  }
  return ids;
}

TEST(Win32Shell, OpenRunsAProgramWithItsParameters) {
  Win32Platform platform;
  auto before = steamIds(platform.processes);
  // The stand-in waits the seconds it is given: 30 keeps it alive long enough to be seen.
  platform.shell.open(platform.environment.programFolder() + "Steam.exe", "30");

  std::set<std::uint32_t> started;
  for (int i = 0; i < 200 && started.empty(); ++i) {
    for (auto id : steamIds(platform.processes))
      if (!before.count(id)) started.insert(id);
    if (started.empty()) Sleep(50);
  }
  ASSERT_EQ(started.size(), 1u) << "the shell started no Steam.exe";
  EXPECT_TRUE(platform.processes.terminate(*started.begin()));
}

// The system's own programs are started by their full path there, not found by the shell.
TEST(Win32Environment, TheWindowsFolderHoldsTheRegistryEditor) {
  Win32Platform platform;
  const std::string folder = platform.environment.windowsFolder();
  ASSERT_GT(folder.size(), 3u);
  EXPECT_EQ(folder.substr(1, 2), ":\\") << folder;
  EXPECT_EQ(folder.back(), '\\') << folder;
  EXPECT_TRUE(platform.files.fileExists(folder + "regedit.exe")) << folder;
}

}  // namespace
}  // namespace kestrel::platform
