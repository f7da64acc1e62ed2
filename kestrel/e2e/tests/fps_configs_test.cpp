// Tab "FPS-конфиги" on a copy of the program with the shipped configs beside it: the
// descriptions on screen, an install with the backup box checked, and the removal.
#include "kestrel/e2e/tests/kestrel_fixture.h"
#include "kestrel/e2e/win32/driver/actions.h"
#include "kestrel/e2e/win32/driver/program_copy.h"
#include "kestrel/vpk/tests/vpk_writer.h"

namespace kestrel::e2e {
namespace {

// Index of the tab that holds FP_ConfigSel; the fixture and the -path test below both open it
// through openTab.
constexpr int kFpsPage = 3;

// Windows-1251 bytes as the screen shows them.
std::wstring fromCp1251(const std::string& bytes) {
  // A zero-length call to MultiByteToWideChar fails, so empty bytes give an empty string at once.
  if (bytes.empty()) return {};
  // Two passes: with no buffer the call returns the count of UTF-16 units, and the second call
  // fills a string of exactly that size.
  int n = MultiByteToWideChar(1251, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring text(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(1251, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), n);
  return text;
}

class FpsConfigsTest : public KestrelTest {
 protected:
  // Every test starts on the FPS tab with alice chosen. A failed ASSERT here stops SetUp, and
  // gtest then skips the test body.
  void SetUp() override {
    KestrelTest::SetUp();
    registerScratchSteam();
    addAccounts({L"alice"});
    launch(program_.executable());
    ASSERT_TRUE(app_->waitForMainWindow());
    chooseAccount(0);
    openTab(kFpsPage, L"FP_ConfigSel");
  }

  // Alice's autoexec.cfg under the scratch Steam folder, where the install writes and from which
  // the removal deletes.
  std::wstring autoexec() { return steam_.path() + gameConfigFolder(L"alice") + L"autoexec.cfg"; }
  // A missing data file is a non-fatal failure and yields an empty string, so the comparisons that
  // use it fail instead of the test stopping here.
  std::string shipped(const wchar_t* name) {
    auto bytes = readBytes(shippedDataFolder() + name);
    EXPECT_TRUE(bytes) << show(name) << " is not in data/";
    return bytes.value_or("");
  }

  // Constructed with the fixture, before SetUp launches it; the backups the install test checks
  // are read from this copy's BackUps folder.
  KestrelCopy program_;
};

TEST_F(FpsConfigsTest, EachConfigShowsItsDescription) {
  struct Config {
    const wchar_t* item;
    const wchar_t* description;
  } configs[] = {
      {L"Brackenhall", L"brackenhall.txt"},
      {L"pellmarfps", L"pellmarfps.txt"},
      {L"pellmarhighfps", L"pellmarhighfps.txt"},
      {L"druskhighfps", L"druskhighfps.txt"},
  };
  // Items are checked by position, so the order of configs must match the list as the program
  // fills it.
  HWND list = control(L"FP_ConfigSel");
  HWND description = control(L"FP_Description");
  SIZE introduction = outerSize(control(L"FP_TopLabel"));
  EXPECT_EQ(introduction.cx, 467);
  EXPECT_EQ(introduction.cy, 91);  // 84 designed: grown to show its last line whole
  ASSERT_EQ(comboItems(list).size(), 4u);
  // Nothing is chosen at start, so the selection is -1 and the description box is empty.
  EXPECT_EQ(comboSelection(list), -1);
  EXPECT_EQ(textOf(description), L"");

  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(comboItems(list)[static_cast<size_t>(i)], configs[i].item);
    // The shipped descriptions end every line in CR LF, so the screen shows them as they are.
    const std::string bytes = shipped(configs[i].description);
    ASSERT_TRUE(bytes.ends_with("\r\n")) << show(configs[i].description);
    choose(list, i);
    // Polled because the description changes after the choice; the whole file, decoded from
    // Windows-1251, must match the box's text.
    EXPECT_TRUE(waitUntil([&] { return textOf(description) == fromCp1251(bytes); }))
        << show(configs[i].item) << " shows " << show(textOf(description));
  }
  // Choosing the four items must open no dialog.
  EXPECT_FALSE(app_->openDialog());
}

TEST_F(FpsConfigsTest, InstallWithTheBackupBoxThenRemove) {
  const std::string old = "fps_max \"60\"\r\ncl_showfps 1\r\n";
  steam_.makeFile(gameConfigFolder(L"alice") + L"autoexec.cfg", old);

  choose(control(L"FP_ConfigSel"), 0);
  HWND backUp = control(L"FP_CreateBackUp");
  click(backUp);
  // The install runs only after the box reads as checked, so the backup is taken on this run.
  ASSERT_TRUE(waitUntil([&] { return SendMessageW(backUp, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
  click(control(L"FP_Install"));
  expectDialog("Warning", "Вы уверены что хотите установить этот конфиг?", L"Yes");
  expectDialog("Information", "Конфиг был успешно установлен!", L"OK");

  // The install writes the shipped brackenhall.cfg unchanged, and the old content is gone from
  // autoexec.cfg.
  EXPECT_EQ(readBytes(autoexec()), shipped(L"brackenhall.cfg"));
  // The replaced file is in the backup folder beside the program, under its stamped name.
  std::vector<std::wstring> backups;
  // Skipping the dot entries and the Registry and Origins folders leaves only backup files.
  for (const auto& name : program_.scratch().listing(L"BackUps\\"))
    if (name != L"." && name != L".." && name != L"Registry" && name != L"Origins")
      backups.push_back(name);
  EXPECT_TRUE(program_.scratch().exists(L"BackUps\\Registry"));
  ASSERT_EQ(backups.size(), 1u) << "the backup beside the Registry and Origins folders";
  const std::wstring backup = backups[0];
  ASSERT_TRUE(backup.starts_with(L"autoexec.cfg.")) << show(backup);
  // "autoexec.cfg." is 13 characters long, so everything after the prefix must be digits.
  EXPECT_EQ(backup.find_first_not_of(L"0123456789", 13), std::wstring::npos) << show(backup);
  EXPECT_EQ(readBytes(program_.backupFolder() + backup), old);

  // The box still ticked: the removal backs up the installed config first, beside the first
  // backup and under another name, though both may fall within one second.
  click(control(L"FP_Uninstall"));
  expectDialog("Confirm", "Вы уверены что хотите удалить конфиг?", L"Yes");
  expectDialog("Information", "Конфиг был успешно удалён!", L"OK");
  // readBytes gives an empty optional here because the removal deleted the file.
  EXPECT_FALSE(readBytes(autoexec()));
  std::vector<std::wstring> after;
  for (const auto& name : program_.scratch().listing(L"BackUps\\"))
    if (name.starts_with(L"autoexec.cfg.") && name != backup) after.push_back(name);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(readBytes(program_.backupFolder() + after[0]), shipped(L"brackenhall.cfg"));
  // The removal's backup sits beside the first backup and leaves it unchanged.
  EXPECT_EQ(readBytes(program_.backupFolder() + backup), old);
}

TEST_F(FpsConfigsTest, AnAutoexecInACustomFolderIsNamedAfterTheInstall) {
  const std::wstring custom = L"steamapps\\alice\\team fortress 2\\tf\\custom\\";
  // A custom folder with no cfg/autoexec.cfg sits beside the pack folder; only the pack's file is
  // named in the warning.
  steam_.makeFile(custom + L"my hud\\resource\\ui.res", "x\r\n");
  steam_.makeFile(custom + L"pack\\cfg\\autoexec.cfg", "exec pack\r\n");

  // Index 3 is druskhighfps, so druskhighfps.cfg is the file that gets installed.
  choose(control(L"FP_ConfigSel"), 3);
  click(control(L"FP_Install"));
  expectDialog("Warning", "Вы уверены что хотите установить этот конфиг?", L"Yes");
  expectDialog("Information", "Конфиг был успешно установлен!", L"OK");
  expectDialog("Warning",
               "Внимание! Конфиг установлен, но игра не будет его выполнять: вместо него она "
               "загрузит файл " + show(steam_.path() + custom + L"pack\\cfg\\autoexec.cfg") +
                   ". Удалите или переименуйте этот файл, чтобы установленный конфиг начал "
                   "действовать.",
               L"OK");
  // Installed all the same; the pack's file is left to the user.
  EXPECT_EQ(readBytes(autoexec()), shipped(L"druskhighfps.cfg"));
  // The overriding file keeps its bytes; the program only warns about it.
  EXPECT_EQ(readBytes(steam_.path() + custom + L"pack\\cfg\\autoexec.cfg"), "exec pack\r\n");
}

TEST_F(FpsConfigsTest, AVpkInCustomWhoseAutoexecTheGameRunsIsNamedAfterTheInstall) {
  const std::wstring custom = L"steamapps\\alice\\team fortress 2\\tf\\custom\\";
  // A VPK archive built in memory that holds a material and a cfg/autoexec.cfg.
  const std::string pack = vpk::testing::VpkBytes(
      {{"materials/x.vmt", "\"UnlitGeneric\" {}"}, {"cfg/autoexec.cfg", "bind f1 kill\r\n"}});
  steam_.makeFile(custom + L"Binds.vpk", pack);
  // A loose folder that also has an autoexec.cfg, while the warning below names only the package.
  steam_.makeFile(custom + L"zz folder\\cfg\\autoexec.cfg", "exec later\r\n");

  // Index 1 is pellmarfps, checked against pellmarfps.cfg below.
  choose(control(L"FP_ConfigSel"), 1);
  click(control(L"FP_Install"));
  expectDialog("Warning", "Вы уверены что хотите установить этот конфиг?", L"Yes");
  expectDialog("Information", "Конфиг был успешно установлен!", L"OK");
  expectDialog("Warning",
               "Внимание! Конфиг установлен, но игра не будет его выполнять: вместо него она "
               "загрузит файл autoexec.cfg из пакета " + show(steam_.path() + custom + L"Binds.vpk") +
                   ". Удалите этот пакет из папки custom или перенесите его в другое место, чтобы "
                   "установленный конфиг начал действовать.",
               L"OK");
  EXPECT_EQ(readBytes(autoexec()), shipped(L"pellmarfps.cfg"));
  // The package is left byte for byte as written.
  EXPECT_EQ(readBytes(steam_.path() + custom + L"Binds.vpk"), pack);
}

// Started with -path, the install writes under that folder and the removal deletes that very
// file; the user's own autoexec.cfg under the Steam folder the registry names stays.
TEST_F(KestrelTest, WithPathTheFpsRemovalDeletesTheFileTheInstallWrote) {
  // Runs on the base fixture because FpsConfigsTest's SetUp launches without -path.
  registerScratchSteam();
  addAccounts({L"alice"});
  const std::wstring cfg = gameConfigFolder(L"alice");
  steam_.makeFile(cfg + L"autoexec.cfg", "exec mine\r\n");
  // A second Steam tree with alice's config folder and no autoexec.cfg, so any file that appears
  // there came from the install.
  ScratchFolder other(L"OtherSteam");
  other.makeFolder(cfg);
  KestrelCopy program;
  // The program is given the other folder through -path, and the registry still names the scratch
  // Steam folder.
  launch(program.executable(), L"-path " + other.path());
  ASSERT_TRUE(app_->waitForMainWindow());
  chooseAccount(0);
  openTab(kFpsPage, L"FP_ConfigSel");

  choose(control(L"FP_ConfigSel"), 0);
  click(control(L"FP_Install"));
  expectDialog("Warning", "Вы уверены что хотите установить этот конфиг?", L"Yes");
  expectDialog("Information", "Конфиг был успешно установлен!", L"OK");
  EXPECT_EQ(readBytes(other.path() + cfg + L"autoexec.cfg"),
            readBytes(shippedDataFolder() + L"brackenhall.cfg"));

  click(control(L"FP_Uninstall"));
  expectDialog("Confirm", "Вы уверены что хотите удалить конфиг?", L"Yes");
  expectDialog("Information", "Конфиг был успешно удалён!", L"OK");
  EXPECT_FALSE(readBytes(other.path() + cfg + L"autoexec.cfg"));
  // The user's file under the registered Steam folder is untouched by both the install and the
  // removal.
  EXPECT_EQ(readBytes(steam_.path() + cfg + L"autoexec.cfg"), "exec mine\r\n");
}

}  // namespace
}  // namespace kestrel::e2e
