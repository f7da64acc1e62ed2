// Every handler of this room that writes a user's file or the registry, tried with a failure at
// each of its steps: afterwards every file and registry value holds its old or its intended
// state, nothing changed outside the few places the handler may change, and when something was
// left undone the user was told and saw no success text.
#include <functional>
#include <iostream>
#include <set>

#include "kestrel/backups/backups_tab.h"
#include "kestrel/backups/config_backup.h"
#include "kestrel/backups/tests/backups_fixture.h"
#include "kestrel/platform/memory/fault_sweep.h"

namespace kestrel::backups::testing {
namespace {

using platform::ProgramRun;
using platform::RegistryRoot;
using platform::RunOutcome;
using Rig = TabRig<BackupsTab>;

const std::string kRegistryBackups = kBackups + "Registry\\";
const char kRegistryEditor[] = "C:\\Windows\\regedit.exe";
const char kSettings[] = "Software\\Valve\\Source\\tf\\Settings";
// The values the registry editor stand-in exports and imports.
const char* const kSettingNames[] = {"mat_picmip", "mat_vsync"};

// The path between the first pair of quotes of the editor's parameters.
std::string QuotedFile(std::string_view parameters) {
  const size_t open = parameters.find('"');
  const size_t close = parameters.find('"', open + 1);
  return std::string(parameters.substr(open + 1, close - open - 1));
}

// The registry editor as the shell starts it, acting on the same in-memory system, so its own
// steps can fail too: "/ea" writes the game's settings into the file whole or not at all, "/s"
// writes the file's values back one by one. A step that fails ends it with an error code, as
// the real editor ends.
void InstallRegistryEditor(Rig& rig) {
  rig.platform.shell.setProgram(kRegistryEditor, [&rig](std::string_view parameters,
                                                        std::uint32_t) -> ProgramRun {
    platform::MemoryPlatform& p = rig.platform;
    const std::string file = QuotedFile(parameters);
    try {
      if (parameters.starts_with("/ea ")) {
        auto key = p.registry.openReadOnly(RegistryRoot::CurrentUser, kSettings);
        if (!key) return {RunOutcome::Ended, 1};
        std::string text = "REGEDIT4\r\n";
        for (const char* name : kSettingNames)
          text += std::string(name) + "=" + std::to_string(key->readInteger(name)) + "\r\n";
        p.files.writeAllAtomically(file, text);
      } else {
        const std::vector<std::string> lines = p.files.readLines(file);
        for (size_t i = 1; i < lines.size(); ++i) {
          const size_t equals = lines[i].find('=');
          auto key = p.registry.openOrCreate(RegistryRoot::CurrentUser, kSettings);
          if (!key) return {RunOutcome::Ended, 1};
          key->writeInteger(lines[i].substr(0, equals), std::stoi(lines[i].substr(equals + 1)));
        }
      }
    } catch (const std::exception&) {
      return {RunOutcome::Ended, 1};
    }
    return {RunOutcome::Ended, 0};
  });
}

struct Handler {
  const char* name;
  // The world before the handler runs. Every question is answered Yes.
  std::function<void(Rig&)> prepare;
  // Runs it; true when it reported a failure to its caller (an outcome, an exception) rather
  // than on screen.
  std::function<bool(Rig&)> run;
  // Its texts of success, written out as the user reads them.
  std::vector<std::string> successTexts;
  // The only places it may change: a folder (ending in a backslash) with all below it, or a
  // registry key with its values.
  std::vector<std::string> places;
  // It refuses the request: the run without a failure changes nothing and warns.
  bool refuses = false;
};

// Where a backup of alice's config folder was taken from, as recorded beside it.
const std::string kOrigins = "C:\\Kestrel\\BackUps\\Origins\\";


const Handler kHandlers[] = {
    {"config backup",
     [](Rig& r) {
       r.platform.files.addFile(kConfigs + "config.cfg", "sensitivity 3\r\n");
       r.platform.clock.set({2010, 3, 5, 9, 7, 3});
     },
     [](Rig& r) {
       return BackUpConfigFile(r.platform.view(), r.session, "config.cfg") ==
              BackupOutcome::Failed;
     },
     {},
     {"C:\\Kestrel\\BackUps\\"}},
    {"config backup beside one of the same name",
     [](Rig& r) {
       r.platform.files.addFile(kConfigs + "autoexec.cfg", "at 11:01:05\r\n");
       r.platform.files.addFile(kBackups + "autoexec.cfg.5320101115", "at 01:11:05\r\n");
       r.platform.clock.set({2010, 3, 5, 11, 1, 5});
     },
     [](Rig& r) {
       return BackUpConfigFile(r.platform.view(), r.session, "autoexec.cfg") ==
              BackupOutcome::Failed;
     },
     {},
     {"C:\\Kestrel\\BackUps\\"}},
    {"restore of a config backup",
     [](Rig& r) {
       r.platform.files.addFile(kConfigs + "config.cfg", "current\r\n");
       r.platform.files.addFile(kBackups + "config.cfg.532010973", "backed up\r\n");
       r.click("BU_UpdateBuList");
       r.control<ui::ListBox>("BU_BkList").choose(0);
     },
     [](Rig& r) {
       r.click("BU_RestoreBUp");
       return false;
     },
     {"Файл резервной копии был успешно восстановлен!"},
     {"C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\"}},
    {"restore of a config backup on today's Steam",
     [](Rig& r) {
       OnTodaysSteam(r);
       r.platform.files.addFile(kTodaysConfigs + "config.cfg", "current\r\n");
       r.platform.files.addFile(kBackups + "config.cfg.532010973", "backed up\r\n");
       r.click("BU_UpdateBuList");
       r.control<ui::ListBox>("BU_BkList").choose(0);
     },
     [](Rig& r) {
       r.click("BU_RestoreBUp");
       return false;
     },
     {"Файл резервной копии был успешно восстановлен!"},
     {"D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\cfg\\"}},
    {"config backup on today's Steam",
     [](Rig& r) {
       OnTodaysSteam(r);
       r.platform.files.addFile(kTodaysConfigs + "config.cfg", "sensitivity 3\r\n");
       r.platform.clock.set({2010, 3, 5, 9, 7, 3});
     },
     [](Rig& r) {
       try {
         return BackUpConfigFile(r.platform.view(), r.session, "config.cfg") ==
                BackupOutcome::Failed;
       } catch (const platform::FileError&) {
         return true;  // Steam's files unreadable: the caller stops with this error
       }
     },
     {},
     {"C:\\Kestrel\\BackUps\\"}},
    {"removal of a config backup",
     [](Rig& r) {
       r.platform.files.addFile(kBackups + "config.cfg.532010973", "one\r\n");
       r.platform.files.addFile(kBackups + "autoexec.cfg.5320101115", "two\r\n");
       r.click("BU_UpdateBuList");
       r.control<ui::ListBox>("BU_BkList").choose(1);
     },
     [](Rig& r) {
       r.click("BU_RemoveBUp");
       return false;
     },
     {},
     {"C:\\Kestrel\\BackUps\\"}},
    {"config backup from cfg\\overrides\\ beside a record left without its backup",
     [](Rig& r) {
       r.platform.files.addFile(kConfigs + "overrides\\autoexec.cfg", "fps_max 144\r\n");
       r.platform.files.addFile(kOrigins + "autoexec.cfg.532010973", "C:\\Victim\\\r\n");
       r.platform.clock.set({2010, 3, 5, 9, 7, 3});
     },
     [](Rig& r) {
       return BackUpFile(r.platform.view(), kConfigs + "overrides\\", "autoexec.cfg") ==
              BackupOutcome::Failed;
     },
     {},
     {"C:\\Kestrel\\BackUps\\"}},
    {"restore into the cfg\\overrides\\ folder the backup was taken from",
     [](Rig& r) {
       r.platform.files.addFile(kConfigs + "overrides\\autoexec.cfg", "current\r\n");
       r.platform.files.addFile(kBackups + "autoexec.cfg.532010973", "backed up\r\n");
       r.platform.files.addFile(kOrigins + "autoexec.cfg.532010973", kConfigs + "overrides\\\r\n");
       r.click("BU_UpdateBuList");
       r.control<ui::ListBox>("BU_BkList").choose(0);
     },
     [](Rig& r) {
       r.click("BU_RestoreBUp");
       return false;
     },
     {"Файл резервной копии был успешно восстановлен в папку C:\\Steam\\steamapps\\alice\\team "
      "fortress 2\\tf\\cfg\\overrides\\!",
      "Файл резервной копии был успешно восстановлен!"},
     {"C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\"}},
    {"restore of a backup taken under bob while alice is chosen",
     [](Rig& r) {
       r.platform.files.addFile("C:\\Steam\\steamapps\\bob\\team fortress 2\\tf\\cfg\\config.cfg",
                                "bob's\r\n");
       r.platform.files.addFile(kBackups + "config.cfg.532010973", "backed up\r\n");
       r.platform.files.addFile(kOrigins + "config.cfg.532010973",
                                "C:\\Steam\\steamapps\\bob\\team fortress 2\\tf\\cfg\\\r\n");
       r.click("BU_UpdateBuList");
       r.control<ui::ListBox>("BU_BkList").choose(0);
     },
     [](Rig& r) {
       r.click("BU_RestoreBUp");
       return false;
     },
     {"Файл резервной копии был успешно восстановлен!"},
     {"C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\"},
     true},
    {"restore of a record climbing out of the game folder",
     [](Rig& r) {
       r.platform.files.addFile("C:\\Victim\\tf\\cfg\\config.cfg", "the victim's\r\n");
       r.platform.files.addFile(kBackups + "config.cfg.532010973", "backed up\r\n");
       r.platform.files.addFile(kOrigins + "config.cfg.532010973",
                                kConfigs + "..\\..\\..\\..\\..\\..\\Victim\\tf\\cfg\\\r\n");
       r.click("BU_UpdateBuList");
       r.control<ui::ListBox>("BU_BkList").choose(0);
     },
     [](Rig& r) {
       r.click("BU_RestoreBUp");
       return false;
     },
     {"Файл резервной копии был успешно восстановлен!"},
     {"C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\"},
     true},
    {"removal of a config backup with its record",
     [](Rig& r) {
       r.platform.files.addFile(kBackups + "config.cfg.532010973", "one\r\n");
       r.platform.files.addFile(kOrigins + "config.cfg.532010973", kConfigs + "\r\n");
       r.click("BU_UpdateBuList");
       r.control<ui::ListBox>("BU_BkList").choose(0);
     },
     [](Rig& r) {
       r.click("BU_RemoveBUp");
       return false;
     },
     {},
     {"C:\\Kestrel\\BackUps\\"}},
    {"copy of an account's localconfig.vdf before it is rewritten",
     [](Rig& r) {
       r.platform.files.addFile(kBackups + "autoexec.cfg.532010973", "a config backup\r\n");
       r.platform.clock.set({2010, 3, 5, 9, 7, 3});
     },
     [](Rig& r) {
       // As the launch options' save takes it: a path, then the bytes it is about to replace.
       const auto copy = NewLocalConfigBackupPath(
           r.platform.view(), "C:\\Steam\\userdata\\52079950\\config\\localconfig.vdf");
       if (!copy) return true;
       try {
         r.platform.files.writeAllAtomically(*copy, "\"UserLocalConfigStore\"\n{\n}\n");
       } catch (const platform::FileError&) {
         return true;
       }
       return false;
     },
     {},
     {"C:\\Kestrel\\BackUps\\"}},
    {"export of the game's registry settings",
     [](Rig& r) {
       r.platform.files.addFile(kRegistryBackups + "TF2_Options.reg", "REGEDIT4\r\nmat_picmip=0\r\n");
       r.platform.registry.setDword(RegistryRoot::CurrentUser, kSettings, "mat_picmip", 2);
       r.platform.registry.setDword(RegistryRoot::CurrentUser, kSettings, "mat_vsync", 1);
       InstallRegistryEditor(r);
     },
     [](Rig& r) {
       r.click("BU_BKUP_TF2");
       return false;
     },
     {"Файл резервной копии с именем TF2_Options.reg был успешно создан!"},
     {"C:\\Kestrel\\BackUps\\Registry\\"}},
    {"export into a registry backup folder yet to be made",
     [](Rig& r) {
       r.platform.registry.setDword(RegistryRoot::CurrentUser, kSettings, "mat_picmip", 2);
       r.platform.registry.setDword(RegistryRoot::CurrentUser, kSettings, "mat_vsync", 1);
       InstallRegistryEditor(r);
     },
     [](Rig& r) {
       r.click("BU_BKUP_TF2");
       return false;
     },
     {"Файл резервной копии с именем TF2_Options.reg был успешно создан!"},
     {"C:\\Kestrel\\BackUps\\"}},
    {"import of the game's registry settings",
     [](Rig& r) {
       r.platform.files.addFile(kRegistryBackups + "TF2_Options.reg",
                                "REGEDIT4\r\nmat_picmip=1\r\nmat_vsync=0\r\n");
       r.platform.registry.setDword(RegistryRoot::CurrentUser, kSettings, "mat_picmip", 2);
       r.platform.registry.setDword(RegistryRoot::CurrentUser, kSettings, "mat_vsync", 1);
       InstallRegistryEditor(r);
     },
     [](Rig& r) {
       r.click("BU_REST_TF2");
       return false;
     },
     {"Файл резервной копии с именем TF2_Options.reg был успешно восстановлен!"},
     {"HKCU\\Software\\Valve\\Source\\tf\\Settings\\"}},
};

// The list shows a line for a backup exactly while its file is in the folder.
void ExpectListTrueToTheFolder(Rig& r, const std::string& context) {
  const auto files = r.platform.files.snapshot();
  std::set<std::string> inFolder;
  for (const auto& [path, content] : files) {
    if (path.starts_with(kBackups) && path.size() > kBackups.size() &&
        path.find('\\', kBackups.size()) == std::string::npos)
      inFolder.insert(path.substr(kBackups.size()));
  }
  const auto& items = r.control<ui::ListBox>("BU_BkList").items();
  EXPECT_EQ(std::set<std::string>(items.begin(), items.end()), inFolder) << context;
}

TEST(BackupsFaultSweep, EveryFailurePointLeavesOldOrNewAndTellsTheUser) {
  for (const Handler& h : kHandlers) {
    SCOPED_TRACE(h.name);
    platform::PlatformState intended;
    const std::size_t points = platform::SweepFailurePoints([&](std::size_t k) {
      Rig rig;
      rig.platform.files.addFolder(kConfigs);
      h.prepare(rig);
      const platform::PlatformState before = platform::StateOf(rig.platform);
      rig.dialogs.clear();
      rig.dialogs.answer({Answer::Yes});
      rig.platform.faults.failAt(k);
      const bool reported = h.run(rig);
      const std::size_t count = rig.platform.faults.count();
      const std::string context =
          k ? "failing step " + std::to_string(k) + ": " + rig.platform.faults.failedOperation()
            : "failing nothing";
      rig.platform.faults.failAt(0);  // what the test looks at afterwards fails nothing
      const platform::PlatformState after = platform::StateOf(rig.platform);
      if (k == 0) {
        intended = after;
        EXPECT_FALSE(reported) << context;
        EXPECT_EQ(ui::ToldOfAFailure(rig.dialogs.shown()), h.refuses) << context;
        if (h.refuses) EXPECT_EQ(after, before) << context;
      }
      for (const std::string& change : platform::ChangedOutside(before, after, h.places))
        ADD_FAILURE() << change << "; " << context;
      for (const std::string& violation : platform::NeitherOldNorNew(before, intended, after))
        ADD_FAILURE() << violation << "; " << context;
      if (after != intended || h.refuses) {
        EXPECT_TRUE(reported || ui::ToldOfAFailure(rig.dialogs.shown())) << context;
        for (const ui::DialogRecord& d : rig.dialogs.shown())
          for (const std::string& success : h.successTexts)
            EXPECT_NE(d.text, success) << context;
      }
      if (std::string_view(h.name).starts_with("removal")) ExpectListTrueToTheFolder(rig, context);
      return count;
    });
    std::cout << "[ sweep    ] " << h.name << ": " << points << " failure points tried\n";
    EXPECT_GT(points, 0u);
  }
}

}  // namespace
}  // namespace kestrel::backups::testing
