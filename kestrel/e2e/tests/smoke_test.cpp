// The program starts on a machine without Steam, shows its main window as designed and ends
// after the close question.
#include "kestrel/e2e/tests/kestrel_fixture.h"

namespace kestrel::e2e {
namespace {

TEST_F(KestrelTest, StartsWithoutSteamAndClosesAfterYes) {
  HWND main = launchToMainWindow();
  ASSERT_TRUE(main) << "the main window did not show";

  EXPECT_EQ(show(textOf(main)), "Kestrel (версия 1.1)");
  // Tabs that do not fit one row take a second row of their own: the window and the page
  // control are taller by it, and the pages keep their designed room.
  HWND tabs = control(L"FormControl");
  int secondRow = 0;
  if (tabRowCount(tabs) > 1) {
    LONG top = tabRect(tabs, 0).top, otherTop = top;
    for (int i = 1; i < tabCount(tabs); ++i)
      if (tabRect(tabs, i).top != top) otherTop = tabRect(tabs, i).top;
    secondRow = static_cast<int>(top > otherTop ? top - otherTop : otherTop - top);
    EXPECT_GT(secondRow, 15);
  }
  // The status bar is as tall as its font makes it: the window leaves it that room below the
  // page control (19 pixels designed, 20 with Tahoma), so it covers nothing.
  SIZE client = clientSize(main);
  const int barHeight = static_cast<int>(outerSize(control(L"KestrelStatus")).cy);
  EXPECT_GE(barHeight, 19);
  EXPECT_EQ(client.cx, 498);
  EXPECT_EQ(client.cy, 444 + secondRow + barHeight);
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
  EXPECT_EQ(pages.cy, 409 + secondRow);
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
