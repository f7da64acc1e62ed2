// The video settings save with a failure at every step it takes on the platform: each
// registry value and each file holds its old or its new content afterwards, and a save that
// left anything undone has said so and never reported success.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>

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

struct World {
  const char* name;
  std::string steamFolder;
  std::string account;
  std::function<void(MemoryPlatform&)> build;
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

bool shownText(const std::vector<DialogRecord>& shown, const std::string& text) {
  for (const DialogRecord& d : shown)
    if (d.text == text) return true;
  return false;
}

TEST(SaveFaultSweep, EachFailurePointLeavesOldOrNewAndNeverReportsSuccessAfterAFailure) {
  const World worlds[] = {
      {"today's layout", "C:\\Program Files (x86)\\Steam\\", "boris_2fort",
       [](MemoryPlatform& p) {
         commonWorld(p);
         p.files.addFile("C:\\Program Files (x86)\\Steam\\config\\loginusers.vdf",
                         keyvalues::testing::kLoginUsers);
         p.files.addFile(
             "C:\\Program Files (x86)\\Steam\\userdata\\52079950\\config\\localconfig.vdf",
             keyvalues::testing::LocalConfig(3));
       }},
      {"layout of before 2013", "C:\\Steam\\", "alice",
       [](MemoryPlatform& p) {
         commonWorld(p);
         p.files.addFolder("C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg");
       }},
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
        tab.LoadAccountLaunchOptions();
      });
      EXPECT_TRUE(dialogs.shown().empty()) << "the start-up of the world";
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
      dynamic_cast<ui::Edit&>(*sheet.find("LaunchOptions")).type("-novid -high +exec \"my cfg\"");

      const PlatformState before = StateOf(p);
      p.faults.failAt(k);
      dialogs.answer({ui::Answer::Yes});
      dynamic_cast<ui::Button&>(*sheet.find("SaveApply")).click();
      const PlatformState after = StateOf(p);
      const std::string failed = p.faults.failedOperation();
      if (k == 0) {
        intended = after;
        EXPECT_TRUE(shownText(dialogs.shown(), kSavedText));
        EXPECT_FALSE(ui::ToldOfAFailure(dialogs.shown()));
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
