// The install and the removal of an FPS config, with and without the backup box, tried with a
// failure at each of their steps: afterwards every file holds its old or its intended state,
// and when something was left undone the user was told and saw no success text.
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "kestrel/fps/tests/fps_fixture.h"
#include "kestrel/platform/memory/fault_sweep.h"
#include "kestrel/vpk/tests/vpk_writer.h"

namespace kestrel::fps::testing {
namespace {

// The success texts each handler must show when nothing fails, and must never show after a run
// that left the files other than intended.
const char kInstalled[] = "Конфиг был успешно установлен!";
const char kUninstalled[] = "Конфиг был успешно удалён!";

// One button press to sweep: how the rig is prepared beyond the shipped files, whether the backup
// box is ticked, which button is clicked, the text that marks success, and the only places the
// click may change.
struct Handler {
  const char* name;
  bool backupBox;
  std::function<void(TabRig&)> prepare;  // besides the shipped configs
  const char* button;  // its one question is answered Yes
  const char* successText;
  // Where the handler may change anything, written out: the game's autoexec.cfg and the
  // backup folder.
  std::vector<std::string> places;
};

// Gives the account its own autoexec.cfg, so both the install and the removal have a file to
// replace, back up or delete.
void WithAutoexec(TabRig& r) { r.platform.files.addFile(kConfigs + "autoexec.cfg", "exec mine\r\n"); }
// A pack folder in custom whose cfg\autoexec.cfg makes the install go on to the pack check and
// warn, so the steps of that check are swept too.
void WithAutoexecAndACustomFolder(TabRig& r) {
  WithAutoexec(r);
  r.platform.files.addFile(
      "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\custom\\pack\\cfg\\autoexec.cfg", "x");
}
// The VPK's autoexec.cfg runs comfig/main.cfg, which runs overrides/autoexec, so the install ends
// with the warning about the player's overrides.
void WithAutoexecAndAVpkRunningTheOverrides(TabRig& r) {
  WithAutoexec(r);
  r.platform.files.addFile(
      "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\custom\\cfgpack.vpk",
      vpk::testing::VpkBytes({{"cfg/autoexec.cfg", "exec comfig/main.cfg\r\n"},
                              {"cfg/comfig/main.cfg", "exec overrides/autoexec\r\n"}}));
}
// The suffix is the one the sweep's clock {2010, 3, 5, 9, 7, 3} gives (5, 3, 2010, 9, 7 and 3 run
// together), so the new backup meets a name that is already taken.
void WithAutoexecAndAnEarlierBackup(TabRig& r) {
  WithAutoexec(r);
  r.platform.files.addFile(kBackups + "autoexec.cfg.532010973", "an earlier backup\r\n");
}

void OnTodaysSteamWithAutoexec(TabRig& r) {
  OnTodaysSteam(r);
  r.platform.files.addFile(kTodaysConfigs + "autoexec.cfg", "exec mine\r\n");
}
// A login spelled like Steam's shared folder, with an autoexec.cfg where its old-layout
// folder would be: not the account's own.
void OnTodaysSteamAsLoginCommon(TabRig& r) {
  // The login becomes common, which loginusers.vdf lists as an account; the file under
  // steamapps\common lies outside this handler's places, so any change to it fails the sweep.
  OnTodaysSteamWithAutoexec(r);
  r.session.user = "common";
  r.platform.files.addFile("C:\\Program Files (x86)\\Steam\\config\\loginusers.vdf",
                           "\"users\"\n{\n\t\"76561198000000001\"\n\t{\n\t\t\"AccountName\"\t\t"
                           "\"common\"\n\t}\n}\n");
  r.platform.files.addFile(
      "C:\\Program Files (x86)\\Steam\\steamapps\\common\\team fortress 2\\tf\\cfg\\autoexec.cfg",
      "not the account's\r\n");
}

const char kOwnAutoexec[] = "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\autoexec.cfg";
const char kTodaysAutoexec[] =
    "D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\cfg\\autoexec.cfg";
const char kBackupFolder[] = "C:\\Kestrel\\BackUps\\";

// Each entry is swept on its own; the today's-Steam entries allow changes only to the library's
// autoexec.cfg and the backup folder.
const Handler kHandlers[] = {
    {"install", false, WithAutoexec, "FP_Install", kInstalled, {kOwnAutoexec}},
    {"install with the backup box", true, WithAutoexecAndAnEarlierBackup, "FP_Install",
     kInstalled, {kOwnAutoexec, kBackupFolder}},
    {"install with the backup box, the game running another autoexec.cfg", true,
     WithAutoexecAndACustomFolder, "FP_Install", kInstalled, {kOwnAutoexec, kBackupFolder}},
    {"install with the backup box, the game running a VPK's autoexec.cfg", true,
     WithAutoexecAndAVpkRunningTheOverrides, "FP_Install", kInstalled, {kOwnAutoexec, kBackupFolder}},
    {"removal", false, WithAutoexec, "FP_Uninstall", kUninstalled, {kOwnAutoexec}},
    {"removal with the backup box", true, WithAutoexecAndAnEarlierBackup, "FP_Uninstall",
     kUninstalled, {kOwnAutoexec, kBackupFolder}},
    {"install with the backup box on today's Steam", true, OnTodaysSteamWithAutoexec, "FP_Install",
     kInstalled, {kTodaysAutoexec, kBackupFolder}},
    {"removal with the backup box on today's Steam", true, OnTodaysSteamWithAutoexec, "FP_Uninstall",
     kUninstalled, {kTodaysAutoexec, kBackupFolder}},
    {"removal on today's Steam, login common", false, OnTodaysSteamAsLoginCommon, "FP_Uninstall",
     kUninstalled, {kTodaysAutoexec}},
    {"install with the backup box on today's Steam, login common", true, OnTodaysSteamAsLoginCommon,
     "FP_Install", kInstalled, {kTodaysAutoexec, kBackupFolder}},
};

// For each k a fresh rig is built and the k-th fallible operation of the click fails; k of 0 fails
// nothing and records the intended end state that the later runs of the same handler are compared
// with, so that run has to come first.
TEST(FpsFaultSweep, EveryFailurePointLeavesOldOrNewAndTellsTheUser) {
  for (const Handler& h : kHandlers) {
    SCOPED_TRACE(h.name);
    platform::PlatformState intended;
    const std::size_t points = platform::SweepFailurePoints([&](std::size_t k) {
      TabRig rig;
      // Only the pellmarfps files are shipped here, the config that index 1 of the list selects.
      rig.platform.files.addFile(kProgram + "pellmarfps.cfg", "fps_max 300\r\n");
      rig.platform.files.addFile(kProgram + "pellmarfps.txt", "pellmarfps\r\n");
      rig.platform.files.addFolder(kConfigs);
      rig.platform.clock.set({2010, 3, 5, 9, 7, 3});
      h.prepare(rig);
      rig.control<ui::ComboBox>("FP_ConfigSel").choose(1);
      if (h.backupBox) rig.control<ui::CheckBox>("FP_CreateBackUp").toggle();
      // Taken after the preparation and the choices in the tab, so only what the click does counts
      // as a change.
      const platform::PlatformState before = platform::StateOf(rig.platform);
      // Drops the dialogs raised while choosing the config, so the success and failure texts are
      // looked for only among the dialogs of the click.
      rig.dialogs.clear();
      rig.dialogs.answer({Answer::Yes});
      rig.platform.faults.failAt(k);
      rig.click(h.button);
      // Read before the faults are reset: the number of fallible operations this run performed,
      // which the lambda returns to the sweep.
      const std::size_t count = rig.platform.faults.count();
      const std::string context =
          k ? "failing step " + std::to_string(k) + ": " + rig.platform.faults.failedOperation()
            : "failing nothing";
      rig.platform.faults.failAt(0);  // what the test looks at afterwards fails nothing
      const platform::PlatformState after = platform::StateOf(rig.platform);
      // Any path changed outside the handler's places is a failure, whatever k is.
      for (const std::string& outside : platform::ChangedOutside(before, after, h.places))
        ADD_FAILURE() << outside << "; " << context;
      if (k == 0) {
        // Kept for every later k of this handler; only the fault-free run has to show the success
        // text.
        intended = after;
        bool succeeded = false;
        for (const ui::DialogRecord& d : rig.dialogs.shown()) succeeded |= d.text == h.successText;
        EXPECT_TRUE(succeeded) << context;
      }
      // Every file must be in either its state before the click or its state after the fault-free
      // run; any other content is reported.
      for (const std::string& violation : platform::NeitherOldNorNew(before, intended, after))
        ADD_FAILURE() << violation << "; " << context;
      // A run that ended anywhere but the intended state must have shown a failure dialog, and
      // never the success text.
      if (after.files != intended.files) {
        EXPECT_TRUE(ui::ToldOfAFailure(rig.dialogs.shown())) << context;
        for (const ui::DialogRecord& d : rig.dialogs.shown())
          EXPECT_NE(d.text, h.successText) << context;
      }
      return count;
    });
    std::cout << "[ sweep    ] FPS " << h.name << ": " << points << " failure points tried\n";
    // A sweep of zero points would mean the click did nothing that could fail, so it counts as a
    // failure.
    EXPECT_GT(points, 0u);
  }
}

}  // namespace
}  // namespace kestrel::fps::testing
