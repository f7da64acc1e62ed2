// Every step of the tab's two handlers failing in turn, on the in-memory platform: after each
// run every file and registry value holds its old or its new state, and a run that left
// something undone says so and shows none of the handler's success texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "kestrel/keyvalues/tests/steam_shaped_files.h"
#include "kestrel/platform/memory/fault_sweep.h"
#include "kestrel/repair/tests/repair_fixture.h"

namespace kestrel::repair {
namespace {

using platform::MemoryPlatform;
using platform::PlatformState;
using platform::RegistryRoot;
using platform::RegistryValueType;
using ui::Answer;

// A fresh tab on a fresh platform, for one run.
struct World {
  // The constructor body runs only after every member below is built, so the dispatcher is
  // attached to a form that already holds the sheet and the tab.
  World() { form.setDispatcher(&dispatcher); }

  MemoryPlatform platform;
  ui::ScriptedDialogs dialogs;
  // Members are built in declaration order, so dialogs must stay above the dispatcher that is
  // built from it.
  ui::GuardedDispatcher dispatcher{dialogs};
  ui::Form form{"MWindow"};
  // The sheet is a reference into the form above, so the form must outlive it; both belong to this
  // one World.
  ui::TabSheet& sheet = form.add<ui::TabSheet>("ProblemSolver");
  testing_support::FixedSession session;
  int endRequests = 0;
  // Declared last so the platform view, dialogs, session and sheet all exist when the tab is
  // built. The end callback only counts requests, so a handler that asks to end the program leaves
  // the world intact for the checks that follow.
  RepairTab tab{sheet, platform.view(), dialogs, session, [this] { ++endRequests; }};

  // Looks a control up on the sheet by name and checks its type; a missing name or another type
  // throws, so a renamed control stops the run instead of being silently skipped.
  template <class T>
  T& control(const std::string& name) {
    auto* typed = dynamic_cast<T*>(sheet.find(name));
    if (!typed) throw std::runtime_error("no control " + name);
    return *typed;
  }
};

// Runs `act` on a fresh world made by `make`, with the failAt-th failable operation failing,
// and checks the run against the one without failures (`intended`, filled by run 0).
// Returns the number of failable operations the run saw.
std::size_t Attempt(std::size_t failAt, const std::function<void(World&)>& make,
                    const std::function<void(World&)>& act,
                    const std::vector<std::string>& successTexts,
                    std::optional<PlatformState>& intended,
                    const std::vector<std::string>& places,
                    const std::function<void(World&, const std::string&)>& alsoCheck = {}) {
  // Every attempt builds a new World, so nothing a failure left behind in one run reaches the
  // next.
  World world;
  make(world);
  // The world as setup left it: the old state each file and value may still hold after a failed
  // run.
  const PlatformState before = platform::StateOf(world.platform);
  // failAt 0 is the run without failures; any other value names the failable operation that fails.
  world.platform.faults.failAt(failAt);
  act(world);
  const PlatformState after = platform::StateOf(world.platform);
  // Every failure message below carries this label, so a report names both the failure number and
  // the operation that failed.
  const std::string where = "failing operation " + std::to_string(failAt) + ": " +
                            world.platform.faults.failedOperation();
  // The row's own check runs first and gets the same label.
  if (alsoCheck) alsoCheck(world, where);
  // Changes outside the allowed places are reported on every run, run 0 included.
  for (const std::string& outside : platform::ChangedOutside(before, after, places))
    ADD_FAILURE() << where << ": " << outside;
  // Precondition: run 0 must come first with the same intended, because later runs dereference it.
  if (failAt == 0) {
    intended = after;
    // A run 0 that changed nothing would make every later comparison pass trivially, so it is
    // flagged.
    EXPECT_FALSE(after == before) << "the run without failures changed nothing";
    return world.platform.faults.count();
  }
  // Each file or value that matches neither the old nor the intended state, such as a half-written
  // one, is reported separately.
  for (const std::string& violation : platform::NeitherOldNorNew(before, *intended, after))
    ADD_FAILURE() << where << ": " << violation;
  // Only runs that ended short of the intended state are held to these checks; a failure that
  // still reached it needs neither a warning nor silence about success.
  if (!(after == *intended)) {
    EXPECT_TRUE(ui::ToldOfAFailure(world.dialogs.shown())) << where << ": left undone without a word";
    // Exact comparison of every shown text against every success text of the handler.
    for (const std::string& success : successTexts)
      for (const std::string& text : world.dialogs.texts())
        EXPECT_NE(text, success) << where << ": success shown";
  }
  return world.platform.faults.count();
}

// --- Cache removal ----------------------------------------------------------------------

// Today's Steam with the game where the row says; each row's own files and login.
void TodaysSteam(World& w, const std::string& login) {
  // One account whose AccountName is the login, and the session set to the same login, so the
  // account the handler picks is this row's.
  w.platform.files.addFile("C:\\Steam\\config\\loginusers.vdf",
                           "\"users\"\n{\n\t\"76561198000000001\"\n\t{\n\t\t\"AccountName\"\t\t\"" + login +
                               "\"\n\t}\n}\n");
  w.session.login = login;
  testing_support::ShipGameCfgList(w.platform);
}
// Wraps already formatted library blocks in the libraryfolders root.
void Libraries(World& w, const std::string& blocks) {
  w.platform.files.addFile("C:\\Steam\\config\\libraryfolders.vdf", "\"libraryfolders\"\n{\n" + blocks + "}\n");
}
// The path must arrive escaped as it appears in the file, which is why callers pass doubled
// backslashes; countsTheGame adds app 440 under the entry's apps.
std::string LibraryBlock(const char* number, const char* escapedPath, bool countsTheGame) {
  return std::string("\t\"") + number + "\"\n\t{\n\t\t\"path\"\t\t\"" + escapedPath + "\"\n\t\t\"apps\"\n\t\t{\n" +
         (countsTheGame ? "\t\t\t\"440\"\t\t\"1\"\n" : "") + "\t\t}\n\t}\n";
}
void Manifest(World& w, const std::string& library, const std::string& installDir) {
  w.platform.files.addFile(library + "steamapps\\appmanifest_440.acf",
                           "\"AppState\"\n{\n\t\"appid\"\t\t\"440\"\n\t\"installdir\"\t\t\"" + installDir + "\"\n}\n");
}

// One row: the button to click, the handler's one success text, the setup, and the only places it
// may change.
struct CacheSweep {
  const char* name;
  const char* button;
  const char* success;
  std::function<void(World&)> make;
  // Where the handler may change anything, written out: the category's folders in the one
  // game folder of the chosen account.
  std::vector<std::string> places;
};

// Each row becomes its own test through the INSTANTIATE call below.
class CacheRemovalSweep : public ::testing::TestWithParam<CacheSweep> {};

TEST_P(CacheRemovalSweep, EveryFailurePointLeavesOldOrNewAndNeverPraisesWhatFailed) {
  const CacheSweep& c = GetParam();
  // Every row gets Steam's install path in the machine registry before its own setup.
  auto make = [&](World& w) {
    w.platform.registry.setValue(RegistryRoot::LocalMachine, "Software\\Valve\\Steam",
                                 "InstallPath", RegistryValueType::String, "C:\\Steam");
    c.make(w);
  };
  auto act = [&](World& w) {
    // One Yes is queued for the handler's confirmation before the click.
    w.dialogs.answer({Answer::Yes});
    w.control<ui::Button>(c.button).click();
  };
  std::optional<PlatformState> intended;
  // The callback captures intended by reference, so the state recorded by run 0 is what every
  // later run is compared against.
  const std::size_t points = platform::SweepFailurePoints([&](std::size_t failAt) {
    return Attempt(failAt, make, act, {c.success}, intended, c.places);
  });
  // Zero points would mean the sweep exercised nothing.
  EXPECT_GT(points, 0u);
  // Stored as a test property so the count appears in the XML report as well as on the console.
  RecordProperty("failure_points", static_cast<int>(points));
  std::cout << "cache removal " << c.name << ": " << points << " failure points\n";
}

constexpr char kOwnTf[] = "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\";
constexpr char kTodaysTf[] = "D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\";

// Files of every category, several of each mask, and files beside them that stay.
const char* const kCacheFiles[] = {
    "maps\\cp_a.bsp", "maps\\koth_x.BSP", "maps\\cp_a.nav", "maps\\readme.txt",
    "downloads\\1.dat", "downloads\\2.dat", "materials\\temp\\s1.vtf", "materials\\temp\\s2.vtf",
    "cfg\\autoexec.cfg", "cfg\\config.cfg", "cfg\\notes", "cfg\\config_default.cfg",
    "cfg\\server_custom.cfg", "maps\\graphs\\cp_a.ain",
    "maps\\graphs\\cp_b.ain", "maps\\soundcache\\_master.cache", "maps\\soundcache\\x.cache",
    "screenshots\\a.jpg", "screenshots\\b.jpg",
    "download\\maps\\cp_o.bsp", "download\\maps\\cp_o.nav", "download\\maps\\cp_p.bsp",
    "download\\user_custom\\ab\\ab12.dat", "download\\user_custom\\ab\\ab34.dat",
    "download\\user_custom\\0f\\0f01.dat", "download\\readme.txt"};

// Puts every cache file under the given tf folder, so each category's files sit beside other
// categories' files that must stay.
void AllCaches(World& w, const std::string& tf) {
  for (const char* file : kCacheFiles) w.platform.files.addFile(tf + file, "data");
}
// The game under the account's own folder in Steam's steamapps, with no library list or manifest.
void OldLayout(World& w) { AllCaches(w, kOwnTf); }
// Steam's own folder is library 0 without the game; library 1 on D: counts app 440 and holds its
// manifest.
void TodaysLayout(World& w) {
  TodaysSteam(w, "alice_tf");
  Libraries(w, LibraryBlock("0", "C:\\\\Steam", false) + LibraryBlock("1", "D:\\\\SteamLibrary", true));
  Manifest(w, "D:\\SteamLibrary\\", "Team Fortress 2");
  AllCaches(w, kTodaysTf);
}

// Each row names one of these; when its handler leaves work undone, that text must not be shown.
constexpr char kMaps[] = "Все нестандартные карты были успешно удалены!";
constexpr char kCache[] = "Содержимое кэша было успешно удалено!";
constexpr char kCfgs[] = "Все файлы конфигурации были успешно удалены!";
constexpr char kNav[] = "Файлы навигации ботов были успешно удалены!";
constexpr char kShots[] = "Все скриншоты были успешно удалены!";

// The name lambda turns each row's name into the test's suffix, so names must be unique and valid
// as identifiers.
INSTANTIATE_TEST_SUITE_P(
    Categories, CacheRemovalSweep,
    ::testing::Values(
        CacheSweep{"OwnCustMaps", "PS_RemCustMaps", kMaps, OldLayout,
                   {"C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\maps\\"}},
        CacheSweep{"OwnDnlCache", "PS_RemDnlCache", kCache, OldLayout,
                   {"C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\downloads\\"}},
        CacheSweep{"OwnOldSpray", "PS_RemOldSpray", kCache, OldLayout,
                   {"C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\materials\\temp\\"}},
        CacheSweep{"OwnOldCfgs", "PS_RemOldCfgs", kCfgs, OldLayout,
                   {"C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\"}},
        CacheSweep{"OwnGraphCache", "PS_RemGraphCache", kCache, OldLayout,
                   {"C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\maps\\graphs\\"}},
        CacheSweep{"OwnSoundCache", "PS_RemSoundCache", kCache, OldLayout,
                   {"C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\maps\\soundcache\\"}},
        CacheSweep{"OwnNavFiles", "PS_RemNavFiles", kNav, OldLayout,
                   {"C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\maps\\"}},
        CacheSweep{"OwnScreenShots", "PS_RemScreenShots", kShots, OldLayout,
                   {"C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\screenshots\\"}},
        CacheSweep{"TodaysCustMaps", "PS_RemCustMaps", kMaps, TodaysLayout,
                   {"D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\download\\maps\\"}},
        CacheSweep{"TodaysDnlCache", "PS_RemDnlCache", kCache, TodaysLayout,
                   {"D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\download\\user_custom\\"}},
        CacheSweep{"TodaysOldSpray", "PS_RemOldSpray", kCache, TodaysLayout,
                   {"D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\materials\\temp\\"}},
        // The game's own config files are no place of this handler's.
        CacheSweep{"TodaysOldCfgs", "PS_RemOldCfgs", kCfgs, TodaysLayout,
                   {"D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\cfg\\autoexec.cfg",
                    "D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\cfg\\config.cfg"}},
        CacheSweep{"TodaysGraphCache", "PS_RemGraphCache", kCache, TodaysLayout,
                   {"D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\maps\\graphs\\"}},
        CacheSweep{"TodaysSoundCache", "PS_RemSoundCache", kCache, TodaysLayout,
                   {"D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\maps\\soundcache\\"}},
        CacheSweep{"TodaysNavFiles", "PS_RemNavFiles", kNav, TodaysLayout,
                   {"D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\maps\\",
                    "D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\download\\maps\\"}},
        CacheSweep{"TodaysScreenShots", "PS_RemScreenShots", kShots, TodaysLayout,
                   {"D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\screenshots\\"}},
        // A login spelled like Steam's shared folder: the official maps of the game in
        // steamapps\common\ are not its own, only the downloaded ones go.
        CacheSweep{"TodaysLoginCommon", "PS_RemCustMaps", kMaps,
                   [](World& w) {
                     // With the login common, the account-named folder is steamapps\common itself,
                     // where the manifest also puts the game.
                     TodaysSteam(w, "common");
                     Manifest(w, "C:\\Steam\\", "Team Fortress 2");
                     AllCaches(w, "C:\\Steam\\steamapps\\common\\Team Fortress 2\\tf\\");
                   },
                   {"C:\\Steam\\steamapps\\common\\Team Fortress 2\\tf\\download\\maps\\"}},
        // A manifest left in the Steam folder after the game moved to D:, listed first.
        CacheSweep{"TodaysStaleManifest", "PS_RemOldSpray", kCache,
                   [](World& w) {
                     // The D: layout stays the real one; the stale manifest and the tf_old files
                     // on C: lie outside the places, so touching them fails the row.
                     TodaysLayout(w);
                     Manifest(w, "C:\\Steam\\", "Team Fortress 2");
                     AllCaches(w, "C:\\Steam\\steamapps\\common\\Team Fortress 2\\tf_old\\");
                   },
                   {"D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\materials\\temp\\"}},
        // A manifest whose installdir climbs out to C:\Victim, beside the game in E:.
        CacheSweep{"TodaysClimbingInstallDir", "PS_RemOldCfgs", kCfgs,
                   [](World& w) {
                     // No library counts app 440, so the game can only be found through the
                     // manifests; the files under C:\Victim are outside the places and must
                     // survive every run.
                     TodaysSteam(w, "alice_tf");
                     Libraries(w, LibraryBlock("0", "C:\\\\Steam", false) +
                                      LibraryBlock("1", "D:\\\\SteamLibrary", false) +
                                      LibraryBlock("2", "E:\\\\Games", false));
                     Manifest(w, "D:\\SteamLibrary\\", "..\\..\\..\\Victim");
                     AllCaches(w, "C:\\Victim\\tf\\");
                     Manifest(w, "E:\\Games\\", "Team Fortress 2");
                     AllCaches(w, "E:\\Games\\steamapps\\common\\Team Fortress 2\\tf\\");
                   },
                   {"E:\\Games\\steamapps\\common\\Team Fortress 2\\tf\\cfg\\autoexec.cfg",
                    "E:\\Games\\steamapps\\common\\Team Fortress 2\\tf\\cfg\\config.cfg"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Steam repair -----------------------------------------------------------------------

struct RepairSweep {
  // Which of the two checkboxes setup ticks before the snapshot.
  const char* name;
  bool blobs, registry;
};

class SteamRepairSweep : public ::testing::TestWithParam<RepairSweep> {};

TEST_P(SteamRepairSweep, EveryFailurePointLeavesOldOrNewAndNeverPraisesWhatFailed) {
  const RepairSweep& c = GetParam();
  auto make = [&](World& w) {
    auto& r = w.platform.registry;
    r.setValue(RegistryRoot::LocalMachine, "Software\\Valve\\Steam", "InstallPath",
               RegistryValueType::String, "C:\\Steam");
    r.setValue(RegistryRoot::LocalMachine, "Software\\Valve\\Steam\\Apps\\440", "Installed",
               RegistryValueType::Dword, "");
    r.setValue(RegistryRoot::CurrentUser, "Software\\Valve\\Steam", "language",
               RegistryValueType::String, "german");
    r.setValue(RegistryRoot::CurrentUser, "Software\\Valve\\Steam", "AutoLoginUser",
               RegistryValueType::String, "alice");
    r.setDword(RegistryRoot::CurrentUser, "Software\\Valve\\Source\\tf\\Settings", "ScreenWidth",
               1024);
    // Both blob files and a running Steam, so the handler has files to delete and a process to
    // end.
    w.platform.files.addFile("C:\\Steam\\AppUpdateStats.blob", "blob");
    w.platform.files.addFile("C:\\Steam\\ClientRegistry.blob", "blob");
    w.platform.files.addFile("C:\\Steam\\Steam.exe", "exe");
    w.platform.processes.start("C:\\Steam\\Steam.exe");
    // Toggling happens in setup, before the old state is recorded.
    if (c.blobs) w.control<ui::CheckBox>("CleanBlobs").toggle();
    if (c.registry) w.control<ui::CheckBox>("CleanRegistry").toggle();
  };
  auto act = [&](World& w) {
    w.dialogs.answer({Answer::Yes, Answer::Yes});  // the repair, then ending Steam
    w.control<ui::Button>("StmExecuteNow").click();
  };
  std::optional<PlatformState> intended;
  const std::size_t points = platform::SweepFailurePoints([&](std::size_t failAt) {
    return Attempt(
        failAt, make, act,
        {"Очистка успешно выполнена! Спасибо за использование программы. Теперь Вы можете запустить Steam! Kestrel будет завершена."},
        intended,
        // The two blob files, the user's and the machine's Valve branches and Steam's language.
        {"C:\\Steam\\AppUpdateStats.blob", "C:\\Steam\\ClientRegistry.blob", "HKCU\\Software\\Valve\\",
         "HKLM\\Software\\Wow6432Node\\Valve\\"},
        [](World& w, const std::string& where) {
          // Steam is no file or value, so only the report tells whether it was ended.
          if (w.platform.faults.failedOperation().rfind("terminate", 0) != 0) return;
          // The prefix test on the operation name (rfind at position 0) means only runs whose
          // failed step was ending Steam get here, and then the message that Steam was ended must
          // not appear.
          for (const std::string& text : w.dialogs.texts())
            EXPECT_NE(text, "Внимание! В памяти был обнаружен запущенный процесс Steam. Steam был успешно завершён.")
                << where;
        });
  });
  // As in the cache sweep, a zero count would mean nothing was exercised.
  EXPECT_GT(points, 0u);
  RecordProperty("failure_points", static_cast<int>(points));
  // The console line lets the number of failure points be read for each choice.
  std::cout << "Steam repair " << c.name << ": " << points << " failure points\n";
}

// Each option alone and both together, so each step also fails in the presence of the other.
INSTANTIATE_TEST_SUITE_P(Choices, SteamRepairSweep,
                         ::testing::Values(RepairSweep{"Blobs", true, false},
                                           RepairSweep{"Registry", false, true},
                                           RepairSweep{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrel::repair
