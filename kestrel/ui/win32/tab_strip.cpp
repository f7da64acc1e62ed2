/*
 * Draws a tab control kept in button mode as tabs over a pane, and gives a page control the
 * geometry it needs around it. The control is created with kTabStripStyles and set up with
 * DPI-scaled padding. The page control then takes its geometry from shownTabRect and
 * extraRowsHeight. paintTabStrip reads each item's rectangle and caption back from the control and
 * paints the whole client area, with the selected tab last.
 */
#include "kestrel/ui/win32/tab_strip.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <vsstyle.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kestrel/ui/win32/dpi.h"
#include "kestrel/ui/win32/gdi_cache.h"

namespace kestrel::ui::win32 {
namespace {

// Half the system's default padding beside a caption.
constexpr int kCaptionPadding = 3;
constexpr int kVerticalPadding = 3;
// How much a selected tab stands out of its row, as the system draws it.
constexpr int kSelectedRaise = 2;

struct Item {
  RECT rect;
  std::wstring caption;
};

// Reads rectangles and captions in index order; a caption longer than 255 characters comes back
// cut to fit the buffer.
std::vector<Item> items(HWND tabs) {
  std::vector<Item> all;
  int count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    Item item{};
    SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item.rect));
    wchar_t text[256] = {};
    TCITEMW info{};
    info.mask = TCIF_TEXT;
    info.pszText = text;
    info.cchTextMax = 256;
    SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&info));
    item.caption = text;
    all.push_back(item);
  }
  return all;
}

// The top of the pane: below the last row of tabs.
int paneTop(const std::vector<Item>& all) {
  // Zero when the control has no items, so the pane then fills the whole client area.
  int bottom = 0;
  for (const Item& item : all) bottom = std::max<int>(bottom, item.rect.bottom);
  return bottom;
}

// A tab reaches down to the row below it (or the pane): button mode leaves gaps between rows.
RECT tabRect(const Item& item, const std::vector<Item>& all, int pane) {
  // Example: rows at tops 0 and 22 with the pane at 44. A tab at top 0 gets bottom 22, and one at
  // top 22 gets bottom 44.
  RECT r = item.rect;
  int below = pane;
  for (const Item& other : all)
    if (other.rect.top > item.rect.top) below = std::min<int>(below, other.rect.top);
  r.bottom = below;
  return r;
}

void drawClassicTab(HDC dc, RECT r, bool selected) {
  // An unselected tab starts kSelectedRaise lower, so the selected one stands above it. The pens
  // are deleted only after the old pen is selected back in.
  if (!selected) r.top += kSelectedRaise;
  HPEN light = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
  HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  HPEN dark = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DDKSHADOW));
  HGDIOBJ old = SelectObject(dc, light);
  // Left edge and top, with the corners cut as the system's tabs have them.
  MoveToEx(dc, r.left, r.bottom - 1, nullptr);
  LineTo(dc, r.left, r.top + 2);
  LineTo(dc, r.left + 2, r.top);
  LineTo(dc, r.right - 2, r.top);
  SelectObject(dc, dark);
  LineTo(dc, r.right - 1, r.top + 1);
  LineTo(dc, r.right - 1, r.bottom);
  SelectObject(dc, shadow);
  MoveToEx(dc, r.right - 2, r.top + 1, nullptr);
  LineTo(dc, r.right - 2, r.bottom);
  SelectObject(dc, old);
  DeleteObject(light);
  DeleteObject(shadow);
  DeleteObject(dark);
}

}  // namespace

void setUpTabStrip(HWND tabs) {
  // Padding is given in designed pixels and scaled by the control's DPI. A minimum tab width of
  // zero lets each tab shrink to its caption and padding.
  int dpi = windowDpi(tabs);
  SendMessageW(tabs, TCM_SETPADDING, 0,
               MAKELPARAM(toDevice(kCaptionPadding, dpi), toDevice(kVerticalPadding, dpi)));
  SendMessageW(tabs, TCM_SETMINTABWIDTH, 0, 0);
}

RECT shownTabRect(const RECT& buttonRect, const RECT* all, int count) {
  if (count <= 0) return buttonRect;
  // Mirrors a tab within the span of all rows. Example: rows 0–20 and 22–42 give a top of 0 and a
  // bottom of 42, so a first-row tab at 0–20 becomes 22–42 and a second-row tab at 22–42 becomes
  // 0–20.
  LONG top = all[0].top, bottom = all[0].bottom;
  for (int i = 1; i < count; ++i) {
    top = std::min(top, all[i].top);
    bottom = std::max(bottom, all[i].bottom);
  }
  RECT shown = buttonRect;
  shown.top = top + bottom - buttonRect.bottom;
  shown.bottom = top + bottom - buttonRect.top;
  return shown;
}

int extraRowsHeight(HWND tabs) {
  // One row or none gives zero. Otherwise this is the spread of the distinct row tops: tops 2 and
  // 24 give 22.
  int rows = static_cast<int>(SendMessageW(tabs, TCM_GETROWCOUNT, 0, 0));
  if (rows <= 1) return 0;
  std::vector<LONG> tops;
  for (const Item& item : items(tabs)) tops.push_back(item.rect.top);
  std::sort(tops.begin(), tops.end());
  tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
  return tops.size() > 1 ? static_cast<int>(tops.back() - tops.front()) : 0;
}

void paintTabStrip(HWND tabs, HDC dc, Rgb background) {
  RECT client;
  GetClientRect(tabs, &client);
  FillRect(dc, &client, brushFor(background));
  std::vector<Item> all = items(tabs);
  int pane = paneTop(all);
  // -1 when nothing is selected; such an index is kept out of the drawing order below.
  int selected = static_cast<int>(SendMessageW(tabs, TCM_GETCURSEL, 0, 0));
  bool enabled = IsWindowEnabled(tabs) != FALSE;
  HTHEME theme = OpenThemeData(tabs, L"TAB");

  RECT paneRect{client.left, pane, client.right, client.bottom};
  if (theme) {
    DrawThemeBackground(theme, dc, TABP_PANE, 0, &paneRect, nullptr);
  } else {
    DrawEdge(dc, &paneRect, EDGE_RAISED, BF_RECT);
  }

  HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(tabs, WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  // The selected tab last, over its neighbours.
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(all.size()); ++i)
    if (i != selected) order.push_back(i);
  if (selected >= 0 && selected < static_cast<int>(all.size())) order.push_back(selected);
  for (int i : order) {
    bool isSelected = i == selected;
    RECT r = tabRect(all[static_cast<size_t>(i)], all, pane);
    if (isSelected) {
      // The selected tab widens by kSelectedRaise on each side and rises by it, but never above
      // the client top.
      InflateRect(&r, kSelectedRaise, 0);
      r.top -= kSelectedRaise;
      r.top = std::max(r.top, client.top);
    }
    // A tab of the front row opens into the pane.
    bool front = r.bottom == pane;
    // Only a selected tab of the front row is stretched down over the pane's top edge, so that it
    // opens into the pane.
    if (isSelected && front) r.bottom += theme ? 1 : 2;  // over the pane's top edge
    if (theme) {
      int state = !enabled ? TIS_DISABLED : isSelected ? TIS_SELECTED : TIS_NORMAL;
      RECT drawn = r;
      if (!isSelected) drawn.top += kSelectedRaise;
      DrawThemeBackground(theme, dc, TABP_TABITEM, state, &drawn, nullptr);
    } else {
      RECT fill = r;
      if (!isSelected) fill.top += kSelectedRaise;
      FillRect(dc, &fill, brushFor(background));
      drawClassicTab(dc, r, isSelected);
    }
    RECT text = r;
    if (!isSelected) text.top += kSelectedRaise;
    const std::wstring& caption = all[static_cast<size_t>(i)].caption;
    DrawTextW(dc, caption.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The focus rectangle is drawn only on the selected tab, only while the control has the focus
    // and keyboard cues are not hidden.
    if (isSelected && GetFocus() == tabs &&
        !(SendMessageW(tabs, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
      InflateRect(&text, -3, -3);
      DrawFocusRect(dc, &text);
    }
  }
  SelectObject(dc, oldFont);
  if (theme) CloseThemeData(theme);
}

}  // namespace kestrel::ui::win32
