#pragma once
// Reading the windows of another process: names, texts, list items, states and sizes.
// Everything goes through messages the system carries across processes (or through memory
// allocated in the other process), so nothing of the program under test is linked in.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace kestrel::e2e {

// The control's name: the global atom held by its window property "Name"; empty when none.
std::wstring nameOf(HWND window);
// WM_GETTEXT: a caption, a label's text or a text field's contents.
std::wstring textOf(HWND window);
std::wstring classOf(HWND window);

// The visible top-level windows of a process, in z-order.
std::vector<HWND> visibleTopLevelWindows(DWORD processId);
// The top-level window of a process with that name (visible or not), or null.
HWND topLevelByName(DWORD processId, const std::wstring& name);
// The descendant of `root` with that name, or null.
HWND childByName(HWND root, const std::wstring& name);
// Every named descendant of `root`.
std::vector<HWND> namedChildren(HWND root);

// Drop-down lists.
std::vector<std::wstring> comboItems(HWND combo);
int comboSelection(HWND combo);  // -1 for none
std::wstring comboSelectedText(HWND combo);

// List boxes.
std::vector<std::wstring> listBoxItems(HWND list);
int listBoxSelection(HWND list);  // -1 for none

// Tab control (the page control).
int tabCount(HWND tabs);
int tabSelection(HWND tabs);
std::wstring tabCaption(HWND tabs, int index);
// Where the tab is shown, in the tab control's client coordinates; empty when unknown.
RECT tabRect(HWND tabs, int index);
int tabRowCount(HWND tabs);
// The page window of the selected tab: the visible named child of the tab control; null when
// none is shown.
HWND shownPage(HWND tabs);
// The named windows directly inside `parent`.
std::vector<HWND> namedChildWindows(HWND parent);

// Status bar panels.
int statusPanelCount(HWND statusBar);
std::wstring statusPanelText(HWND statusBar, int index);
// The right edges of the panels (-1 for a panel reaching the end); returns how many were read.
int statusPanelRightEdges(HWND statusBar, int* edges, int count);

// A colour the program publishes in a window property ("TextColor", "Background"): the
// COLORREF with bit 24 set. The COLORREF, or nothing when it is absent (the system's colour).
constexpr UINT_PTR kColorSetBit = 0x01000000;
std::optional<COLORREF> colorProperty(HWND window, const wchar_t* property);

// True when neither the window nor any of its descendants waits to be painted.
bool fullyPainted(HWND window);

// Name/value grids (a list view whose rows the program supplies).
int gridRowCount(HWND grid);
std::wstring gridCell(HWND grid, int row, int column);
std::wstring gridColumnTitle(HWND grid, int column);
int gridColumnWidth(HWND grid, int column);
// The row under the grid's cursor; -1 for none.
int gridCursorRow(HWND grid);
// A cell's rectangle in the grid's client area.
RECT gridCellRect(HWND grid, int row, int column);

// The window that has the keyboard focus in the thread that owns `window`; null for none.
HWND focusedWindowOf(HWND window);
// Returns once the thread of `window` has finished what it was doing and takes messages again
// (a handler has run to its end, or waits in a dialog); false when it did not in time.
bool waitForIdle(HWND window, DWORD timeoutMs = 10000);

LONG_PTR styleOf(HWND window);
LONG_PTR exStyleOf(HWND window);
SIZE outerSize(HWND window);
SIZE clientSize(HWND window);

}  // namespace kestrel::e2e
