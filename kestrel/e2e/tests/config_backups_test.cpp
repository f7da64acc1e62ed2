// The config backups of tab "Резервные копии" on real files beside a copy of the program:
// refresh, restore, and removal, a read-only backup's refused one included; a backup goes back
// only into the game folder of the account it was taken under.
#include <algorithm>
#include <optional>

#include "kestrel/e2e/tests/kestrel_fixture.h"
#include "kestrel/e2e/win32/driver/actions.h"
#include "kestrel/e2e/win32/driver/program_copy.h"
#include "kestrel/e2e/win32/driver/wait.h"

namespace kestrel::e2e {
namespace {

// The index of the backups page, passed to openTab.
constexpr int kBackupsPage = 4;

class ConfigBackupsTest : public KestrelTest {
 protected:
  // Seeds three config backups and one registry backup, then makes one config backup read-only. It
  // then launches the copy, picks the first account and opens the backups page with its list.
  void SetUp() override {
    KestrelTest::SetUp();
    registerScratchSteam();
    addAccounts({L"alice"});
    backup(L"config.cfg.532010973", "sensitivity 5\r\n");
    backup(L"autoexec.cfg.2322010231645", "fps_max 60\r\n");
    backup(L"game.cfg.1122010000", "bind F1 kill\r\n");
    // Read-only, so that removing this backup fails later in the test.
    SetFileAttributesW((program_.backupFolder() + L"game.cfg.1122010000").c_str(),
                       FILE_ATTRIBUTE_READONLY);
    backup(L"Registry\\TF2_Options.reg", "REGEDIT4\r\n");

    launch(program_.executable());
    ASSERT_TRUE(app_->waitForMainWindow());
    chooseAccount(0);
    openTab(kBackupsPage, L"BU_BkList");
    list_ = control(L"BU_BkList");
  }

  // Writes into the BackUps folder of this copy of the program, not into a shared one.
  void backup(const std::wstring& name, const std::string& bytes) {
    program_.scratch().makeFile(L"BackUps\\" + name, bytes);
  }
  // The files of the backup folder in the order the system lists them.
  std::vector<std::wstring> filesOnDisk() {
    std::vector<std::wstring> names;
    for (const auto& name : program_.scratch().listing(L"BackUps\\"))
      if (name != L"." && name != L".." && name != L"Registry") names.push_back(name);
    return names;
  }
  void refresh() {
    // The list must equal the disk listing item for item, order included.
    const auto expected = filesOnDisk();
    click(control(L"BU_UpdateBuList"));
    EXPECT_TRUE(waitUntil([&] { return listBoxItems(list_) == expected; }))
        << listBoxItems(list_).size() << " lines, " << expected.size() << " files";
  }
  void select(const std::wstring& name) {
    const auto items = listBoxItems(list_);
    // std::find returns end when the name is absent, which makes index equal to the size, and the
    // ASSERT below catches that.
    const int index = static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin());
    ASSERT_LT(index, static_cast<int>(items.size())) << show(name) << " is not listed";
    chooseListItem(list_, index);
    ASSERT_TRUE(waitUntil([&] { return listBoxSelection(list_) == index; }));
  }

  KestrelCopy program_;
  HWND list_ = nullptr;
};

TEST_F(ConfigBackupsTest, RefreshRestoreAndRemove) {
  EXPECT_TRUE(listBoxItems(list_).empty()) << "the list is empty until refreshed";
  refresh();
  // Three lines: the config backups only, without the registry backup in Registry\.
  EXPECT_EQ(listBoxItems(list_).size(), 3u);

  select(L"autoexec.cfg.2322010231645");
  click(control(L"BU_RestoreBUp"));
  expectDialog("Confirm",
               "Вы уверены, что хотите восстановить файл резервной копии autoexec.cfg.2322010231645?",
               L"Yes");
  expectDialog("Information", "Файл резервной копии был успешно восстановлен!", L"OK");
  // Restored into the game config folder of alice, the chosen account.
  EXPECT_EQ(readBytes(steam_.path() + gameConfigFolder(L"alice") + L"autoexec.cfg"),
            "fps_max 60\r\n");

  select(L"config.cfg.532010973");
  click(control(L"BU_RemoveBUp"));
  expectDialog("Confirm",
               "Вы уверены, что хотите удалить файл резервной копии config.cfg.532010973?", L"Yes");
  // Removal updates the list by itself, without a refresh.
  EXPECT_TRUE(waitUntil([&] { return listBoxItems(list_).size() == 2u; }));
  EXPECT_FALSE(readBytes(program_.backupFolder() + L"config.cfg.532010973"));

  // A read-only backup stays on the disk and in the list, and the error says what to do.
  const std::vector<std::wstring> listed = listBoxItems(list_);
  select(L"game.cfg.1122010000");
  click(control(L"BU_RemoveBUp"));
  expectDialog("Confirm",
               "Вы уверены, что хотите удалить файл резервной копии game.cfg.1122010000?", L"Yes");
  expectDialog("Error",
               "Резервная копия «game.cfg.1122010000» не удалена. Снимите с файла атрибут «Только "
               "чтение» и повторите попытку.",
               L"OK");
  EXPECT_EQ(listBoxItems(list_), listed);
  EXPECT_EQ(readBytes(program_.backupFolder() + L"game.cfg.1122010000"), "bind F1 kill\r\n");
  // After a refresh the read-only backup is still listed, since it is still on the disk.
  refresh();
  EXPECT_EQ(listBoxItems(list_).size(), 2u);
}

// Two accounts with a game folder each; the backup is taken by the FPS install under alice.
class BackupOriginTest : public KestrelTest {
 protected:
  // Two accounts whose autoexec files differ, so a copy into the wrong folder shows up in their
  // contents.
  void SetUp() override {
    KestrelTest::SetUp();
    registerScratchSteam();
    addAccounts({L"alice", L"bob"});
    steam_.makeFile(gameConfigFolder(L"alice") + L"autoexec.cfg", "fps_max 60\r\n");
    steam_.makeFile(gameConfigFolder(L"bob") + L"autoexec.cfg", "fps_max 300\r\n");
    launch(program_.executable());
    main_ = app_->waitForMainWindow();
    ASSERT_TRUE(main_);
  }

  // Picks the account by name rather than by position and waits until the window has handled the
  // change.
  void chooseAccountNamed(const std::wstring& name) {
    const auto items = comboItems(control(L"LoginSel"));
    const auto at = std::find(items.begin(), items.end(), name);
    ASSERT_NE(at, items.end()) << show(name) << " is not offered";
    ASSERT_NO_FATAL_FAILURE(chooseAccount(static_cast<int>(at - items.begin())));
    ASSERT_TRUE(waitForIdle(main_)) << "the account's change was not handled";
  }
  std::optional<std::string> autoexecOf(const std::wstring& account) {
    return readBytes(steam_.path() + gameConfigFolder(account) + L"autoexec.cfg");
  }
  // The one config backup in the backup folder.
  std::wstring theBackup() {
    std::vector<std::wstring> names;
    for (const auto& name : program_.scratch().listing(L"BackUps\\"))
      if (name.starts_with(L"autoexec.cfg.")) names.push_back(name);
    EXPECT_EQ(names.size(), 1u);
    return names.empty() ? std::wstring() : names[0];
  }
  // Refreshes, waits until the list holds only this backup, selects it and clicks restore. The
  // dialogs that follow differ by account, so they are left to the caller.
  void restore(const std::wstring& name) {
    HWND list = control(L"BU_BkList");
    click(control(L"BU_UpdateBuList"));
    ASSERT_TRUE(waitUntil([&] { return listBoxItems(list) == std::vector<std::wstring>{name}; }))
        << "the list holds " << listBoxItems(list).size() << " lines";
    chooseListItem(list, 0);
    ASSERT_TRUE(waitUntil([&] { return listBoxSelection(list) == 0; }));
    click(control(L"BU_RestoreBUp"));
  }

  KestrelCopy program_;
  HWND main_ = nullptr;
};

TEST_F(BackupOriginTest, ABackupTakenUnderOneAccountIsNotRestoredIntoAnothersFolder) {
  ASSERT_NO_FATAL_FAILURE(chooseAccountNamed(L"alice"));
  // On the FPS page, picks the first config and ticks the backup box; the install below takes the
  // backup.
  openTab(3, L"FP_ConfigSel");
  choose(control(L"FP_ConfigSel"), 0);
  HWND backUp = control(L"FP_CreateBackUp");
  click(backUp);
  // Waits until the box shows as checked before installing, so the install sees the backup turned
  // on.
  ASSERT_TRUE(waitUntil([&] { return SendMessageW(backUp, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
  click(control(L"FP_Install"));
  expectDialog("Warning", "Вы уверены что хотите установить этот конфиг?", L"Yes");
  expectDialog("Information", "Конфиг был успешно установлен!", L"OK");
  const std::string installed = autoexecOf(L"alice").value_or("");
  // The install must have changed alice's file; otherwise the later restore could not be told
  // apart from no restore.
  ASSERT_NE(installed, "fps_max 60\r\n");

  const std::wstring backup = theBackup();
  ASSERT_FALSE(backup.empty());
  const std::string aliceConfigs = show(steam_.path() + gameConfigFolder(L"alice"));
  EXPECT_EQ(readBytes(program_.backupFolder() + L"Origins\\" + backup), aliceConfigs + "\r\n")
      << "the folder it was taken from, recorded beside it";

  // Under bob, nothing is copied and the warning says whose folder it came from.
  ASSERT_NO_FATAL_FAILURE(chooseAccountNamed(L"bob"));
  openTab(4, L"BU_BkList");
  ASSERT_NO_FATAL_FAILURE(restore(backup));
  expectDialog("Warning",
               "Резервная копия «" + show(backup) +
                   "» сделана для логина «alice» и восстанавливается только в его папку игры. "
                   "Выберите в списке логин «alice» и повторите попытку.",
               L"OK");
  // No confirmation or other dialog follows the refusal within half a second.
  EXPECT_FALSE(app_->waitForDialog(500)) << "nothing after the warning";
  EXPECT_EQ(autoexecOf(L"bob"), "fps_max 300\r\n");
  EXPECT_EQ(autoexecOf(L"alice"), installed);

  // Under alice it goes back where it came from, with the usual texts.
  ASSERT_NO_FATAL_FAILURE(chooseAccountNamed(L"alice"));
  // Back under alice, the same backup restores with the usual confirmation and puts her old file
  // back, leaving bob's untouched.
  ASSERT_NO_FATAL_FAILURE(restore(backup));
  expectDialog("Confirm",
               "Вы уверены, что хотите восстановить файл резервной копии " + show(backup) + "?",
               L"Yes");
  expectDialog("Information", "Файл резервной копии был успешно восстановлен!", L"OK");
  EXPECT_EQ(autoexecOf(L"alice"), "fps_max 60\r\n");
  EXPECT_EQ(autoexecOf(L"bob"), "fps_max 300\r\n");
}

}  // namespace
}  // namespace kestrel::e2e
