// The main window's states: locked until an account is chosen, sizeable on the config editor
// tab only, the close question on every way out, and the about box.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "kestrel/e2e/win32/driver/actions.h"
#include "kestrel/e2e/tests/kestrel_fixture.h"

namespace kestrel::e2e {
namespace {

class MainWindowTest : public KestrelTest {
 protected:
  void SetUp() override {
    KestrelTest::SetUp();
    registerScratchSteam();
    addAccounts({L"alice", L"bob"});
  }

  int indexOf(HWND combo, const std::wstring& item) {
    auto items = comboItems(combo);
    auto at = std::find(items.begin(), items.end(), item);
    return at == items.end() ? -1 : static_cast<int>(at - items.begin());
  }
};

constexpr COLORREF kCream = RGB(255, 251, 240);
constexpr COLORREF kWhite = RGB(255, 255, 255);

TEST_F(MainWindowTest, ChoosingAnAccountUnlocksTheTabs) {
  ASSERT_TRUE(launchToMainWindow());
  HWND accounts = control(L"LoginSel");
  HWND pages = control(L"FormControl");
  HWND status = control(L"KestrelStatus");
  ASSERT_TRUE(accounts && pages && status);

  EXPECT_FALSE(IsWindowEnabled(pages));
  EXPECT_EQ(colorProperty(accounts, L"Background"), kCream);
  ASSERT_EQ(statusPanelCount(status), 2);
  EXPECT_EQ(show(statusPanelText(status, 0)), "Статус:");
  EXPECT_EQ(show(statusPanelText(status, 1)), "Пожалуйста, выберите Ваш логин Steam из списка!");
  buildPage(2);
  EXPECT_EQ(show(textOf(control(L"PS_RSteamLogin"))), "");

  int bob = indexOf(accounts, L"bob");
  ASSERT_GE(bob, 0);
  chooseAccount(bob);

  EXPECT_EQ(comboSelection(accounts), bob);
  EXPECT_EQ(colorProperty(accounts, L"Background"), kWhite);
  EXPECT_EQ(show(statusPanelText(status, 1)), "Все системы работают в штатном режиме.");
  openTab(2, L"PS_RSteamLogin");
  EXPECT_EQ(show(textOf(control(L"PS_RSteamLogin"))), "bob");

  // Another account: the same state, the new name.
  chooseAccount(indexOf(accounts, L"alice"));
  EXPECT_TRUE(waitUntil([&] { return textOf(control(L"PS_RSteamLogin")) == L"alice"; }));
}

HWND statusBarOf(HWND main) { return FindWindowExW(main, nullptr, STATUSCLASSNAMEW, nullptr); }

// The colours on screen along the middle of the status bar, from its left edge to 30 pixels
// before its right one (the size grip).
std::vector<COLORREF> statusBarPixels(HWND main) {
  RECT bar{};
  GetWindowRect(statusBarOf(main), &bar);
  HDC screen = GetDC(nullptr);
  std::vector<COLORREF> pixels;
  for (int x = bar.left; x < bar.right - 30; ++x)
    pixels.push_back(GetPixel(screen, x, (bar.top + bar.bottom) / 2));
  ReleaseDC(nullptr, screen);
  return pixels;
}

// The status bar lies along the whole bottom edge of the client area with both its panels:
// "Статус:" 50 pixels wide, the other taking the rest.
void expectStatusBarAlongTheBottom(HWND main) {
  HWND status = statusBarOf(main);
  ASSERT_TRUE(status);
  RECT client{}, bar{};
  auto measure = [&] {
    GetClientRect(main, &client);
    GetWindowRect(status, &bar);
    MapWindowPoints(HWND_DESKTOP, main, reinterpret_cast<POINT*>(&bar), 2);
    return bar.right == client.right && bar.bottom == client.bottom;
  };
  waitUntil(measure);  // the program may still be handling the new size
  EXPECT_EQ(bar.left, 0);
  EXPECT_EQ(bar.right, client.right);
  EXPECT_EQ(bar.bottom, client.bottom);
  int edges[2] = {};
  ASSERT_EQ(statusPanelRightEdges(status, edges, 2), 2);
  EXPECT_EQ(edges[0], 50);
  EXPECT_EQ(edges[1], -1);
  EXPECT_EQ(show(statusPanelText(status, 0)), "Статус:");
}

TEST_F(MainWindowTest, ConfigEditorTabAloneMakesTheWindowSizeable) {
  HWND main = launchToMainWindow();
  ASSERT_TRUE(main);
  HWND pages = control(L"FormControl");
  ASSERT_TRUE(pages);
  ASSERT_EQ(tabCount(pages), 5);
  EXPECT_EQ(show(tabCaption(pages, 1)), "Редактор конфигов");
  EXPECT_EQ(show(tabCaption(pages, 2)), "Устранение проблем");
  chooseAccount(0);
  const SIZE designed = outerSize(main);
  auto sizeable = [&] { return (styleOf(main) & WS_THICKFRAME) != 0; };
  ASSERT_FALSE(sizeable());

  chooseTab(pages, 1);
  ASSERT_TRUE(waitUntil(sizeable)) << "tab 1 did not make the border sizeable";
  EXPECT_FALSE(styleOf(main) & WS_MAXIMIZEBOX) << "the window is resized, not maximised";
  // The border changes, the size does not.
  EXPECT_EQ(outerSize(main).cx, designed.cx);
  EXPECT_EQ(outerSize(main).cy, designed.cy);

  // The user enlarges it.
  SetWindowPos(main, nullptr, 0, 0, designed.cx + 120, designed.cy + 90,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
  ASSERT_TRUE(waitUntil([&] { return outerSize(main).cx == designed.cx + 120; }));
  expectStatusBarAlongTheBottom(main);
  // Painted anew where it now stands, not with a stale copy of what it showed before: what
  // is on screen is what the bar draws when told to paint itself whole.
  ASSERT_TRUE(waitUntil([&] { return fullyPainted(main); }));
  const std::vector<COLORREF> shown = statusBarPixels(main);
  RedrawWindow(statusBarOf(main), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
  ASSERT_TRUE(waitUntil([&] { return fullyPainted(main); }));
  const std::vector<COLORREF> repainted = statusBarPixels(main);
  auto differs = std::mismatch(shown.begin(), shown.end(), repainted.begin(), repainted.end());
  EXPECT_TRUE(shown == repainted) << "the status bar shows a stale picture, first from pixel "
                                  << (differs.first - shown.begin());

  chooseTab(pages, 2);
  ASSERT_TRUE(waitUntil([&] { return !sizeable(); })) << "tab 2 kept the sizeable border";
  EXPECT_TRUE(waitUntil([&] {
    SIZE now = outerSize(main);
    return now.cx == designed.cx && now.cy == designed.cy;
  })) << "the designed size was not restored: " << outerSize(main).cx << "x" << outerSize(main).cy;
  EXPECT_EQ(tabSelection(pages), 2);
}

// --- The close question ------------------------------------------------------------------

enum class Way { TitleBarButton, F10 };
struct CloseCase {
  Way way;
  const wchar_t* answer;
};

class CloseQuestionTest : public MainWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestionTest, ClosingAsksAndOnlyYesEnds) {
  HWND main = launchToMainWindow();
  ASSERT_TRUE(main);
  if (GetParam().way == Way::TitleBarButton) clickTitleBarClose(main);
  else pressKey(main, VK_F10);

  MessageDialog question = app_->waitForDialog();
  ASSERT_TRUE(question) << "no close question";
  EXPECT_EQ(show(question.title), "Confirm");
  EXPECT_EQ(show(question.text), "Закрыть Kestrel? Все несохранённые изменения будут потеряны!");
  ASSERT_TRUE(answer(question, GetParam().answer));

  if (std::wstring(GetParam().answer) == L"Yes") {
    auto exitCode = app_->process().waitForExit(kDefaultTimeoutMs);
    ASSERT_TRUE(exitCode.has_value()) << "Kestrel still runs after Yes";
    EXPECT_EQ(*exitCode, 0u);
  } else {
    // Still open and still answering: the window works and closes properly afterwards.
    EXPECT_TRUE(IsWindowVisible(main));
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(main) != FALSE; }));
    EXPECT_EQ(comboItems(control(L"LoginSel")).size(), 2u);
    EXPECT_TRUE(app_->process().running());
    EXPECT_TRUE(app_->closeConfirmed());
  }
}

INSTANTIATE_TEST_SUITE_P(
    WaysAndAnswers, CloseQuestionTest,
    ::testing::Values(CloseCase{Way::TitleBarButton, L"No"}, CloseCase{Way::TitleBarButton, L"Yes"},
                      CloseCase{Way::F10, L"No"}, CloseCase{Way::F10, L"Yes"}),
    [](const auto& info) {
      return std::string(info.param.way == Way::F10 ? "F10" : "TitleBarButton") +
             utf8(info.param.answer);
    });

// --- The about box -----------------------------------------------------------------------

TEST_F(MainWindowTest, ShiftF1ShowsTheAboutBoxEvenWhileLocked) {
  HWND main = launchToMainWindow();
  ASSERT_TRUE(main);
  for (int round = 0; round < 2; ++round) {  // each command builds a fresh box
    pressKey(main, VK_F1, true);
    HWND about = app_->waitForWindow(L"frmAbout");
    ASSERT_TRUE(about) << "no about box in round " << round;
    EXPECT_EQ(show(textOf(about)), "О Kestrel...");
    SIZE client = clientSize(about);
    EXPECT_EQ(client.cx, 260);
    EXPECT_EQ(client.cy, 342);
    EXPECT_FALSE(styleOf(about) & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    // A single fixed border: the thin line of a caption, no dialog frame.
    EXPECT_TRUE(styleOf(about) & WS_BORDER);
    EXPECT_FALSE(GetWindowLongPtrW(about, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    EXPECT_FALSE(IsWindowEnabled(main)) << "the about box must be modal";
    RECT box{}, owner{};
    GetWindowRect(about, &box);
    GetWindowRect(main, &owner);
    EXPECT_NEAR((box.left + box.right) / 2, (owner.left + owner.right) / 2, 1) << "centred over the main window";
    EXPECT_NEAR((box.top + box.bottom) / 2, (owner.top + owner.bottom) / 2, 1);
    HWND version = childByName(about, L"A_ProjVersion");
    ASSERT_TRUE(version);
    EXPECT_EQ(show(textOf(version)), "Версия: 1.1 Final");

    HWND ok = childByName(about, L"A_OkayCls");
    ASSERT_TRUE(ok);
    click(ok);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(about) || !IsWindowVisible(about); }));
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(main) != FALSE; }));
  }
}

// The list a drop-down opens, once it shows.
HWND openedList(HWND combo) {
  DWORD process = 0;
  GetWindowThreadProcessId(combo, &process);
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  HWND list = nullptr;
  waitUntil([&] {
    for (HWND window : visibleTopLevelWindows(process))
      if (classOf(window).find(L"ComboLBox") != std::wstring::npos) list = window;
    return list != nullptr;
  });
  return list;
}

// Many accounts: the opened list is as tall as its items, every account in a row of its own
// and none cut off.
TEST_F(KestrelTest, LongAccountListOpensAsTallAsItsItems) {
  registerScratchSteam();
  addAccounts({L"acc01", L"acc02", L"acc03", L"acc04", L"acc05", L"acc06", L"acc07",
               L"acc08", L"acc09", L"acc10", L"acc11", L"acc12", L"acc13", L"acc14",
               L"acc15", L"acc16", L"acc17", L"acc18", L"acc19", L"acc20", L"acc21",
               L"acc22", L"acc23", L"acc24", L"acc25", L"acc26", L"acc27", L"acc28"});
  HWND main = launchToMainWindow();
  ASSERT_TRUE(main);
  HWND accounts = control(L"LoginSel");
  ASSERT_EQ(comboItems(accounts).size(), 28u);

  HWND list = openedList(accounts);
  ASSERT_TRUE(list);
  auto row = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  RECT inside{};
  GetClientRect(list, &inside);
  ASSERT_GT(row, 0);
  EXPECT_EQ(inside.bottom, 28 * row);
  SendMessageW(accounts, CB_SHOWDROPDOWN, FALSE, 0);
}

// An account longer than the selector is wide: the opened list grows wider than the selector,
// so the whole name shows, measured in the font the selector says it draws with.
TEST_F(KestrelTest, TheOpenedAccountListIsWideEnoughForItsLongestAccount) {
  const std::wstring longest = L"an_account_name_far_longer_than_the_selector_is_wide";
  registerScratchSteam();
  addAccounts({L"alice", longest});
  HWND main = launchToMainWindow();
  ASSERT_TRUE(main);
  HWND accounts = control(L"LoginSel");
  ASSERT_EQ(comboItems(accounts), (std::vector<std::wstring>{L"alice", longest}));

  auto height = reinterpret_cast<UINT_PTR>(GetPropW(accounts, L"FontHeight"));
  auto weight = reinterpret_cast<UINT_PTR>(GetPropW(accounts, L"FontWeight"));
  ASSERT_GT(height, 0u) << "the selector publishes no font";
  HFONT font = CreateFontW(-static_cast<int>(height), 0, 0, 0, static_cast<int>(weight), FALSE,
                           FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE text{};
  GetTextExtentPoint32W(dc, longest.c_str(), static_cast<int>(longest.size()), &text);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(font);
  ASSERT_GT(text.cx, outerSize(accounts).cx) << "the name would fit the closed selector anyway";

  HWND list = openedList(accounts);
  ASSERT_TRUE(list);
  RECT inside{};
  GetClientRect(list, &inside);
  // The list draws an item's text a pixel in from its left edge: a pixel spare on either side.
  EXPECT_GE(inside.right, text.cx + 2) << "the longest account is cut";
  EXPECT_EQ(outerSize(list).cx, static_cast<LONG>(SendMessageW(accounts, CB_GETDROPPEDWIDTH, 0, 0)));
  SendMessageW(accounts, CB_SHOWDROPDOWN, FALSE, 0);

}

}  // namespace
}  // namespace kestrel::e2e
