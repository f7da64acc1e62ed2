#pragma once
// The tab row of a page control. The tab control is kept in button mode, the one mode in which
// the system leaves the rows where they are when a tab of a back row is picked (in tab mode it
// moves that row to the front, under the pointer). It is drawn here as tabs over a pane, its
// rows in the order a tab control shows them while its first tab is selected: the first row
// in front, against the pages, and the tabs that did not fit it behind.
#include <windows.h>
#include <commctrl.h>

#include "kestrel/ui/geometry.h"

namespace kestrel::ui::win32 {

// Styles and settings of a tab control made for paintTabStrip: rows that stay put, and tabs
// only as wide as their captions need, so that as many as possible fit a row.
constexpr DWORD kTabStripStyles = TCS_MULTILINE | TCS_BUTTONS;
void setUpTabStrip(HWND tabs);

// Where a tab is shown, given where button mode puts it (first row on top): the rows in
// reverse order, the first against the pane. `all` holds every tab's rectangle.
RECT shownTabRect(const RECT& buttonRect, const RECT* all, int count);

// The height the rows after the first take: what a page control gives up to them.
int extraRowsHeight(HWND tabs);

// Draws the pane and the tabs; the pages themselves are windows of their own over the pane.
void paintTabStrip(HWND tabs, HDC dc, Rgb background);

}  // namespace kestrel::ui::win32
