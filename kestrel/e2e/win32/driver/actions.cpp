#include "kestrel/e2e/win32/driver/actions.h"

#include <commctrl.h>

#include "kestrel/e2e/win32/driver/wait.h"
#include "kestrel/e2e/win32/driver/window_query.h"

namespace kestrel::e2e {

void click(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

void choose(HWND combo, int index) {
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0, SMTO_ABORTIFHUNG, 2000,
                      &ignored);
  // CB_SETCURSEL alone notifies nobody; the control would send this on a user's pick.
  auto id = static_cast<WORD>(GetDlgCtrlID(combo));
  PostMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
}

void chooseListItem(HWND list, int index) {
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0, SMTO_ABORTIFHUNG, 2000,
                      &ignored);
  // LB_SETCURSEL alone notifies nobody; a click on the line would send this.
  auto id = static_cast<WORD>(GetDlgCtrlID(list));
  PostMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}

void chooseTab(HWND tabs, int index) {
  // TCM_SETCURFOCUS notifies the parent (TCN_SELCHANGING, TCN_SELCHANGE); TCM_SETCURSEL does not.
  PostMessageW(tabs, TCM_SETCURFOCUS, static_cast<WPARAM>(index), 0);
}

void clickTab(HWND tabs, int index) {
  RECT r = tabRect(tabs, index);
  LPARAM centre = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  PostMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  PostMessageW(tabs, WM_LBUTTONUP, 0, centre);
}

bool buildPage(HWND tabs, int index) {
  static const UINT message = RegisterWindowMessageW(L"Kestrel.BuildPage");
  DWORD_PTR built = 0;
  return SendMessageTimeoutW(tabs, message, static_cast<WPARAM>(index), 0, SMTO_ABORTIFHUNG, 5000,
                             &built) &&
         built == 1;
}

void typeText(HWND edit, const std::wstring& text) {
  // A single-line edit sends EN_CHANGE on WM_SETTEXT. Sent with a timeout: the text must be
  // carried across, which a posted message cannot do.
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG,
                      2000, &ignored);
}

void clickTitleBarClose(HWND window) { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

void pressKey(HWND window, UINT virtualKey, bool shift) {
  // Keys go to the foreground window, as a user's do; the menus of another process cannot be
  // read under Wine, so shortcuts are the way to their commands.
  SetForegroundWindow(window);
  waitUntil([&] { return GetForegroundWindow() == window; }, 2000);
  INPUT inputs[4] = {};
  int n = 0;
  auto key = [&](WORD vk, bool up) {
    inputs[n].type = INPUT_KEYBOARD;
    inputs[n].ki.wVk = vk;
    inputs[n].ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ++n;
  };
  if (shift) key(VK_SHIFT, false);
  key(static_cast<WORD>(virtualKey), false);
  key(static_cast<WORD>(virtualKey), true);
  if (shift) key(VK_SHIFT, true);
  SendInput(static_cast<UINT>(n), inputs, sizeof(INPUT));
}

void typeKeys(HWND window, const std::wstring& text) {
  SetForegroundWindow(window);
  waitUntil([&] { return GetForegroundWindow() == window; }, 2000);
  for (wchar_t c : text) {
    INPUT inputs[2] = {};
    for (int i = 0; i < 2; ++i) {
      inputs[i].type = INPUT_KEYBOARD;
      inputs[i].ki.wScan = c;
      inputs[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0);
    }
    SendInput(2, inputs, sizeof(INPUT));
  }
}

void clickGridCell(HWND grid, int row, int column) {
  RECT cell = gridCellRect(grid, row, column);
  LPARAM at = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
  PostMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(grid, WM_LBUTTONUP, 0, at);
}

}  // namespace kestrel::e2e
