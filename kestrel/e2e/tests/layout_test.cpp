// Every control whole, at the display scales people use: the display's DPI is set in the
// prefix (the LogPixels value Wine reads when a program starts) before Kestrel is started, at
// 96 (100 %), 120 (125 %) and 144 (150 %). On every tab, in the about box and in a message
// dialog each named control lies whole inside the page, group box or window that holds it, no
// two controls side by side overlap, each caption (every line of a wrapped one, the grid's
// column titles) fits its control as far as its letters are actually drawn, and the tabs keep
// their rows whichever of them is picked. Walks the pages and controls it finds, so pages
// added later are checked as well.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kestrel/e2e/tests/kestrel_fixture.h"
#include "kestrel/e2e/win32/driver/actions.h"
#include "kestrel/e2e/win32/driver/window_query.h"

namespace kestrel::e2e {
namespace {

// Positions are compared in the display's pixels, as Kestrel has them: this program does not
// let the system scale them for it.
const bool kDpiAware = SetProcessDPIAware() != FALSE;

constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";

void setLogPixels(int dpi) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kDesktopKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  DWORD value = static_cast<DWORD>(dpi);
  RegSetValueExW(key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                 sizeof value);
  RegCloseKey(key);
}

void forgetLogPixels() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kDesktopKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
  RegDeleteValueW(key, L"LogPixels");
  RegCloseKey(key);
}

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

// The font the program says it draws the control with (window properties "FontHeight" and
// "FontWeight"; the face is Tahoma), made here to measure the caption.
class DrawnFont {
 public:
  explicit DrawnFont(HWND control) {
    auto height = reinterpret_cast<UINT_PTR>(GetPropW(control, L"FontHeight"));
    auto weight = reinterpret_cast<UINT_PTR>(GetPropW(control, L"FontWeight"));
    if (height == 0) return;
    font_ = CreateFontW(-static_cast<int>(height), 0, 0, 0, static_cast<int>(weight), FALSE, FALSE,
                        FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    dc_ = CreateCompatibleDC(nullptr);
    old_ = SelectObject(dc_, font_);
  }
  ~DrawnFont() {
    if (dc_) {
      SelectObject(dc_, old_);
      DeleteDC(dc_);
    }
    if (font_) DeleteObject(font_);
  }
  explicit operator bool() const { return font_ != nullptr; }

  // The text's size on one line, or wrapped at `width`: as wide as GDI measures it, or as far
  // as its letters are actually drawn where they reach further (at some sizes the renderer
  // places the glyphs wider apart than GDI's measure says, and the end of the text is cut).
  SIZE measure(const std::wstring& text, int wrapWidth = 0) const {
    SIZE measured = measuredByGdi(text, wrapWidth);
    return SIZE{std::max<LONG>(measured.cx, inkRight(text, wrapWidth, measured.cy)), measured.cy};
  }
  // The text's size as GDI measures it, which the system's own controls lay text out by.
  SIZE measuredByGdi(const std::wstring& text, int wrapWidth = 0) const {
    RECT rc{0, 0, wrapWidth, 0};
    DrawTextW(dc_, text.c_str(), -1, &rc, DT_CALCRECT | format(wrapWidth));
    return SIZE{rc.right, rc.bottom};
  }
  // One past the rightmost column any letter of the text is drawn in, black on white.
  int inkRight(const std::wstring& text, int wrapWidth, int height) const {
    const int width = 4 * std::max<int>(wrapWidth, measuredByGdi(text).cx) + 64;
    height += 8;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP canvas = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!canvas) return 0;
    HGDIOBJ oldBitmap = SelectObject(dc_, canvas);
    auto* pixels = static_cast<DWORD*>(bits);
    std::fill(pixels, pixels + width * height, 0x00FFFFFFu);
    SetTextColor(dc_, RGB(0, 0, 0));
    SetBkMode(dc_, TRANSPARENT);
    RECT rc{0, 0, wrapWidth > 0 ? wrapWidth : width, height};
    DrawTextW(dc_, text.c_str(), -1, &rc, DT_NOCLIP | format(wrapWidth));
    GdiFlush();
    int right = 0;
    for (int y = 0; y < height; ++y)
      for (int x = width - 1; x >= right; --x)
        if ((pixels[y * width + x] & 0x00FFFFFFu) != 0x00FFFFFFu) {
          right = x + 1;
          break;
        }
    SelectObject(dc_, oldBitmap);
    DeleteObject(canvas);
    return right;
  }
  int digitWidth() const {
    SIZE zero{};
    GetTextExtentPoint32W(dc_, L"0", 1, &zero);
    return zero.cx;
  }

 private:
  static UINT format(int wrapWidth) {
    return DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
  }

  HFONT font_ = nullptr;
  HDC dc_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

// Why a column title of the grid is cut, or empty when every one shows whole. The header lays
// a title out by GDI's measure, inside the column less a margin on each side (three edges),
// and cuts what is drawn beyond that measure.
std::string headerCut(HWND grid, int dpi) {
  DrawnFont font(grid);
  if (!font) return "no font published";
  std::string cuts;
  const int margin = 2 * 3 * MulDiv(2, dpi, 96);
  for (int column = 0; column < 2; ++column) {
    const std::wstring title = gridColumnTitle(grid, column);
    if (title.empty()) {
      cuts += " column " + std::to_string(column) + " has no title;";
      continue;
    }
    const SIZE measured = font.measuredByGdi(title);
    const SIZE drawn = font.measure(title);
    const int width = gridColumnWidth(grid, column);
    if (drawn.cx > measured.cx)
      cuts += " \"" + show(title) + "\" is drawn " + std::to_string(drawn.cx) +
              " px wide, measured " + std::to_string(measured.cx) + ";";
    if (drawn.cx + margin > width)
      cuts += " \"" + show(title) + "\" needs " + std::to_string(drawn.cx + margin) +
              " px, its column has " + std::to_string(width) + ";";
  }
  return cuts.empty() ? std::string() : "column titles cut:" + cuts;
}

// Why the control's caption does not fit it, or empty when it does. The room for the caption
// is what the system's controls leave for it: a check box draws its box (12 pixels at 96 DPI,
// and one) and half a digit before the caption, a button its edges, a group box its frame.
std::string captionCut(HWND control, int dpi) {
  std::wstring kind = classOf(control);
  if (_wcsicmp(kind.c_str(), L"SysListView32") == 0 && (styleOf(control) & LVS_TYPEMASK) == LVS_REPORT)
    return headerCut(control, dpi);
  std::wstring text = textOf(control);
  if (text.empty()) return {};
  LONG_PTR style = styleOf(control);
  DrawnFont font(control);
  if (!font) return "no font published";
  RECT client{};
  GetClientRect(control, &client);
  const int width = client.right, height = client.bottom;
  SIZE need{};
  if (_wcsicmp(kind.c_str(), L"Static") == 0) {
    if ((style & SS_TYPEMASK) == SS_ICON || (style & SS_TYPEMASK) == SS_BITMAP) return {};
    bool wraps = (style & SS_TYPEMASK) == SS_LEFT;
    // A wrapped text too: no line may be drawn past the label's right edge.
    need = font.measure(text, wraps ? width : 0);
  } else if (_wcsicmp(kind.c_str(), L"Button") == 0) {
    switch (style & BS_TYPEMASK) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX: {
        SIZE text_ = font.measure(text);
        need = SIZE{MulDiv(12, dpi, 96) + 1 + font.digitWidth() / 2 + text_.cx + 1, text_.cy};
        break;
      }
      case BS_GROUPBOX:
        need = SIZE{font.measure(text).cx + MulDiv(10, dpi, 96), 0};
        break;
      default: {
        SIZE text_ = font.measure(text);
        need = SIZE{text_.cx + 2 * MulDiv(3, dpi, 96), text_.cy + 2 * MulDiv(2, dpi, 96)};
      }
    }
  } else {
    return {};  // fields, lists and grids show what is typed or chosen
  }
  if (need.cx <= width && need.cy <= height) return {};
  return "caption needs " + std::to_string(need.cx) + "x" + std::to_string(need.cy) + ", has " +
         std::to_string(width) + "x" + std::to_string(height);
}

// Every named window below `container`: each checked against the client area of the window
// that holds it, against its visible siblings and against its caption; what is wrong, with
// where it is.
void collectFaults(HWND container, int dpi, std::vector<std::string>& faults) {
  RECT room = screenClientRect(container);
  // A group box's frame is drawn inside its window: its controls stay off the two-pixel lines.
  if (_wcsicmp(classOf(container).c_str(), L"Button") == 0 &&
      (styleOf(container) & BS_TYPEMASK) == BS_GROUPBOX) {
    room.left += 2;
    room.right -= 2;
    room.bottom -= 2;
  }
  std::vector<HWND> shown;
  for (HWND control : namedChildWindows(container)) {
    if (!IsWindowVisible(control)) continue;
    RECT r{};
    GetWindowRect(control, &r);
    const std::string name = show(nameOf(control));
    if (!inside(r, room))
      faults.push_back(name + " " + describe(r) + " outside " + show(nameOf(container)) + " " +
                       describe(room));
    for (HWND other : shown) {
      RECT o{}, both{};
      GetWindowRect(other, &o);
      if (IntersectRect(&both, &r, &o))
        faults.push_back(name + " " + describe(r) + " overlaps " + show(nameOf(other)) + " " +
                         describe(o));
    }
    shown.push_back(control);
    if (std::string cut = captionCut(control, dpi); !cut.empty())
      faults.push_back(name + ": " + cut);
    collectFaults(control, dpi, faults);
  }
}

// The same row: the config editor's tab gives the window a thicker, sizeable border, and the
// justified rows then narrow by a pixel or two, but no tab may change rows.
bool sameRow(const RECT& a, const RECT& b) { return a.top == b.top && a.bottom == b.bottom; }

std::string listed(const std::vector<std::string>& faults) {
  std::string all;
  for (const auto& line : faults) all += "\n  " + line;
  return all;
}

// Tahoma 8 pt in pixels at each scale checked.
int fontHeight(int dpi) {
  switch (dpi) {
    case 96: return 11;
    case 120: return 13;
    case 144: return 16;
    default: return 0;
  }
}

class LayoutTest : public KestrelTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kDpiAware);
    KestrelTest::SetUp();
    registerScratchSteam();
    addAccounts({L"alice"});
    ASSERT_NO_FATAL_FAILURE(setLogPixels(GetParam()));
  }
  void TearDown() override {
    KestrelTest::TearDown();
    forgetLogPixels();
  }
};

TEST_P(LayoutTest, EveryControlOfEveryTabIsWholeAndItsCaptionFits) {
  const int dpi = GetParam();
  HWND main = launchToMainWindow();
  ASSERT_TRUE(main);
  // The designed client area, 498 pixels wide at 96 DPI, at the display's scale.
  SIZE client = clientSize(main);
  EXPECT_EQ(client.cx, MulDiv(498, dpi, 96));
  chooseAccount(0);
  HWND tabs = control(L"FormControl");
  ASSERT_TRUE(tabs);
  // Tahoma 8 pt: 11 pixels at 96 DPI, scaled and rounded down.
  EXPECT_EQ(reinterpret_cast<UINT_PTR>(GetPropW(control(L"LLoginSel"), L"FontHeight")),
            static_cast<UINT_PTR>(fontHeight(dpi)));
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

  // The top strip, the page control with the first page, the status bar.
  std::vector<std::string> faults;
  collectFaults(main, dpi, faults);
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
    if (i > 0) collectFaults(page, dpi, faults);
  }
  EXPECT_TRUE(faults.empty()) << "controls not whole, overlapping or cutting their captions:"
                              << listed(faults);
}

TEST_P(LayoutTest, TheAboutBoxIsWholeAndItsCaptionsFit) {
  const int dpi = GetParam();
  HWND main = launchToMainWindow();
  ASSERT_TRUE(main);
  pressKey(main, VK_F1, true);
  HWND about = app_->waitForWindow(L"frmAbout");
  ASSERT_TRUE(about);
  SIZE client = clientSize(about);
  // As wide as designed; taller where its wrapped texts need more lines at this scale.
  EXPECT_EQ(client.cx, MulDiv(260, dpi, 96));
  EXPECT_GE(client.cy, MulDiv(342, dpi, 96));
  std::vector<std::string> faults;
  collectFaults(about, dpi, faults);
  EXPECT_TRUE(faults.empty()) << "about box:" << listed(faults);
  click(childByName(about, L"A_OkayCls"));
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(about) || !IsWindowVisible(about); }));
}

// A one-line question and a warning long enough to wrap: every line of each shows whole.
TEST_P(LayoutTest, MessageDialogsShowEveryLineOfTheirText) {
  const int dpi = GetParam();
  HWND main = launchToMainWindow();
  ASSERT_TRUE(main);
  auto expectWhole = [&](const std::string& text, const wchar_t* button) {
    MessageDialog dialog = app_->waitForDialog();
    ASSERT_TRUE(dialog) << "no dialog for: " << text;
    ASSERT_EQ(show(dialog.text), text);
    HWND message = childByName(dialog.window, L"Message");
    ASSERT_TRUE(message);
    EXPECT_EQ(reinterpret_cast<UINT_PTR>(GetPropW(message, L"FontHeight")),
              static_cast<UINT_PTR>(fontHeight(dpi)));
    std::vector<std::string> faults;
    collectFaults(dialog.window, dpi, faults);
    EXPECT_TRUE(faults.empty()) << text << listed(faults);
    ASSERT_TRUE(answer(dialog, button));
  };

  chooseAccount(0);
  openTab(1, L"CE_CFGEditor");
  choose(control(L"CE_CFSelector"), 1);  // config.cfg
  expectWhole(
      "Внимание! Настоятельно не рекомендуется редактировать этот файл (config.cfg), т.к. это "
      "может привести к непредсказуемым последствиям!",
      L"OK");
  pressKey(main, VK_F10);
  expectWhole("Закрыть Kestrel? Все несохранённые изменения будут потеряны!", L"No");
}

INSTANTIATE_TEST_SUITE_P(Scale, LayoutTest, ::testing::Values(96, 120, 144),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Dpi" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace kestrel::e2e
