#pragma once
// What a user does to the program, done from outside. Everything is posted, never sent, so
// the driver never blocks in a modal dialog the action opens.
#include <windows.h>

#include <string>

namespace kestrel::e2e {

// A button, check box or dialog button.
void click(HWND button);
// Picks the item of a drop-down list as a user does: the list selects it and tells its
// parent, whose handler then runs once.
void choose(HWND combo, int index);
// Picks the line of a list box as a user's click does: the list selects it and tells its
// parent.
void chooseListItem(HWND list, int index);
// Picks a tab: the tab control tells its parent, as on a mouse click.
void chooseTab(HWND tabs, int index);
// Clicks a tab where it is shown, as a user does with the mouse.
void clickTab(HWND tabs, int index);
// Kestrel builds a page's controls when the page is first shown. This has the page control
// build them without showing the page or changing anything else, the way to read a page of a
// window whose tabs are still locked. Sent, not posted: it returns once the page is built.
// False when the program does not answer or has no such page.
bool buildPage(HWND tabs, int index);
// Replaces the text of a text field; the field reports the change to its parent.
void typeText(HWND edit, const std::wstring& text);
// The close button of the title bar.
void clickTitleBarClose(HWND window);
// A key press on the window, with Shift held when asked (shortcuts such as F10, Shift+F1).
void pressKey(HWND window, UINT virtualKey, bool shift = false);
// Text typed on the keyboard into whatever has the focus in the window, any script.
void typeKeys(HWND window, const std::wstring& text);
// A click on a cell of a name/value grid: the grid takes the focus and its cursor goes there.
void clickGridCell(HWND grid, int row, int column);

}  // namespace kestrel::e2e
