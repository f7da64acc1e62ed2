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
  World() { form.setDispatcher(&dispatcher); }

  MemoryPlatform platform;
  ui::ScriptedDialogs dialogs;
  ui::GuardedDispatcher dispatcher{dialogs};
  ui::Form form{"MWindow"};
  ui::TabSheet& sheet = form.add<ui::TabSheet>("ProblemSolver");
  testing_support::FixedSession session;
  int endRequests = 0;
  RepairTab tab{sheet, platform.view(), dialogs, session, [this] { ++endRequests; }};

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
                    const std::function<void(World&, const std::string&)>& alsoCheck = {}) {
  World world;
  make(world);
  const PlatformState before = platform::StateOf(world.platform);
  world.platform.faults.failAt(failAt);
  act(world);
  const PlatformState after = platform::StateOf(world.platform);
  const std::string where = "failing operation " + std::to_string(failAt) + ": " +
                            world.platform.faults.failedOperation();
  if (alsoCheck) alsoCheck(world, where);
  if (failAt == 0) {
    intended = after;
    EXPECT_FALSE(after == before) << "the run without failures changed nothing";
    return world.platform.faults.count();
  }
  for (const std::string& violation : platform::NeitherOldNorNew(before, *intended, after))
    ADD_FAILURE() << where << ": " << violation;
  if (!(after == *intended)) {
    EXPECT_TRUE(ui::ToldOfAFailure(world.dialogs.shown())) << where << ": left undone without a word";
    for (const std::string& success : successTexts)
      for (const std::string& text : world.dialogs.texts())
        EXPECT_NE(text, success) << where << ": success shown";
  }
  return world.platform.faults.count();
}

// --- Cache removal ----------------------------------------------------------------------

constexpr char kOwnTf[] = "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\";
constexpr char kTodaysTf[] = "D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\";

// Files of every category, several of each mask, and files beside them that stay.
const char* const kCacheFiles[] = {
    "maps\\cp_a.bsp", "maps\\koth_x.BSP", "maps\\cp_a.nav", "maps\\readme.txt",
    "downloads\\1.dat", "downloads\\2.dat", "materials\\temp\\s1.vtf", "materials\\temp\\s2.vtf",
    "cfg\\autoexec.cfg", "cfg\\config.cfg", "cfg\\notes", "maps\\graphs\\cp_a.ain",
    "maps\\graphs\\cp_b.ain", "maps\\soundcache\\_master.cache", "maps\\soundcache\\x.cache",
    "screenshots\\a.jpg", "screenshots\\b.jpg",
    "download\\maps\\cp_o.bsp", "download\\maps\\cp_o.nav", "download\\maps\\cp_p.bsp",
    "download\\user_custom\\ab\\ab12.dat", "download\\user_custom\\ab\\ab34.dat",
    "download\\user_custom\\0f\\0f01.dat", "download\\readme.txt"};

struct CacheSweep {
  const char* name;
  bool todays;  // today's Steam with the game in a second library, else the old layout
  const char* button;
  const char* success;
};

class CacheRemovalSweep : public ::testing::TestWithParam<CacheSweep> {};

TEST_P(CacheRemovalSweep, EveryFailurePointLeavesOldOrNewAndNeverPraisesWhatFailed) {
  const CacheSweep& c = GetParam();
  auto make = [&](World& w) {
    w.platform.registry.setValue(RegistryRoot::LocalMachine, "Software\\Valve\\Steam",
                                 "InstallPath", RegistryValueType::String, "C:\\Steam");
    const std::string tf = c.todays ? kTodaysTf : kOwnTf;
    if (c.todays) {
      w.platform.files.addFile("C:\\Steam\\config\\loginusers.vdf", keyvalues::testing::kLoginUsers);
      w.platform.files.addFile("C:\\Steam\\config\\libraryfolders.vdf",
                               keyvalues::testing::kLibraryFoldersNew);
      w.platform.files.addFile("D:\\SteamLibrary\\steamapps\\appmanifest_440.acf",
                               keyvalues::testing::kAppManifest440);
      w.session.login = "alice_tf";
    }
    for (const char* file : kCacheFiles) w.platform.files.addFile(tf + file, "data");
  };
  auto act = [&](World& w) {
    w.dialogs.answer({Answer::Yes});
    w.control<ui::Button>(c.button).click();
  };
  std::optional<PlatformState> intended;
  const std::size_t points = platform::SweepFailurePoints([&](std::size_t failAt) {
    return Attempt(failAt, make, act, {c.success}, intended);
  });
  EXPECT_GT(points, 0u);
  RecordProperty("failure_points", static_cast<int>(points));
  std::cout << "cache removal " << c.name << ": " << points << " failure points\n";
}

INSTANTIATE_TEST_SUITE_P(
    Categories, CacheRemovalSweep,
    ::testing::Values(
        CacheSweep{"OwnCustMaps", false, "PS_RemCustMaps", "Все нестандартные карты были успешно удалены!"},
        CacheSweep{"OwnDnlCache", false, "PS_RemDnlCache", "Содержимое кэша было успешно удалено!"},
        CacheSweep{"OwnOldSpray", false, "PS_RemOldSpray", "Содержимое кэша было успешно удалено!"},
        CacheSweep{"OwnOldCfgs", false, "PS_RemOldCfgs", "Все файлы конфигурации были успешно удалены!"},
        CacheSweep{"OwnGraphCache", false, "PS_RemGraphCache", "Содержимое кэша было успешно удалено!"},
        CacheSweep{"OwnSoundCache", false, "PS_RemSoundCache", "Содержимое кэша было успешно удалено!"},
        CacheSweep{"OwnNavFiles", false, "PS_RemNavFiles", "Файлы навигации ботов были успешно удалены!"},
        CacheSweep{"OwnScreenShots", false, "PS_RemScreenShots", "Все скриншоты были успешно удалены!"},
        CacheSweep{"TodaysCustMaps", true, "PS_RemCustMaps", "Все нестандартные карты были успешно удалены!"},
        CacheSweep{"TodaysDnlCache", true, "PS_RemDnlCache", "Содержимое кэша было успешно удалено!"},
        CacheSweep{"TodaysOldSpray", true, "PS_RemOldSpray", "Содержимое кэша было успешно удалено!"},
        CacheSweep{"TodaysOldCfgs", true, "PS_RemOldCfgs", "Все файлы конфигурации были успешно удалены!"},
        CacheSweep{"TodaysGraphCache", true, "PS_RemGraphCache", "Содержимое кэша было успешно удалено!"},
        CacheSweep{"TodaysSoundCache", true, "PS_RemSoundCache", "Содержимое кэша было успешно удалено!"},
        CacheSweep{"TodaysNavFiles", true, "PS_RemNavFiles", "Файлы навигации ботов были успешно удалены!"},
        CacheSweep{"TodaysScreenShots", true, "PS_RemScreenShots", "Все скриншоты были успешно удалены!"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Steam repair -----------------------------------------------------------------------

struct RepairSweep {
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
    w.platform.files.addFile("C:\\Steam\\AppUpdateStats.blob", "blob");
    w.platform.files.addFile("C:\\Steam\\ClientRegistry.blob", "blob");
    w.platform.files.addFile("C:\\Steam\\Steam.exe", "exe");
    w.platform.processes.start("C:\\Steam\\Steam.exe");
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
        intended, [](World& w, const std::string& where) {
          // Steam is no file or value, so only the report tells whether it was ended.
          if (w.platform.faults.failedOperation().rfind("terminate", 0) != 0) return;
          for (const std::string& text : w.dialogs.texts())
            EXPECT_NE(text, "Внимание! В памяти был обнаружен запущенный процесс Steam. Steam был успешно завершён.")
                << where;
        });
  });
  EXPECT_GT(points, 0u);
  RecordProperty("failure_points", static_cast<int>(points));
  std::cout << "Steam repair " << c.name << ": " << points << " failure points\n";
}

INSTANTIATE_TEST_SUITE_P(Choices, SteamRepairSweep,
                         ::testing::Values(RepairSweep{"Blobs", true, false},
                                           RepairSweep{"Registry", false, true},
                                           RepairSweep{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrel::repair
