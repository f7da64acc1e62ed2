// The released program as a player gets it: kestrel.exe started from the folder its zip was
// unpacked into (scripts/test-dist.sh unpacks it and names the folder in KESTREL_PACKAGE_DIR,
// the version of the package's name in KESTREL_PACKAGE_VERSION). It starts, offers the FPS
// configs shipped beside it, shows a hint from the shipped hint file, and shows the version
// the package is named after.
#include <cstdlib>
#include <string>
#include <vector>

#include "kestrel/e2e/tests/kestrel_fixture.h"
#include "kestrel/e2e/win32/driver/version_resource.h"
#include "kestrel/e2e/win32/driver/actions.h"

namespace kestrel::e2e {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

class PackagedKestrel : public KestrelTest {
 protected:
  void SetUp() override {
    KestrelTest::SetUp();
    std::string folder = environment("KESTREL_PACKAGE_DIR");
    ASSERT_FALSE(folder.empty()) << "KESTREL_PACKAGE_DIR names no unpacked package";
    if (folder.back() != '/') folder += '/';
    exe_ = windowsPathOf(folder + "kestrel.exe");
    version_ = environment("KESTREL_PACKAGE_VERSION");
    ASSERT_FALSE(version_.empty()) << "KESTREL_PACKAGE_VERSION is not set";
    registerScratchSteam();
    addAccounts({L"alice"});
  }

  HWND start() {
    launch(ExecutablePath{exe_});
    HWND main = app_->waitForMainWindow();
    EXPECT_FALSE(app_->openDialog()) << "a dialog at start-up";
    return main;
  }

  std::wstring exe_;
  std::string version_;
};

TEST_F(PackagedKestrel, StartsAndOffersTheFpsConfigsShippedBesideIt) {
  ASSERT_TRUE(start());
  chooseAccount(0);
  openTab(3, L"FP_ConfigSel");
  HWND list = control(L"FP_ConfigSel");
  EXPECT_EQ(comboItems(list), (std::vector<std::wstring>{L"Brackenhall", L"pellmarfps",
                                                         L"pellmarhighfps", L"druskhighfps"}));
  // The description comes from brackenhall.txt beside the program.
  choose(list, 0);
  HWND description = control(L"FP_Description");
  EXPECT_TRUE(waitUntil([&] {
    return textOf(description).rfind(L"Сбалансированный конфиг: почти не портит картинку", 0) == 0;
  })) << show(textOf(description));
}

TEST_F(PackagedKestrel, ShowsAVariableHintFromTheShippedHintFile) {
  steam_.makeFile(gameConfigFolder(L"alice") + L"autoexec.cfg", "fps_max 120\r\n");
  HWND main = start();
  ASSERT_TRUE(main);
  chooseAccount(0);
  openTab(1, L"CE_CFGEditor");
  HWND grid = control(L"CE_CFGEditor");
  choose(control(L"CE_CFSelector"), 0);
  click(control(L"CE_Load"));
  expectDialog("Confirm", "Заменить текущее содержимое редактора загружаемым из файла конфигурации?",
               L"Yes");
  ASSERT_TRUE(waitUntil([&] { return gridRowCount(grid) == 1; }));
  clickGridCell(grid, 0, 0);
  ASSERT_TRUE(waitUntil([&] { return focusedWindowOf(main) == grid; }));
  pressKey(main, VK_F1);
  expectDialog("Kestrel",
               "Ограничение частоты кадров в секунду; 0 — без ограничения. Пока Вы подключены "
               "к серверу, значение изменить нельзя.",
               L"OK");
}

TEST_F(PackagedKestrel, ShowsTheVersionThePackageIsNamedAfter) {
  EXPECT_EQ(utf8(fileVersionText(exe_, L"FileVersion")), version_);
  EXPECT_EQ(utf8(fileVersionText(exe_, L"ProductVersion")), version_);
  HWND main = start();
  ASSERT_TRUE(main);
  EXPECT_EQ(show(textOf(main)), "Kestrel (версия " + version_ + ")");
  pressKey(main, VK_F1, true);
  HWND about = app_->waitForWindow(L"frmAbout");
  ASSERT_TRUE(about);
  EXPECT_EQ(show(textOf(childByName(about, L"A_ProjVersion"))), "Версия: " + version_ + " Final");
  click(childByName(about, L"A_OkayCls"));
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(about) || !IsWindowVisible(about); }));
}

}  // namespace
}  // namespace kestrel::e2e
