// The group box of config backups on tab "Резервные копии": the list, restore, removal and the
// backup folder opened in the shell.
#include "kestrel/backups/backups_tab.h"
#include "kestrel/backups/config_backup.h"
#include "kestrel/backups/tests/backups_fixture.h"

namespace kestrel::backups::testing {
namespace {

using platform::attributes::Archive;
using platform::attributes::Hidden;
using platform::attributes::ReadOnly;
using platform::attributes::System;
using Names = std::vector<std::string>;

// Exercises the config-backup group box of the backups tab through a test rig over an in-memory
// platform, judging each action by the dialogs it shows and the files it leaves. Each test puts
// files into the backup folder, clicks the refresh button to fill the list box, chooses a line,
// queues answers for the confirmation questions and then compares the dialogs shown, in order,
// with the expected texts. Origin records kept in the Origins subfolder of the backup folder
// decide where a restore may go. The later tests check that a restore outside the chosen account's
// game folder is refused, that an unreadable record stops it, and that removal deletes the record
// together with its backup.
const char kNothingToRestore[] = "Список резервных копий пуст. Восстанавливать нечего!";
const char kNoRestoreChoice[] =
    "Вы не выбрали файл резервной копии для восстановления. Выберите и повторите попытку!";
const char kRestored[] = "Файл резервной копии был успешно восстановлен!";
const char kNothingToRemove[] = "Список резервных копий пуст. Удалять нечего!";
const char kNoRemoveChoice[] =
    "Вы не выбрали ничего для удаления. Выберите бэкап и повторите попытку!";

class ConfigBackupsBoxTest : public ::testing::Test, public TabRig<BackupsTab> {
 protected:
  // Every test starts with the config folder present, so a restore has a target folder to copy
  // into unless a case sets up a different one.
  ConfigBackupsBoxTest() { platform.files.addFolder(kConfigs); }

  ui::ListBox& list() { return control<ui::ListBox>("BU_BkList"); }
  void refresh() { click("BU_UpdateBuList"); }
  // Backups in the folder, and the list refreshed with the one at `index` chosen.
  void listAndChoose(const Names& names, int index) {
    // Each backup's contents name the backup itself, so a later check on the restored file shows
    // which backup landed there.
    for (const auto& name : names) platform.files.addFile(kBackups + name, "backup of " + name);
    refresh();
    // An index of -1 leaves the list with no line chosen, which is how the no-choice warnings are
    // reached.
    list().choose(index);
  }
};

TEST_F(ConfigBackupsBoxTest, RefreshListsEveryFileOfTheBackupFolderInListingOrder) {
  platform.files.addFile(kBackups + "config.cfg.532010973", "a");
  platform.files.addFolder(kBackups + "Registry");
  platform.files.addFile(kBackups + "Registry\\TF2_Options.reg", "r");
  platform.files.addFile(kBackups + "autoexec.cfg.2322010231645", "b", Archive | Hidden | System);
  platform.files.addFile(kBackups + "notes", "written by the user");
  platform.files.addFolder(kBackups + "old");

  refresh();
  // Folders and the files inside them, such as the Registry subfolder, are left out, while a
  // hidden system file is still listed; the order is the order the in-memory folder lists its
  // files.
  EXPECT_EQ(list().items(), (Names{"config.cfg.532010973", "autoexec.cfg.2322010231645", "notes"}));
  // Refreshing leaves no line chosen, so restore or removal right after a refresh would give the
  // no-choice warning.
  EXPECT_EQ(list().selectedIndex(), -1);

  // A later refresh takes a fresh snapshot.
  platform.files.deleteFile(kBackups + "notes");
  refresh();
  EXPECT_EQ(list().items(), (Names{"config.cfg.532010973", "autoexec.cfg.2322010231645"}));
  // Refreshing never shows a dialog, even when a listed file has disappeared since the previous
  // refresh.
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ConfigBackupsBoxTest, WithoutABackupFolderTheListIsEmptiedSilently) {
  // A line left from before must not survive a refresh that finds no backup folder.
  list().setItems({"left from an earlier refresh"});
  refresh();
  EXPECT_TRUE(list().items().empty());
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_FALSE(platform.files.directoryExists(kBackups)) << "a refresh makes no folder";
}

TEST_F(ConfigBackupsBoxTest, RestoreAndRemovalWarnOfAnEmptyListAndOfNoChoice) {
  click("BU_RestoreBUp");
  click("BU_RemoveBUp");
  // The order of the expected dialogs shows that the empty-list warnings are checked before the
  // choice, and that a list with one line but nothing chosen gives the no-choice texts.
  listAndChoose({"config.cfg.1"}, -1);
  click("BU_RestoreBUp");
  click("BU_RemoveBUp");

  EXPECT_EQ(dialogs.shown(), (std::vector{warning(kNothingToRestore), warning(kNothingToRemove),
                                          warning(kNoRestoreChoice), warning(kNoRemoveChoice)}));
}

TEST_F(ConfigBackupsBoxTest, RestoreAsksThenCopiesUnderTheDerivedName) {
  platform.files.addFile(kConfigs + "autoexec.cfg", "current");
  listAndChoose({"config.cfg.532010973", "autoexec.cfg.2322010231645"}, 1);
  // Answers are used in order: the first restore gets No and must leave the current file as it
  // was, and the second gets Yes.
  dialogs.answer({Answer::No, Answer::Yes});
  click("BU_RestoreBUp");
  EXPECT_EQ(platform.files.contents(kConfigs + "autoexec.cfg"), "current");
  click("BU_RestoreBUp");

  const std::string asked =
      "Вы уверены, что хотите восстановить файл резервной копии autoexec.cfg.2322010231645?";
  EXPECT_EQ(dialogs.shown(), (std::vector{question(MessageKind::Confirmation, asked),
                                          question(MessageKind::Confirmation, asked),
                                          info(kRestored)}));
  EXPECT_EQ(platform.files.contents(kConfigs + "autoexec.cfg"),
            "backup of autoexec.cfg.2322010231645");
  // Restoring copies the backup; the backup file stays in the folder, and the list still has both
  // lines.
  EXPECT_TRUE(platform.files.fileExists(kBackups + "autoexec.cfg.2322010231645"));
  EXPECT_EQ(list().items().size(), 2u);
}

TEST_F(ConfigBackupsBoxTest, RestoreGoesToTheSteamFolderFixedAtStartUp) {
  // The Steam folder is set before the first refresh, and the restore targets below follow it
  // rather than the default config folder.
  session.folder = "D:\\Steam\\";
  platform.files.addFolder("D:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg");
  listAndChoose({"x.12.1", "notes"}, 0);
  dialogs.answer({Answer::Yes, Answer::Yes});
  click("BU_RestoreBUp");
  list().choose(1);
  click("BU_RestoreBUp");

  const std::string configs = "D:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\";
  // These expected names show how the restored name is derived: "x.12.1" comes back as "x2.1" and
  // "notes", which has no dot, keeps its name.
  EXPECT_EQ(platform.files.contents(configs + "x2.1"), "backup of x.12.1");
  EXPECT_EQ(platform.files.contents(configs + "notes"), "backup of notes");
  EXPECT_FALSE(platform.files.fileExists(kConfigs + "x2.1"));
}

TEST_F(ConfigBackupsBoxTest, ARestoreThatCannotCopyIsAnErrorWithTheSystemsText) {
  // A read-only target makes the copy fail; the error quoted below names the target path and asks
  // for the read-only attribute to be removed.
  platform.files.addFile(kConfigs + "config.cfg", "kept", Archive | ReadOnly);
  listAndChoose({"config.cfg.1"}, 0);
  dialogs.answer({Answer::Yes});
  click("BU_RestoreBUp");

  EXPECT_EQ(dialogs.shown(),
            (std::vector{question(MessageKind::Confirmation,
                                  "Вы уверены, что хотите восстановить файл резервной копии "
                                  "config.cfg.1?"),
                         error("Резервная копия «config.cfg.1» не восстановлена: не удалось "
                               "записать файл " + kConfigs + "config.cfg. Снимите с файла атрибут "
                               "«Только чтение» и повторите попытку.")}));
  EXPECT_EQ(platform.files.contents(kConfigs + "config.cfg"), "kept");
  // A failed restore leaves the list unchanged.
  EXPECT_EQ(list().items(), (Names{"config.cfg.1"}));
}

TEST_F(ConfigBackupsBoxTest, ARestoreOfABackupGoneSinceTheRefreshIsAnError) {
  listAndChoose({"config.cfg.1"}, 0);
  // The backup disappears after the list was filled, so the list still shows a line that no longer
  // has a file behind it.
  platform.files.deleteFile(kBackups + "config.cfg.1");
  dialogs.answer({Answer::Yes});
  click("BU_RestoreBUp");

  // The first dialog is the confirmation; the check on the missing file comes only after Yes.
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[1],
            error("Резервная копия «config.cfg.1» не восстановлена: её файла уже нет в папке с "
                  "бэкапами. Обновите список резервных копий."));
  EXPECT_FALSE(platform.files.fileExists(kConfigs + "config.cfg"));
}

TEST_F(ConfigBackupsBoxTest, RemovalAsksThenDeletesAndTakesTheLineOut) {
  listAndChoose({"a.cfg.1", "b.cfg.2", "c.cfg.3"}, 1);
  dialogs.answer({Answer::No, Answer::Yes});
  click("BU_RemoveBUp");
  // Answering No keeps both the file and its line.
  EXPECT_EQ(list().items().size(), 3u);
  click("BU_RemoveBUp");

  const std::string asked = "Вы уверены, что хотите удалить файл резервной копии b.cfg.2?";
  EXPECT_EQ(dialogs.shown(), (std::vector{question(MessageKind::Confirmation, asked),
                                          question(MessageKind::Confirmation, asked)}));
  EXPECT_EQ(list().items(), (Names{"a.cfg.1", "c.cfg.3"}));
  // After a removal no line is chosen.
  EXPECT_EQ(list().selectedIndex(), -1);
  EXPECT_FALSE(platform.files.fileExists(kBackups + "b.cfg.2"));
}

TEST_F(ConfigBackupsBoxTest, ABackupThatCannotBeRemovedIsAnErrorAndKeepsItsLine) {
  platform.files.addFile(kBackups + "a.cfg.1", "a");
  // A read-only backup cannot be deleted; it is listed second and chosen at index 1.
  platform.files.addFile(kBackups + "config.cfg.1", "locked", Archive | ReadOnly);
  refresh();
  list().choose(1);
  dialogs.answer({Answer::Yes});
  click("BU_RemoveBUp");

  EXPECT_EQ(dialogs.shown(),
            (std::vector{question(MessageKind::Confirmation,
                                  "Вы уверены, что хотите удалить файл резервной копии "
                                  "config.cfg.1?"),
                         error("Резервная копия «config.cfg.1» не удалена. Снимите с файла "
                               "атрибут «Только чтение» и повторите попытку.")}));
  EXPECT_EQ(platform.files.contents(kBackups + "config.cfg.1"), "locked");
  // A failed removal keeps the line, unlike a backup that has already gone.
  EXPECT_EQ(list().items(), (Names{"a.cfg.1", "config.cfg.1"}));
}

// When the file has already disappeared by the time of removal, the line is simply dropped: only
// the question is shown, with no error.
TEST_F(ConfigBackupsBoxTest, ABackupGoneSinceTheRefreshLeavesTheListSilently) {
  listAndChoose({"a.cfg.1", "b.cfg.2"}, 0);
  platform.files.deleteFile(kBackups + "a.cfg.1");
  dialogs.answer({Answer::Yes});
  click("BU_RemoveBUp");

  EXPECT_EQ(dialogs.shown().size(), 1u) << "only the question";
  EXPECT_EQ(list().items(), (Names{"b.cfg.2"}));
}

// Where a backup was taken from, as recorded beside it.
const std::string kOrigins = "C:\\Kestrel\\BackUps\\Origins\\";
const std::string kAliceGame = "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\";

TEST_F(ConfigBackupsBoxTest, ABackupOfTheOverridesFolderGoesBackThereAndSaysSo) {
  const std::string overrides = kConfigs + "overrides\\";
  platform.files.addFile(kConfigs + "autoexec.cfg", "exec overrides/autoexec\r\n");
  platform.files.addFile(overrides + "autoexec.cfg", "fps_max 144\r\n");
  // The clock is set before the backup so that its name, which the listing shows below, is fixed.
  platform.clock.set({2010, 3, 5, 9, 7, 3});
  // BackUpFile from the overrides subfolder records that folder as the backup's origin.
  ASSERT_EQ(BackUpFile(platform.view(), overrides, "autoexec.cfg"), BackupOutcome::Copied);
  // The current overrides file is changed after the backup, so the check below proves the restore
  // wrote the backed-up text.
  platform.files.addFile(overrides + "autoexec.cfg", "fps_max 60\r\n");

  refresh();
  // The Origins records sit in a subfolder of the backup folder, so the listing leaves them out.
  EXPECT_EQ(list().items(), (Names{"autoexec.cfg.532010973"})) << "the records are not listed";
  list().choose(0);
  dialogs.answer({Answer::Yes});
  click("BU_RestoreBUp");

  // When the record names a folder other than the config folder itself, both the question and the
  // success message name that folder.
  EXPECT_EQ(dialogs.shown(),
            (std::vector{question(MessageKind::Confirmation,
                                  "Вы уверены, что хотите восстановить файл резервной копии "
                                  "autoexec.cfg.532010973 в папку C:\\Steam\\steamapps\\alice\\"
                                  "team fortress 2\\tf\\cfg\\overrides\\?"),
                         info("Файл резервной копии был успешно восстановлен в папку "
                              "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\"
                              "overrides\\!")}));
  EXPECT_EQ(platform.files.contents(overrides + "autoexec.cfg"), "fps_max 144\r\n");
  // The config folder's own autoexec.cfg, which has the same file name, must not be overwritten.
  EXPECT_EQ(platform.files.contents(kConfigs + "autoexec.cfg"), "exec overrides/autoexec\r\n");
}

// A record that names the config folder, written in any letter case and including a Cyrillic
// account name in capitals, still counts as the config folder, so the usual texts without a folder
// name are shown.
TEST_F(ConfigBackupsBoxTest, ARecordOfTheChosenConfigFolderInAnyLetterCaseKeepsTheUsualTexts) {
  struct Case {
    const char* account;
    const char* record;
  } cases[] = {
      {"alice", "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\\r\n"},
      {"alice", "c:\\STEAM\\SteamApps\\ALICE\\Team Fortress 2\\TF\\CFG\\\r\n"},
      {"Алиса", "C:\\Steam\\steamapps\\АЛИСА\\team fortress 2\\tf\\cfg\\\r\n"},
  };
  for (const Case& c : cases) {
    // Each case builds its own rig so that files and dialogs from an earlier case cannot carry
    // over; this rig does not get the fixture's config folder, so the case adds it below.
    TabRig<BackupsTab> r;
    r.session.user = c.account;
    const std::string configs =
        "C:\\Steam\\steamapps\\" + std::string(c.account) + "\\team fortress 2\\tf\\cfg\\";
    r.platform.files.addFolder(configs);
    r.platform.files.addFile(kBackups + "config.cfg.532010973", "backed up");
    r.platform.files.addFile(kOrigins + "config.cfg.532010973", c.record);
    r.click("BU_UpdateBuList");
    r.control<ui::ListBox>("BU_BkList").choose(0);
    r.dialogs.answer({Answer::Yes});
    r.click("BU_RestoreBUp");

    EXPECT_EQ(r.dialogs.shown(),
              (std::vector{question(MessageKind::Confirmation,
                                    "Вы уверены, что хотите восстановить файл резервной копии "
                                    "config.cfg.532010973?"),
                           info(kRestored)}))
        << c.record;
    EXPECT_EQ(r.platform.files.contents(configs + "config.cfg"), "backed up") << c.record;
  }
}

// No backup goes into a folder outside the chosen account's game folder, whatever its record
// says: nothing is copied and the warning names the folder it was taken from.
TEST_F(ConfigBackupsBoxTest, ABackupIsNeverRestoredOutsideTheChosenAccountsGameFolder) {
  // Builds the generic refusal text for a record folder that is not part of the chosen account's
  // game folder.
  auto notHere = [](const std::string& folder) {
    return "Резервная копия «config.cfg.532010973» не восстановлена: она сделана в папке " + folder +
           ", которая не относится к папке игры выбранного логина. Если нужно, скопируйте её "
           "вручную из папки с бэкапами.";
  };
  // Each case is a record text and the one warning it must produce; "what" labels a failure.
  struct Case {
    const char* what;
    std::string record;
    std::string warning;
  } cases[] = {
      {"taken under bob while alice is chosen",
       "C:\\Steam\\steamapps\\bob\\team fortress 2\\tf\\cfg\\\r\n",
       "Резервная копия «config.cfg.532010973» сделана для логина «bob» и восстанавливается только "
       "в его папку игры. Выберите в списке логин «bob» и повторите попытку."},
      {"climbing out of alice's folder",
       "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\..\\..\\..\\bob\\team fortress "
       "2\\tf\\cfg\\\r\n",
       notHere("C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\..\\..\\..\\bob\\team "
               "fortress 2\\tf\\cfg\\")},
      {"a folder of no game", "C:\\Victim\\tf\\cfg\\\r\n",
       notHere("C:\\Victim\\tf\\cfg\\")},
      {"taken under another Steam folder",
       "D:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\\r\n",
       notHere("D:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\")},
      {"Steam's own common folder", "C:\\Steam\\steamapps\\common\\team fortress 2\\tf\\cfg\\\r\n",
       notHere("C:\\Steam\\steamapps\\common\\team fortress 2\\tf\\cfg\\")},
  };
  // Alice's and bob's current config.cfg files and the other candidate folders exist, so a wrong
  // copy would change something the snapshot below can see.
  for (const Case& c : cases) {
    TabRig<BackupsTab> r;
    r.platform.files.addFile(kConfigs + "config.cfg", "alice's");
    r.platform.files.addFile("C:\\Steam\\steamapps\\bob\\team fortress 2\\tf\\cfg\\config.cfg",
                             "bob's");
    r.platform.files.addFolder("C:\\Victim\\tf\\cfg");
    r.platform.files.addFolder("D:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg");
    r.platform.files.addFile(kBackups + "config.cfg.532010973", "backed up");
    r.platform.files.addFile(kOrigins + "config.cfg.532010973", c.record);
    r.click("BU_UpdateBuList");
    r.control<ui::ListBox>("BU_BkList").choose(0);
    // Comparing snapshots before and after the click proves that no file anywhere was written or
    // removed.
    const auto before = r.platform.files.snapshot();
    r.dialogs.answer({Answer::Yes});
    r.click("BU_RestoreBUp");

    // Only the warning is shown, without the confirmation question, so the record is checked
    // before asking and the queued Yes is left unused.
    EXPECT_EQ(r.dialogs.shown(), (std::vector{warning(c.warning)})) << c.what;
    EXPECT_EQ(r.platform.files.snapshot(), before) << c.what;
  }
}

// A record that cannot be read, is empty or names two folders all give the same error, before any
// question is asked.
TEST_F(ConfigBackupsBoxTest, ARecordThatCannotBeReadStopsTheRestoreWithAnError) {
  const char* const kOriginUnknown =
      "Резервная копия «config.cfg.1» не восстановлена: не удалось узнать, из какой папки она "
      "сделана. Если нужно, скопируйте её вручную из папки с бэкапами.";
  struct Case {
    const char* what;
    const char* record;
    bool unreadable;
    std::string error;
  } cases[] = {
      {"refused", "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\\r\n", true, kOriginUnknown},
      {"empty", "", false, kOriginUnknown},
      {"two folders",
       "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\\r\nC:\\Victim\\\r\n", false,
       kOriginUnknown},
  };
  for (const Case& c : cases) {
    TabRig<BackupsTab> r;
    r.platform.files.addFile(kConfigs + "config.cfg", "current");
    r.platform.files.addFile(kBackups + "config.cfg.1", "backed up");
    r.platform.files.addFile(kOrigins + "config.cfg.1", c.record);
    // The read failure is injected on the record only, so the backup itself can still be read.
    if (c.unreadable)
      r.platform.files.failFile(kOrigins + "config.cfg.1", platform::file_operation::Read);
    r.click("BU_UpdateBuList");
    r.control<ui::ListBox>("BU_BkList").choose(0);
    r.dialogs.answer({Answer::Yes});
    r.click("BU_RestoreBUp");

    // The error is the only dialog, so the record is read before asking; the config file keeps its
    // current text.
    EXPECT_EQ(r.dialogs.shown(), (std::vector{error(c.error)})) << c.what;
    EXPECT_EQ(r.platform.files.contents(kConfigs + "config.cfg"), "current") << c.what;
  }
}

// With the rig switched to the newer Steam layout by OnTodaysSteam, a backup whose record points
// at the shared game folder of a library is restored even though a different account is chosen.
TEST_F(ConfigBackupsBoxTest, OnTodaysSteamTheSharedGameFolderTakesBackAnyAccountsBackup) {
  OnTodaysSteam(*this);
  session.user = "bob";
  platform.files.addFile(kTodaysConfigs + "config.cfg", "current");
  platform.files.addFile(kBackups + "config.cfg.532010973", "taken while alice was chosen");
  platform.files.addFile(kOrigins + "config.cfg.532010973",
                         "D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\cfg\\\r\n");
  refresh();
  list().choose(0);
  dialogs.answer({Answer::Yes});
  click("BU_RestoreBUp");

  // Only the last dialog is checked here; it must be the usual success message.
  EXPECT_EQ(dialogs.shown().back(), info(kRestored));
  EXPECT_EQ(platform.files.contents(kTodaysConfigs + "config.cfg"), "taken while alice was chosen");
}

TEST_F(ConfigBackupsBoxTest, RemovalTakesTheRecordWithTheBackup) {
  // Each backup has its own record; only the record of the removed backup may go.
  platform.files.addFile(kOrigins + "config.cfg.1", kConfigs + "\r\n");
  platform.files.addFile(kOrigins + "autoexec.cfg.1", kConfigs + "\r\n");
  listAndChoose({"config.cfg.1", "autoexec.cfg.1"}, 0);
  dialogs.answer({Answer::Yes});
  click("BU_RemoveBUp");

  EXPECT_EQ(dialogs.shown().size(), 1u) << "only the question";
  EXPECT_FALSE(platform.files.fileExists(kBackups + "config.cfg.1"));
  EXPECT_FALSE(platform.files.fileExists(kOrigins + "config.cfg.1"));
  EXPECT_TRUE(platform.files.fileExists(kOrigins + "autoexec.cfg.1"));
}

TEST_F(ConfigBackupsBoxTest, ARecordThatCannotBeRemovedIsReportedAfterTheBackupWent) {
  // The record is read-only, so it outlives the removal of its backup.
  platform.files.addFile(kOrigins + "config.cfg.1", kConfigs + "\r\n", Archive | ReadOnly);
  listAndChoose({"config.cfg.1"}, 0);
  dialogs.answer({Answer::Yes});
  click("BU_RemoveBUp");

  // The backup is still removed and its line taken out; the leftover record is reported as a
  // warning that names its path.
  EXPECT_EQ(dialogs.shown(),
            (std::vector{question(MessageKind::Confirmation,
                                  "Вы уверены, что хотите удалить файл резервной копии "
                                  "config.cfg.1?"),
                         warning("Резервная копия «config.cfg.1» удалена, но рядом с ней остался "
                                 "служебный файл C:\\Kestrel\\BackUps\\Origins\\config.cfg.1. Он "
                                 "ни на что не влияет; его можно удалить вручную.")}));
  EXPECT_FALSE(platform.files.fileExists(kBackups + "config.cfg.1"));
  EXPECT_TRUE(list().items().empty());
}

TEST_F(ConfigBackupsBoxTest, TheCopyOfLocalConfigIsNeverListed) {
  platform.clock.set({2010, 3, 5, 9, 7, 3});
  // The copy path is returned as an optional value that the ASSERT_TRUE and the dereference below
  // rely on.
  const auto copy = NewLocalConfigBackupPath(
      platform.view(), "C:\\Steam\\userdata\\52079950\\config\\localconfig.vdf");
  ASSERT_TRUE(copy);
  // The copy of the local config is written with a name taken at the same clock time as the config
  // backup, yet only the config backup must be listed.
  platform.files.writeAllAtomically(*copy, "\"UserLocalConfigStore\"\n{\n}\n");
  platform.files.addFile(kConfigs + "autoexec.cfg", "x");
  ASSERT_EQ(BackUpConfigFile(platform.view(), session, "autoexec.cfg"), BackupOutcome::Copied);

  refresh();
  EXPECT_EQ(list().items(), (Names{"autoexec.cfg.532010973"}));
}

TEST_F(ConfigBackupsBoxTest, TheFolderButtonOpensTheBackupFolderInTheShell) {
  click("BU_OpenBUDir");  // also when it does not exist yet
  // The shell is asked to open the backup folder path with empty parameters, and no dialog appears
  // even though the folder is missing.
  EXPECT_EQ(platform.shell.calls(), (std::vector<platform::ShellCall>{{"C:\\Kestrel\\BackUps\\", ""}}));
  EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace kestrel::backups::testing
