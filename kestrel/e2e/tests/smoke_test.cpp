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

  // Without Steam nothing can be chosen: the tabs stay locked.
  EXPECT_TRUE(comboItems(control(L"LoginSel")).empty());
  EXPECT_FALSE(IsWindowEnabled(control(L"FormControl")));
  EXPECT_EQ(show(textOf(control(L"PS_RSteamPath"))), "NOTINSTALLED");

  EXPECT_TRUE(app_->closeConfirmed());
}

}  // namespace
}  // namespace kestrel::e2e
