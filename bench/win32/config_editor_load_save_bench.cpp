// Loading a config into the editor and saving it back, on real windows and real files under
// Wine: the tab's own handlers over the Win32 platform, the grid realized and shown, each
// timed until the window has painted. Prints the median of several runs per size and checks
// the goals: each under one second at 100 000 lines, and 10 times the lines within 12 times
// the time.
//
//   config_editor_load_save_bench [runs]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/sample_config.h"
#include "bench/win32/bench_output.h"
#include "kestrel/configeditor/config_editor_tab.h"
#include "kestrel/platform/win32/wide.h"
#include "kestrel/platform/win32/win32_platform.h"
#include "kestrel/ui/dispatch.h"
#include "kestrel/ui/form.h"
#include "kestrel/ui/headless/scripted_dialogs.h"
#include "kestrel/ui/win32/win32_backend.h"

using namespace kestrel;
using bench::median;
using bench::millis;
using bench::print;

namespace {

// A session pointing the tab at a scratch folder under the user's temp folder, so the bench never
// touches a real Steam install.
struct ScratchSession : steam::Session {
  std::string folder;
  std::string steamFolder() const override { return folder; }
  std::string account() const override { return "bench"; }
};

// UpdateWindow sends any pending paint, the loop drains queued messages, and RedrawWindow with
// RDW_ALLCHILDREN paints every child at once, so a timing that ends here includes the grid's
// painting.
void pumpAndPaint(HWND window) {
  UpdateWindow(window);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // _wtoi gives 0 for a non-numeric argument, and max raises that to one run; with no argument
  // there are five.
  const int runs = argc > 1 ? std::max(1, _wtoi(argv[1])) : 5;
  platform::Win32Platform platform;
  wchar_t temp[MAX_PATH + 1];
  GetTempPathW(MAX_PATH + 1, temp);
  ScratchSession session;
  session.folder = kestrel::win32::narrow(temp) + "kestrel-io-bench\\";
  const std::string configs = session.folder + "steamapps\\bench\\team fortress 2\\tf\\cfg\\";
  // Each level from the scratch root down is created parent before child, so the cfg folder exists
  // before any config is written.
  for (std::string part : {"", "steamapps\\", "steamapps\\bench\\", "steamapps\\bench\\team fortress 2\\",
                           "steamapps\\bench\\team fortress 2\\tf\\", "steamapps\\bench\\team fortress 2\\tf\\cfg\\"})
    platform.files.createDirectory(session.folder + part);

  ui::win32::Win32Backend backend;
  ui::ScriptedDialogs dialogs;
  ui::GuardedDispatcher dispatcher(dialogs);
  ui::Form form("MWindow");
  form.setDispatcher(&dispatcher);
  form.setClientSize({498, 463});
  auto& pages = form.add<ui::PageControl>("FormControl");
  pages.setBounds({8, 35, 481, 409});
  auto& sheet = pages.addSheet("ConfigEditor", "Редактор конфигов");
  configeditor::ConfigEditorTab tab(sheet, platform.view(), session, dialogs);
  backend.realize(form, nullptr);
  backend.show(form);
  HWND window = ui::win32::Win32Backend::windowOf(form);
  auto& selector = dynamic_cast<ui::ComboBox&>(*sheet.find("CE_CFSelector"));
  // The first entry of the config selector is picked once, before any run; load and save act on
  // whatever it names.
  selector.setSelectedIndex(0);

  struct Result {
    std::size_t lines;
    double load, save;
  };
  std::vector<Result> results;
  bool correct = true;
  for (std::size_t lines : {10000u, 100000u}) {
    const auto content = configeditor::bench::SampleConfigLines(lines);
    std::vector<double> loads, saves;
    for (int run = 0; run < runs; ++run) {
      // The file is rewritten and the grid emptied and painted before each run, outside the
      // timing, so every load starts from the same state.
      platform.files.writeLines(configs + "autoexec.cfg", content);
      tab.editor().clearRows();
      pumpAndPaint(window);
      // Scripted answers are cleared each run: one Yes for the load, then Yes and No for the save,
      // so three dialogs are expected per run.
      dialogs.clear();
      dialogs.answer({ui::Answer::Yes});
      loads.push_back(millis([&] {
        tab.CE_LoadClick();
        pumpAndPaint(window);
      }));
      dialogs.answer({ui::Answer::Yes, ui::Answer::No});
      saves.push_back(millis([&] {
        tab.CE_SaveClick();
        pumpAndPaint(window);
      }));
      // Rows above half the lines is a loose check that the load arrived: at 10 000 lines, more
      // than 5 000 rows.
      correct = correct && dialogs.shown().size() == 3 && tab.editor().rowCount() > lines / 2;
    }
    results.push_back({lines, median(loads), median(saves)});
    char line[160];
    std::snprintf(line, sizeof line, "%7zu lines: load %8.1f ms, save %8.1f ms (median of %d)\n",
                  lines, results.back().load, results.back().save, runs);
    print(line);
  }
  // results holds the 10 000-line size first, then the 100 000-line size; load medians of 50 ms
  // and 400 ms give growth 8x, within 12.
  const Result& small = results[0];
  const Result& large = results[1];
  char line[200];
  std::snprintf(line, sizeof line,
                "growth 10x lines: load %.1fx, save %.1fx\n"
                "goal (100000 lines under 1000 ms each, growth within 12x): %s\n",
                large.load / small.load, large.save / small.save,
                correct && large.load < 1000 && large.save < 1000 && large.load / small.load <= 12 &&
                        large.save / small.save <= 12
                    ? "met"
                    : "NOT met");
  print(line);
  // Only the config file is deleted; the folders made above stay.
  platform.files.deleteFile(configs + "autoexec.cfg");
  backend.unrealize(form);
  // The exit code reflects only the correctness checks, not whether the timing goal was met.
  return correct ? 0 : 1;
}
