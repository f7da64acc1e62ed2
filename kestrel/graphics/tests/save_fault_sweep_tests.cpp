// The video settings save with a failure at every step it takes on the platform: each
// registry value and each file holds its old or its new content afterwards, and a save that
// left anything undone has said so and never reported success.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "kestrel/graphics/graphics_tab.h"
#include "kestrel/graphics/tests/video_settings_tables.h"
#include "kestrel/keyvalues/tests/steam_shaped_files.h"
#include "kestrel/platform/memory/fault_sweep.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/dispatch.h"
#include "kestrel/ui/form.h"
#include "kestrel/ui/headless/scripted_dialogs.h"

namespace kestrel::graphics::testing {
namespace {

using platform::MemoryPlatform;
using platform::PlatformState;
using platform::RegistryRoot;
using ui::DialogRecord;
using ui::MessageKind;

constexpr char kSavedText[] = "Изменения были успешно сохранены!";

struct FixedSession : steam::Session {
  std::string folder, login;
  std::string steamFolder() const override { return folder; }
  std::string account() const override { return login; }
};

// What both layouts share: the program folder, a settings key the save changes every value
// of, and launch options in the registry.
void commonWorld(MemoryPlatform& p) {
  p.environment.setProgramFolder("C:\\Kestrel\\");
  p.files.addFolder("C:\\Kestrel");
  p.clock.set({2026, 12, 17, 15, 4, 5});
  const std::pair<const char*, std::int32_t> stored[] = {
      {"ScreenWidth", 1024}, {"ScreenHeight", 768}, {"ScreenWindowed", 0}, {"r_rootlod", 1},
      {"mat_picmip", 1}, {"mat_antialias", 1}, {"mat_forceaniso", 1}, {"mat_trilinear", 1},
      {"DXLevel_V1", 95}, {"mat_hdr_level", 2}};
  for (auto [name, value] : stored)
    p.registry.setDword(RegistryRoot::CurrentUser, kVideoSettingsKey, name, value);
  p.registry.setValue(RegistryRoot::CurrentUser, kSteamAppKey, "LaunchOptions",
                      platform::RegistryValueType::String, "-novid");
}

struct World {
  const char* name;
  std::string steamFolder;
  std::string account;
  std::function<void(MemoryPlatform&)> build;
  // Where the save may change anything, written out: the settings key, the launch options'
  // value, the account's own localconfig.vdf and the backup folder, as far as each world has
  // them to change.
  std::vector<std::string> places;
  // The account chosen before `account`, whose options the field showed; empty for none.
  std::string previousAccount;
  // Choosing `account` shows an error (its options cannot be read), and a clean save then
  // warns that the launch options were not saved instead of reporting success.
  bool optionsUnreadable = false;
};

const char* const kSettingsPlace = "HKCU\\Software\\Valve\\Source\\tf\\Settings\\";
const char* const kLaunchOptionsPlace = "HKCU\\Software\\Valve\\Steam\\Apps\\440\\LaunchOptions";

void todaysSteam(MemoryPlatform& p) {
  commonWorld(p);
  p.files.addFile("C:\\Program Files (x86)\\Steam\\config\\loginusers.vdf",
                  keyvalues::testing::kLoginUsers);
  p.files.addFile("C:\\Program Files (x86)\\Steam\\userdata\\52079950\\config\\localconfig.vdf",
                  keyvalues::testing::LocalConfig(3));
}

bool shownText(const std::vector<DialogRecord>& shown, const std::string& text) {
  for (const DialogRecord& d : shown)
    if (d.text == text) return true;
  return false;
}

TEST(SaveFaultSweep, EachFailurePointLeavesOldOrNewAndNeverReportsSuccessAfterAFailure) {
  const World worlds[] = {
      {"today's layout", "C:\\Program Files (x86)\\Steam\\", "boris_2fort", todaysSteam,
       {kSettingsPlace, kLaunchOptionsPlace,
        "C:\\Program Files (x86)\\Steam\\userdata\\52079950\\config\\localconfig.vdf",
        "C:\\Kestrel\\BackUps\\"}},
      {"layout of before 2013", "C:\\Steam\\", "alice",
       [](MemoryPlatform& p) {
         commonWorld(p);
         p.files.addFolder("C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg");
       },
       {kSettingsPlace, kLaunchOptionsPlace}},
      // The field showed boris's options; alice's own file is damaged: neither her file nor
      // the registry's value may get his.
      {"today's layout, the chosen account's file damaged", "C:\\Program Files (x86)\\Steam\\",
       "alice_tf",
       [](MemoryPlatform& p) {
         todaysSteam(p);
         p.files.addFile(
             "C:\\Program Files (x86)\\Steam\\userdata\\39734273\\config\\localconfig.vdf",
             "\"UserLocalConfigStore\"\n{\n");
       },
       {kSettingsPlace}, "boris_2fort", true},
      // A clan's id where alice's SteamID64 should be: where her file is cannot be known.
      {"today's layout, no individual SteamID64", "C:\\Program Files (x86)\\Steam\\", "alice_tf",
       [](MemoryPlatform& p) {
         todaysSteam(p);
         std::string users = keyvalues::testing::kLoginUsers;
         const std::string id = "76561198000000001";
         users.replace(users.find(id), id.size(), "103582791429521408");
         p.files.addFile("C:\\Program Files (x86)\\Steam\\config\\loginusers.vdf", users);
       },
       {kSettingsPlace}, "boris_2fort", true},
  };
  for (const World& world : worlds) {
    SCOPED_TRACE(world.name);
    PlatformState intended;
    const std::size_t runs = platform::SweepFailurePoints([&](std::size_t k) {
      MemoryPlatform p;
      world.build(p);
      FixedSession session;
      session.folder = world.steamFolder;
      session.login = world.account;
      ui::ScriptedDialogs dialogs;
      ui::GuardedDispatcher dispatcher{dialogs};
      ui::Form form{"MWindow"};
      form.setDispatcher(&dispatcher);
      auto& sheet = form.add<ui::TabSheet>("GraphicTweaker");
      GraphicsTab tab{sheet, p.view(), session, dialogs};
      dispatcher.run([&] {
        tab.LoadVideoSettings();
        tab.LoadLaunchOptions();
      });
      if (!world.previousAccount.empty()) {
        session.login = world.previousAccount;
        dispatcher.run([&] { tab.LoadAccountLaunchOptions(); });
        session.login = world.account;
      }
      dispatcher.run([&] { tab.LoadAccountLaunchOptions(); });
      EXPECT_EQ(dialogs.shown().size(), world.optionsUnreadable ? 1u : 0u)
          << "the start-up of the world";
      dialogs.clear();
      // A change in every list, the resolution and the launch options.
      const std::pair<const char*, int> choices[] = {
          {"ScreenType", 1}, {"ModelQuality", 2}, {"TextureQuality", 0}, {"ShaderQuality", 0},
          {"WaterQuality", 2}, {"ShadowQuality", 0}, {"ColorCorrectionT", 0},
          {"AntiAliasing", 6}, {"Filtering", 5}, {"VSync", 1}, {"MotionBlur", 1},
          {"DxMode", 2}, {"HDR", 1}};
      for (auto [name, item] : choices)
        dynamic_cast<ui::ComboBox&>(*sheet.find(name)).choose(item);
      dynamic_cast<ui::Edit&>(*sheet.find("Res_Hor")).type("1920");
      dynamic_cast<ui::Edit&>(*sheet.find("Res_Vert")).type("1080");
      if (!world.optionsUnreadable)
        dynamic_cast<ui::Edit&>(*sheet.find("LaunchOptions")).type("-novid -high +exec \"my cfg\"");

      const PlatformState before = StateOf(p);
      p.faults.failAt(k);
      dialogs.answer({ui::Answer::Yes});
      dynamic_cast<ui::Button&>(*sheet.find("SaveApply")).click();
      const PlatformState after = StateOf(p);
      const std::string failed = p.faults.failedOperation();
      for (const std::string& line : platform::ChangedOutside(before, after, world.places))
        ADD_FAILURE() << "failing " << failed << ": " << line;
      if (k == 0) {
        intended = after;
        EXPECT_EQ(shownText(dialogs.shown(), kSavedText), !world.optionsUnreadable);
        EXPECT_EQ(ui::ToldOfAFailure(dialogs.shown()), world.optionsUnreadable);
        EXPECT_NE(intended.registry, before.registry);
        if (world.account == "boris_2fort") EXPECT_NE(intended.files, before.files);
      } else {
        for (const std::string& line : NeitherOldNorNew(before, intended, after))
          ADD_FAILURE() << "failing " << failed << ": " << line;
        if (after.files != intended.files || after.registry != intended.registry) {
          EXPECT_TRUE(ui::ToldOfAFailure(dialogs.shown()))
              << "failing " << failed << " left work undone silently";
          EXPECT_FALSE(shownText(dialogs.shown(), kSavedText)) << "failing " << failed;
        }
      }
      return p.faults.count();
    });
    EXPECT_GT(runs, 20u);
    std::cout << "[ sweep    ] video settings save, " << world.name << ": " << runs
              << " failure points tried\n";
    ::testing::Test::RecordProperty(std::string("failure points, ") + world.name,
                                    static_cast<int>(runs));
  }
}

}  // namespace
}  // namespace kestrel::graphics::testing
