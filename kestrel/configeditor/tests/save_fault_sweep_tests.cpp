// The config editor's save with a failure at every step it takes on the platform, with and
// without the backup: the user's config and every other file hold their old or their new
// content afterwards, and a save that left anything undone has said so.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "kestrel/configeditor/config_editor_tab.h"
#include "kestrel/keyvalues/tests/steam_shaped_files.h"
#include "kestrel/platform/memory/fault_sweep.h"
#include "kestrel/ui/dispatch.h"
#include "kestrel/ui/form.h"
#include "kestrel/ui/headless/scripted_dialogs.h"
#include "kestrel/vpk/tests/vpk_writer.h"

namespace kestrel::configeditor::testing {
namespace {

using platform::MemoryPlatform;
using platform::PlatformState;
using ui::Answer;
using ui::DialogRecord;
using ui::MessageKind;

struct FixedSession : steam::Session {
  std::string login;
  std::string steamFolder() const override { return "C:\\Steam\\"; }
  std::string account() const override { return login; }
};

// One arrangement of Steam files. `configs` is the folder the edited config is put in, and `build`
// adds the layout's own Steam files to a fresh platform before the test adds the configs.
struct Layout {
  const char* name;
  const char* account;
  std::string configs;
  std::function<void(MemoryPlatform&)> build;
};

// Adds no Steam files, so the configs folder is the one under the account's name in the Steam
// folder's steamapps.
const Layout kOld{"old layout", "alice", "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\",
                  [](MemoryPlatform&) {}};
// The login list, the library list and the game's manifest in D:\SteamLibrary lead the editor to
// the game in that library's common folder.
const Layout kToday{
    "today's layout", "alice_tf",
    "D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\cfg\\", [](MemoryPlatform& p) {
      p.files.addFile("C:\\Steam\\config\\loginusers.vdf", keyvalues::testing::kLoginUsers);
      p.files.addFile("C:\\Steam\\config\\libraryfolders.vdf",
                      keyvalues::testing::kLibraryFoldersNew);
      p.files.addFile("D:\\SteamLibrary\\steamapps\\appmanifest_440.acf",
                      keyvalues::testing::kAppManifest440);
    }};
// A login spelled like Steam's shared folder, whose steamapps\common\team fortress 2\tf\ is
// there: it is not the account's own, the game in the library is.
const Layout kTodayLoginCommon{
    "today's layout, login common", "common",
    "D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\cfg\\", [](MemoryPlatform& p) {
      // Starts from today's files, then adds a login list naming only the account "common" and a
      // config inside the Steam folder's own common game folder; the case's places leave that
      // C:\Steam file out, so any change to it is reported by ChangedOutside.
      kToday.build(p);
      p.files.addFile("C:\\Steam\\config\\loginusers.vdf",
                      "\"users\"\n{\n\t\"76561198000000001\"\n\t{\n\t\t\"AccountName\"\t\t\"common\"\n\t}\n}\n");
      p.files.addFile("C:\\Steam\\steamapps\\common\\team fortress 2\\tf\\cfg\\autoexec.cfg", "other\r\n");
    }};

// A config pack in custom\ that runs the player's cfg\overrides\autoexec.cfg, which does not
// exist yet: the save makes the folder and writes there, never cfg\autoexec.cfg.
const Layout kTodayWithPack{
    "today's layout, a pack running the overrides", "alice_tf",
    "D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\cfg\\", [](MemoryPlatform& p) {
      kToday.build(p);
      p.files.addFile("D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\custom\\preset.vpk",
                      vpk::testing::VpkBytes({{"cfg/autoexec.cfg", "exec overrides/autoexec.cfg\r\n"}}));
    }};

TEST(SaveFaultSweep, EachFailurePointLeavesOldOrNewAndIsTold) {
  // `backup` is the answer queued for the second dialog of the save. `backupFolderExists` seeds
  // BackUps with a Registry folder and an older config backup, so the new backup must be added
  // beside them.
  struct Case {
    const Layout& layout;
    const char* name;
    Answer backup;
    bool backupFolderExists;
    // Where the save may change anything, written out: the edited file and the backup folder.
    std::vector<std::string> places;
  };
  const Case cases[] = {
      {kOld, "with the first backup", Answer::Yes, false,
       {"C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\autoexec.cfg", "C:\\Kestrel\\BackUps\\"}},
      {kOld, "with a backup beside others", Answer::Yes, true,
       {"C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\autoexec.cfg", "C:\\Kestrel\\BackUps\\"}},
      {kOld, "without backup", Answer::No, false,
       {"C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\autoexec.cfg"}},
      {kToday, "with the first backup", Answer::Yes, false,
       {"D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\cfg\\autoexec.cfg", "C:\\Kestrel\\BackUps\\"}},
      {kToday, "without backup", Answer::No, false,
       {"D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\cfg\\autoexec.cfg"}},
      {kTodayWithPack, "with the first backup", Answer::Yes, false,
       {"D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\cfg\\overrides\\", "C:\\Kestrel\\BackUps\\"}},
      {kTodayLoginCommon, "with the first backup", Answer::Yes, false,
       {"D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\cfg\\autoexec.cfg", "C:\\Kestrel\\BackUps\\"}},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.layout.name) + ", " + c.name;
    const std::string& configs = c.layout.configs;
    SCOPED_TRACE(name);
    // Declared outside the sweep so that it outlives each run: the k == 0 run stores its result
    // here, and every later run compares against it, so those runs depend on that one having run
    // first.
    PlatformState intended;
    // Calls the lambda once for each failure point k. The lambda's return value, the count of
    // operations the platform saw, is handed back to the sweep.
    const std::size_t runs = platform::SweepFailurePoints([&](std::size_t k) {
      // A fresh platform for each run, so nothing a failed run left behind reaches the next one.
      MemoryPlatform p;
      p.environment.setProgramFolder("C:\\Kestrel\\");
      p.files.addFolder("C:\\Kestrel");
      if (c.backupFolderExists) {
        p.files.addFolder("C:\\Kestrel\\BackUps\\Registry");
        p.files.addFile("C:\\Kestrel\\BackUps\\autoexec.cfg.17122026135959", "older\r\n");
      }
      c.layout.build(p);
      // A fixed clock gives every run the same time, so the k == 0 result can be compared with the
      // results of the runs that failed.
      p.clock.set({2026, 12, 17, 15, 4, 5});
      p.files.addFile(configs + "autoexec.cfg",
                      "// my own config\r\nsv_cheats 0\r\nbind w \"+forward\"\r\n");
      p.files.addFile(configs + "config.cfg", "unbindall\r\n");
      FixedSession session;
      session.login = c.layout.account;
      ui::ScriptedDialogs dialogs;
      ui::GuardedDispatcher dispatcher{dialogs};
      ui::Form form{"MWindow"};
      form.setDispatcher(&dispatcher);
      auto& sheet = form.add<ui::TabSheet>("ConfigEditor");
      ConfigEditorTab tab{sheet, p.view(), session, dialogs};
      tab.editor().appendRow("sv_cheats", "1");
      tab.editor().appendRow("fps_max", "имя");
      dynamic_cast<ui::ComboBox&>(*sheet.find("CE_CFSelector")).setSelectedIndex(0);

      // Taken after all setup and before failAt, so reading and building the tab are not counted
      // as part of the save.
      const PlatformState before = StateOf(p);
      p.faults.failAt(k);
      // Answers queued in order: Yes, then the case's backup answer.
      dialogs.answer({Answer::Yes, c.backup});
      dynamic_cast<ui::Button&>(*sheet.find("CE_Save")).click();
      const PlatformState after = StateOf(p);
      const std::string failed = p.faults.failedOperation();
      // Every change outside the case's places is a failure, whether or not the save failed.
      for (const std::string& line : platform::ChangedOutside(before, after, c.places))
        ADD_FAILURE() << "failing " << failed << ": " << line;
      // The run with k == 0 is taken as the intended result. It must change files and must show no
      // failure.
      if (k == 0) {
        intended = after;
        EXPECT_FALSE(ui::ToldOfAFailure(dialogs.shown()));
        EXPECT_NE(intended.files, before.files);
      } else {
        // Every file must match either its state before the save or its state in the intended
        // result; NeitherOldNorNew lists each one that matches neither.
        for (const std::string& line : NeitherOldNorNew(before, intended, after))
          ADD_FAILURE() << "failing " << failed << ": " << line;
        // A failed run that still reached the intended files and registry need not report
        // anything. Any other outcome must have shown a failure dialog.
        if (after.files != intended.files || after.registry != intended.registry)
          EXPECT_TRUE(ui::ToldOfAFailure(dialogs.shown()))
              << "failing " << failed << " left work undone silently";
      }
      return p.faults.count();
    });
    // One run is the unfailed reference, so fewer than two runs would mean no failure point was
    // tried.
    EXPECT_GE(runs, 2u);  // at least the old file read and the new one written
    std::cout << "[ sweep    ] config editor save, " << name << ": " << runs
              << " failure points tried\n";
    ::testing::Test::RecordProperty("failure points, " + name,
                                    static_cast<int>(runs));
  }
}

}  // namespace
}  // namespace kestrel::configeditor::testing
