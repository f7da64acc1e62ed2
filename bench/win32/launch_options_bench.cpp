// The chosen account's launch options on a large localconfig.vdf, on real files under Wine:
// the read when an account is chosen, the write-back of one changed value (written beside and
// put in place), and the whole save as the tab runs it (also the Steam process check and the
// backup copy). Prints the median of several runs of each and checks the goal: the read and the
// write-back each under 100 ms for a file of 5 MB.
//
//   launch_options_bench [runs]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/win32/bench_output.h"
#include "kestrel/graphics/account_launch_options.h"
#include "kestrel/keyvalues/tests/steam_shaped_files.h"
#include "kestrel/platform/win32/wide.h"
#include "kestrel/platform/win32/win32_platform.h"
#include "kestrel/steam/account_launch_options.h"
#include "kestrel/ui/headless/scripted_dialogs.h"

using namespace kestrel;
using bench::fixed;
using bench::median;
using bench::millis;
using bench::print;

namespace {

struct BenchSession : steam::Session {
  std::string folder;
  std::string steamFolder() const override { return folder; }
  std::string account() const override { return "boris_2fort"; }
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int runs = argc > 1 ? std::max(1, _wtoi(argv[1])) : 9;
  platform::Win32Platform win32;
  platform::Platform platform = win32.view();
  wchar_t temp[MAX_PATH + 1];
  GetTempPathW(MAX_PATH + 1, temp);
  BenchSession session;
  session.folder = kestrel::win32::narrow(temp) + "kestrel-vdf-bench\\";
  const std::string program = session.folder + "Kestrel\\";
  const std::string config = session.folder + "userdata\\52079950\\config\\";
  for (std::string part : {"", "Kestrel\\", "config\\", "userdata\\", "userdata\\52079950\\",
                           "userdata\\52079950\\config\\"})
    platform.files.createDirectory(session.folder + part);
  platform.files.writeAllAtomically(session.folder + "config\\loginusers.vdf",
                                    keyvalues::testing::kLoginUsers);
  // 5 MB: each further app's block is some 350 bytes.
  const std::string original = keyvalues::testing::LocalConfig(15000);
  const std::string path = config + "localconfig.vdf";
  platform.files.writeAllAtomically(path, original);

  // The backups go beside the "program": a folder of the bench's own.
  struct ProgramHere : platform::Environment {
    std::string folder, line, windows;
    std::string programFolder() override { return folder; }
    std::string commandLine() override { return line; }
    std::string windowsFolder() override { return windows; }
  } environment;
  environment.folder = program;
  environment.windows = platform.environment.windowsFolder();
  platform::Platform saving{platform.registry, platform.files, platform.processes, platform.shell,
                            platform.clock, environment};

  std::vector<double> reads, writes, saves;
  bool ok = true;
  for (int run = 0; run < runs; ++run) {
    std::optional<std::string> options;
    reads.push_back(millis([&] { options = graphics::ReadAccountLaunchOptions(platform, session); }));
    ok = ok && options && *options == (run % 2 ? "-bench 1" : "-novid -console +exec \"my cfg\" -path C:\\tf2\\");
    ui::ScriptedDialogs dialogs;
    bool saved = false;
    saves.push_back(millis([&] {
      saved = graphics::SaveAccountLaunchOptions(saving, session, dialogs,
                                                 run % 2 ? "-novid -console +exec \"my cfg\" -path C:\\tf2\\" : "-bench 1");
    }));
    ok = ok && saved && dialogs.shown().empty();
    // The write-back alone: the file read, the one value changed, written beside and put in
    // place; twice, so the file ends as the save left it.
    for (const char* text : {"-bench 2", run % 2 ? "-novid -console +exec \"my cfg\" -path C:\\tf2\\" : "-bench 1"})
      writes.push_back(millis([&] {
        platform.files.writeAllAtomically(
            path, steam::WithAccountLaunchOptions(platform.files.readAll(path), path, text));
      }));
  }
  const std::string back = platform.files.readAll(path);
  ok = ok && (runs % 2 ? back != original : back == original);

  const double read = median(reads), write = median(writes), save = median(saves);
  print("localconfig.vdf of " + fixed(original.size() / 1048576.0) + " MB, " + std::to_string(runs) +
        " runs each\n");
  print("read when an account is chosen, median: " + fixed(read) + " ms\n");
  print("written back (read, one value changed, written beside and replaced), median: " + fixed(write) +
        " ms\n");
  print("whole save (also the Steam process check and the backup copy), median: " + fixed(save) + " ms\n");
  print(std::string("goal (read and write-back each under 100 ms): ") +
        (read < 100 && write < 100 ? "met" : "NOT met") + "\n");
  if (!ok) print("bench: the file did not come back as expected\n");

  // Leave nothing behind.
  auto clear = [&](const std::string& folder) {
    if (auto entries = platform.files.list(folder + "*.*"))
      for (const auto& e : *entries) platform.files.deleteFile(folder + e.name);
    RemoveDirectoryW(kestrel::win32::widen(folder).c_str());
  };
  clear(program + "BackUps\\LocalConfig\\");
  clear(program + "BackUps\\Registry\\");
  clear(program + "BackUps\\");
  clear(program);
  clear(config);
  clear(session.folder + "userdata\\52079950\\");
  clear(session.folder + "userdata\\");
  clear(session.folder + "config\\");
  clear(session.folder);
  return ok ? 0 : 1;
}
