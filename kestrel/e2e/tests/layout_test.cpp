// Every control whole: on every tab, each named control lies whole inside the page or group
// box that holds it, and the tabs keep their rows whichever of them is picked. Walks the
// pages and controls it finds, so pages added later are checked as well.
#include <string>
#include <vector>

#include "kestrel/e2e/win32/driver/actions.h"
#include "kestrel/e2e/tests/kestrel_fixture.h"

namespace kestrel::e2e {
namespace {

RECT screenClientRect(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

std::string describe(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// Every named window below `container`, each checked against the client area of the window
// that holds it; the names of those that stick out, with where they are.
void collectCutControls(HWND container, std::vector<std::string>& cut) {
  RECT room = screenClientRect(container);
  for (HWND control : namedChildWindows(container)) {
    RECT r{};
    GetWindowRect(control, &r);
    if (!inside(r, room))
      cut.push_back(show(nameOf(control)) + " " + describe(r) + " outside " + show(nameOf(container)) +
                    " " + describe(room));
    collectCutControls(control, cut);
  }
}

// The same row: the config editor's tab gives the window a thicker, sizeable border, and the
// justified rows then narrow by a pixel or two, but no tab may change rows.
bool sameRow(const RECT& a, const RECT& b) { return a.top == b.top && a.bottom == b.bottom; }

class LayoutTest : public KestrelTest {
 protected:
  void SetUp() override {
    KestrelTest::SetUp();
    registerScratchSteam();
    addAccounts({L"alice"});
  }
};

TEST_F(LayoutTest, EveryControlOfEveryTabLiesWholeInsideItsPageOrGroupBox) {
  HWND main = launchToMainWindow();
  ASSERT_TRUE(main);
  chooseAccount(0);
  HWND tabs = control(L"FormControl");
  ASSERT_TRUE(tabs);
  const int count = tabCount(tabs);
  ASSERT_EQ(count, 5);

  // The tabs show whole, inside the page control.
  RECT strip = screenClientRect(tabs);
  OffsetRect(&strip, -strip.left, -strip.top);
  std::vector<RECT> places;
  for (int i = 0; i < count; ++i) {
    places.push_back(tabRect(tabs, i));
    EXPECT_TRUE(inside(places.back(), strip)) << "tab " << i << " " << describe(places.back());
    EXPECT_FALSE(IsRectEmpty(&places.back())) << "tab " << i;
  }

  std::vector<std::string> cut;
  collectCutControls(main, cut);  // the top strip, the page control, the status bar
  for (int i = 0; i < count; ++i) {
    clickTab(tabs, i);
    HWND page = nullptr;
    ASSERT_TRUE(waitUntil([&] {
      return tabSelection(tabs) == i && (page = shownPage(tabs)) != nullptr && fullyPainted(main);
    })) << "tab " << i << " was not shown after a click on it";
    for (int j = 0; j < count; ++j)
      EXPECT_TRUE(sameRow(tabRect(tabs, j), places[static_cast<size_t>(j)]))
          << "tab " << j << " changed rows when tab " << i << " was picked: "
          << describe(tabRect(tabs, j)) << " was " << describe(places[static_cast<size_t>(j)]);
    // The page lies below every tab row, inside the page control.
    RECT pageRect{};
    GetWindowRect(page, &pageRect);
    MapWindowPoints(nullptr, tabs, reinterpret_cast<POINT*>(&pageRect), 2);
    for (const RECT& place : places) EXPECT_GE(pageRect.top, place.bottom) << "page " << i;
    collectCutControls(page, cut);
  }
  EXPECT_TRUE(cut.empty()) << [&] {
    std::string all;
    for (const auto& line : cut) all += "\n  " + line;
    return "controls not whole inside their page or group box:" + all;
  }();
}

}  // namespace
}  // namespace kestrel::e2e
