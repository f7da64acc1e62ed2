// The group box of config backups on tab "Резервные копии": the list, restore, removal and the
// backup folder opened in the shell.
#include "kestrel/backups/backups_tab.h"
#include "kestrel/backups/tests/backups_fixture.h"

namespace kestrel::backups::testing {
namespace {

using platform::attributes::Archive;
using platform::attributes::Hidden;
using platform::attributes::ReadOnly;
using platform::attributes::System;
using Names = std::vector<std::string>;

const char kNothingToRestore[] = "Список резервных копий пуст. Восстанавливать нечего!";
const char kNoRestoreChoice[] =
    "Вы не выбрали файл резервной копии для восстановления. Выберите и повторите попытку!";
const char kRestored[] = "Файл резервной копии был успешно восстановлен!";
const char kNothingToRemove[] = "Список резервных копий пуст. Удалять нечего!";
const char kNoRemoveChoice[] =
    "Вы не выбрали ничего для удаления. Выберите бэкап и повторите попытку!";

class ConfigBackupsBoxTest : public ::testing::Test, public TabRig<BackupsTab> {
 protected:
  ConfigBackupsBoxTest() { platform.files.addFolder(kConfigs); }

  ui::ListBox& list() { return control<ui::ListBox>("BU_BkList"); }
  void refresh() { click("BU_UpdateBuList"); }
  // Backups in the folder, and the list refreshed with the one at `index` chosen.
  void listAndChoose(const Names& names, int index) {
    for (const auto& name : names) platform.files.addFile(kBackups + name, "backup of " + name);
    refresh();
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
  EXPECT_EQ(list().items(), (Names{"config.cfg.532010973", "autoexec.cfg.2322010231645", "notes"}));
  EXPECT_EQ(list().selectedIndex(), -1);

  // A later refresh takes a fresh snapshot.
  platform.files.deleteFile(kBackups + "notes");
  refresh();
  EXPECT_EQ(list().items(), (Names{"config.cfg.532010973", "autoexec.cfg.2322010231645"}));
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ConfigBackupsBoxTest, WithoutABackupFolderTheListIsEmptiedSilently) {
  list().setItems({"left from an earlier refresh"});
  refresh();
  EXPECT_TRUE(list().items().empty());
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_FALSE(platform.files.directoryExists(kBackups)) << "a refresh makes no folder";
}

TEST_F(ConfigBackupsBoxTest, RestoreAndRemovalWarnOfAnEmptyListAndOfNoChoice) {
  click("BU_RestoreBUp");
  click("BU_RemoveBUp");
  listAndChoose({"config.cfg.1"}, -1);
  click("BU_RestoreBUp");
  click("BU_RemoveBUp");

  EXPECT_EQ(dialogs.shown(), (std::vector{warning(kNothingToRestore), warning(kNothingToRemove),
                                          warning(kNoRestoreChoice), warning(kNoRemoveChoice)}));
}

TEST_F(ConfigBackupsBoxTest, RestoreAsksThenCopiesUnderTheDerivedName) {
  platform.files.addFile(kConfigs + "autoexec.cfg", "current");
  listAndChoose({"config.cfg.532010973", "autoexec.cfg.2322010231645"}, 1);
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
  EXPECT_TRUE(platform.files.fileExists(kBackups + "autoexec.cfg.2322010231645"));
  EXPECT_EQ(list().items().size(), 2u);
}

TEST_F(ConfigBackupsBoxTest, RestoreGoesToTheSteamFolderFixedAtStartUp) {
  session.folder = "D:\\Steam\\";
  platform.files.addFolder("D:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg");
  listAndChoose({"x.12.1", "notes"}, 0);
  dialogs.answer({Answer::Yes, Answer::Yes});
  click("BU_RestoreBUp");
  list().choose(1);
  click("BU_RestoreBUp");

  const std::string configs = "D:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\";
  EXPECT_EQ(platform.files.contents(configs + "x2.1"), "backup of x.12.1");
  EXPECT_EQ(platform.files.contents(configs + "notes"), "backup of notes");
  EXPECT_FALSE(platform.files.fileExists(kConfigs + "x2.1"));
}

TEST_F(ConfigBackupsBoxTest, ARestoreThatCannotCopyIsAnErrorWithTheSystemsText) {
  platform.files.addFile(kConfigs + "config.cfg", "kept", Archive | ReadOnly);
  listAndChoose({"config.cfg.1"}, 0);
  dialogs.answer({Answer::Yes});
  click("BU_RestoreBUp");

  EXPECT_EQ(dialogs.shown(),
            (std::vector{question(MessageKind::Confirmation,
                                  "Вы уверены, что хотите восстановить файл резервной копии "
                                  "config.cfg.1?"),
                         error("Файл резервной копии config.cfg.1 не был восстановлен в " +
                               kConfigs + "config.cfg: Access is denied.")}));
  EXPECT_EQ(platform.files.contents(kConfigs + "config.cfg"), "kept");
  EXPECT_EQ(list().items(), (Names{"config.cfg.1"}));
}

TEST_F(ConfigBackupsBoxTest, ARestoreOfABackupGoneSinceTheRefreshIsAnError) {
  listAndChoose({"config.cfg.1"}, 0);
  platform.files.deleteFile(kBackups + "config.cfg.1");
  dialogs.answer({Answer::Yes});
  click("BU_RestoreBUp");

  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[1],
            error("Файл резервной копии config.cfg.1 не был восстановлен в " + kConfigs +
                  "config.cfg: The system cannot find the file specified."));
  EXPECT_FALSE(platform.files.fileExists(kConfigs + "config.cfg"));
}

TEST_F(ConfigBackupsBoxTest, RemovalAsksThenDeletesAndTakesTheLineOut) {
  listAndChoose({"a.cfg.1", "b.cfg.2", "c.cfg.3"}, 1);
  dialogs.answer({Answer::No, Answer::Yes});
  click("BU_RemoveBUp");
  EXPECT_EQ(list().items().size(), 3u);
  click("BU_RemoveBUp");

  const std::string asked = "Вы уверены, что хотите удалить файл резервной копии b.cfg.2?";
  EXPECT_EQ(dialogs.shown(), (std::vector{question(MessageKind::Confirmation, asked),
                                          question(MessageKind::Confirmation, asked)}));
  EXPECT_EQ(list().items(), (Names{"a.cfg.1", "c.cfg.3"}));
  EXPECT_EQ(list().selectedIndex(), -1);
  EXPECT_FALSE(platform.files.fileExists(kBackups + "b.cfg.2"));
}

TEST_F(ConfigBackupsBoxTest, ABackupThatCannotBeRemovedIsAnErrorAndKeepsItsLine) {
  platform.files.addFile(kBackups + "a.cfg.1", "a");
  platform.files.addFile(kBackups + "config.cfg.1", "locked", Archive | ReadOnly);
  refresh();
  list().choose(1);
  dialogs.answer({Answer::Yes});
  click("BU_RemoveBUp");

  EXPECT_EQ(dialogs.shown(),
            (std::vector{question(MessageKind::Confirmation,
                                  "Вы уверены, что хотите удалить файл резервной копии "
                                  "config.cfg.1?"),
                         error("Файл резервной копии config.cfg.1 не был удалён: Access is "
                               "denied.")}));
  EXPECT_EQ(platform.files.contents(kBackups + "config.cfg.1"), "locked");
  EXPECT_EQ(list().items(), (Names{"a.cfg.1", "config.cfg.1"}));
}

TEST_F(ConfigBackupsBoxTest, ABackupGoneSinceTheRefreshLeavesTheListSilently) {
  listAndChoose({"a.cfg.1", "b.cfg.2"}, 0);
  platform.files.deleteFile(kBackups + "a.cfg.1");
  dialogs.answer({Answer::Yes});
  click("BU_RemoveBUp");

  EXPECT_EQ(dialogs.shown().size(), 1u) << "only the question";
  EXPECT_EQ(list().items(), (Names{"b.cfg.2"}));
}

TEST_F(ConfigBackupsBoxTest, TheFolderButtonOpensTheBackupFolderInTheShell) {
  click("BU_OpenBUDir");  // also when it does not exist yet
  EXPECT_EQ(platform.shell.calls(), (std::vector<platform::ShellCall>{{"C:\\Kestrel\\BackUps\\", ""}}));
  EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace kestrel::backups::testing
