// The program starts on a machine without Steam, shows its main window as designed and ends
// after the close question.
#include "kestrel/e2e/tests/kestrel_fixture.h"

namespace kestrel::e2e {
namespace {

TEST_F(KestrelTest, StartsWithoutSteamAndClosesAfterYes) {
  HWND main = launchToMainWindow();
  ASSERT_TRUE(main) << "the main window did not show";

  EXPECT_EQ(show(textOf(main)), "Kestrel (версия 1.1)");
  SIZE client = clientSize(main);
  EXPECT_EQ(client.cx, 498);
  EXPECT_EQ(client.cy, 463);
  LONG_PTR style = styleOf(main);
  EXPECT_FALSE(style & WS_THICKFRAME) << "the window must have a fixed border";
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(style & WS_SYSMENU);

  // Centred on the screen.
  RECT frame{};
  GetWindowRect(main, &frame);
  EXPECT_NEAR((frame.left + frame.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((frame.top + frame.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);

  // The designed sizes of the top strip, the page control and the status panels.
  EXPECT_EQ(outerSize(control(L"LoginSel")).cx, 177);
  SIZE pages = outerSize(control(L"FormControl"));
  EXPECT_EQ(pages.cx, 481);
  EXPECT_EQ(pages.cy, 409);
  HWND status = control(L"KestrelStatus");
  int edges[2] = {};
  ASSERT_EQ(statusPanelCount(status), 2);
  EXPECT_EQ(statusPanelRightEdges(status, edges, 2), 2);
  EXPECT_EQ(edges[0], 50) << "panel 0 is 50 pixels wide";
  EXPECT_EQ(show(textOf(control(L"LLoginSel"))), "Выберите Ваш логин в Steam:");

  // Without Steam nothing can be chosen: the tabs stay locked.
  EXPECT_TRUE(comboItems(control(L"LoginSel")).empty());
  EXPECT_FALSE(IsWindowEnabled(control(L"FormControl")));
  buildPage(2);
  EXPECT_EQ(show(textOf(control(L"PS_RSteamPath"))), "NOTINSTALLED");

  EXPECT_TRUE(app_->closeConfirmed());
}

}  // namespace
}  // namespace kestrel::e2e
