/*
 * Queries another process's windows for the tests. Windows are found by enumeration and by the
 * atom in their "Name" property, then read through messages sent by sendWithTimeout, so a hung
 * program makes a query give up instead of blocking. For common-control requests that carry
 * pointers, a RemoteMemory block in the target holds the structure with its text buffer just after
 * it. The structure is written in, the message is sent, and the text is read back.
 */
#include "kestrel/e2e/win32/driver/window_query.h"

#include <commctrl.h>

#include "kestrel/e2e/win32/driver/remote_memory.h"

namespace kestrel::e2e {

namespace {

// SMTO_ABORTIFHUNG also returns early when the system already considers the thread hung.
constexpr UINT kSendTimeoutMs = 2000;

LRESULT sendWithTimeout(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                           &result))
    return -1;
  // A timeout or failure gives -1, which callers checking for <= 0 or < 0 treat as nothing found.
  return static_cast<LRESULT>(result);
}

struct ProcessWindows {
  DWORD processId;
  std::vector<HWND> found;
};

// Keeps every top-level window whose owning process matches; returning TRUE lets the enumeration
// continue.
BOOL CALLBACK collectTopLevel(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<ProcessWindows*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId) search->found.push_back(window);
  return TRUE;
}

std::vector<HWND> topLevelWindows(DWORD processId) {
  ProcessWindows search{processId, {}};
  EnumWindows(collectTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

BOOL CALLBACK collectChild(HWND window, LPARAM param) {
  reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

// EnumChildWindows reaches all descendants, not only direct children as namedChildWindows does.
std::vector<HWND> descendants(HWND root) {
  std::vector<HWND> found;
  EnumChildWindows(root, collectChild, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace

std::wstring nameOf(HWND window) {
  // The property's handle value carries the atom number in its low 16 bits.
  auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(window, L"Name")));
  if (!atom) return {};
  wchar_t buffer[256];
  UINT n = GlobalGetAtomNameW(atom, buffer, 256);
  return std::wstring(buffer, n);
}

std::wstring textOf(HWND window) {
  LRESULT length = sendWithTimeout(window, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) return {};
  // One more character makes room for the terminator. For example, length 5 allocates 6, and the 5
  // characters copied trim it back.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  LRESULT got = sendWithTimeout(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  // Trimming to the copied count drops the terminator and copes with text that shrank between the
  // two messages.
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}

std::wstring classOf(HWND window) {
  wchar_t buffer[256];
  int n = GetClassNameW(window, buffer, 256);
  return std::wstring(buffer, n > 0 ? n : 0);
}

std::vector<HWND> visibleTopLevelWindows(DWORD processId) {
  std::vector<HWND> visible;
  for (HWND window : topLevelWindows(processId))
    if (IsWindowVisible(window)) visible.push_back(window);
  return visible;
}

HWND topLevelByName(DWORD processId, const std::wstring& name) {
  for (HWND window : topLevelWindows(processId))
    if (nameOf(window) == name) return window;
  return nullptr;
}

HWND childByName(HWND root, const std::wstring& name) {
  for (HWND window : descendants(root))
    if (nameOf(window) == name) return window;
  return nullptr;
}

std::vector<HWND> namedChildren(HWND root) {
  std::vector<HWND> named;
  for (HWND window : descendants(root))
    if (!nameOf(window).empty()) named.push_back(window);
  return named;
}

std::vector<std::wstring> comboItems(HWND combo) {
  std::vector<std::wstring> items;
  LRESULT count = sendWithTimeout(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    LRESULT length = sendWithTimeout(combo, CB_GETLBTEXTLEN, i, 0);
    // The buffer holds length plus a terminator; a failed length still gets one character, so the
    // pointer is always valid.
    std::wstring item(length > 0 ? static_cast<size_t>(length) + 1 : 1, L'\0');
    LRESULT got = sendWithTimeout(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
    item.resize(got > 0 ? static_cast<size_t>(got) : 0);
    items.push_back(item);
  }
  return items;
}

int comboSelection(HWND combo) { return static_cast<int>(sendWithTimeout(combo, CB_GETCURSEL, 0, 0)); }

std::wstring comboSelectedText(HWND combo) {
  int selected = comboSelection(combo);
  if (selected < 0) return {};
  auto items = comboItems(combo);
  // An index beyond the items read gives empty text instead of an out-of-range access.
  return selected < static_cast<int>(items.size()) ? items[static_cast<size_t>(selected)] : L"";
}

std::vector<std::wstring> listBoxItems(HWND list) {
  std::vector<std::wstring> items;
  LRESULT count = sendWithTimeout(list, LB_GETCOUNT, 0, 0);
  // The same two-step length-then-text read as comboItems, using list-box messages.
  for (LRESULT i = 0; i < count; ++i) {
    LRESULT length = sendWithTimeout(list, LB_GETTEXTLEN, i, 0);
    std::wstring item(length > 0 ? static_cast<size_t>(length) + 1 : 1, L'\0');
    LRESULT got = sendWithTimeout(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()));
    item.resize(got > 0 ? static_cast<size_t>(got) : 0);
    items.push_back(item);
  }
  return items;
}

int listBoxSelection(HWND list) { return static_cast<int>(sendWithTimeout(list, LB_GETCURSEL, 0, 0)); }

int tabCount(HWND tabs) { return static_cast<int>(sendWithTimeout(tabs, TCM_GETITEMCOUNT, 0, 0)); }
int tabSelection(HWND tabs) { return static_cast<int>(sendWithTimeout(tabs, TCM_GETCURSEL, 0, 0)); }

std::wstring tabCaption(HWND tabs, int index) {
  // TCM_GETITEM is not carried across processes: the item and its text buffer live in the
  // program's own memory.
  constexpr int kChars = 256;
  // The TCITEMW sits at offset 0, and a 256-character text buffer follows it in the same block.
  RemoteMemory remote(tabs, sizeof(TCITEMW) + kChars * sizeof(wchar_t));
  if (!remote) return {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  // The pointer is an address in the target, so the control writes the caption into the block.
  item.pszText = reinterpret_cast<wchar_t*>(remote.address() + sizeof(TCITEMW));
  item.cchTextMax = kChars;
  remote.write(0, &item, sizeof item);
  if (!sendWithTimeout(tabs, TCM_GETITEMW, static_cast<WPARAM>(index),
                       static_cast<LPARAM>(remote.address())))
    return {};
  std::wstring text(kChars, L'\0');
  remote.read(sizeof(TCITEMW), text.data(), kChars * sizeof(wchar_t));
  // The caption ends at the first null within the characters read back.
  text.resize(wcsnlen(text.c_str(), kChars));
  return text;
}

RECT tabRect(HWND tabs, int index) {
  RECT rect{};
  RemoteMemory remote(tabs, sizeof(RECT));
  // TCM_GETITEMRECT returns nonzero on success; otherwise the result is an all-zero rect.
  if (!remote ||
      sendWithTimeout(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index),
                      static_cast<LPARAM>(remote.address())) <= 0)
    return RECT{};
  remote.read(0, &rect, sizeof rect);
  return rect;
}

int tabRowCount(HWND tabs) { return static_cast<int>(sendWithTimeout(tabs, TCM_GETROWCOUNT, 0, 0)); }

std::vector<HWND> namedChildWindows(HWND parent) {
  std::vector<HWND> named;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (!nameOf(child).empty()) named.push_back(child);
  return named;
}

// The first visible named direct child counts as the page, so the other pages are assumed hidden.
HWND shownPage(HWND tabs) {
  for (HWND page : namedChildWindows(tabs))
    if (IsWindowVisible(page)) return page;
  return nullptr;
}

int statusPanelCount(HWND statusBar) {
  return static_cast<int>(sendWithTimeout(statusBar, SB_GETPARTS, 0, 0));
}

int statusPanelRightEdges(HWND statusBar, int* edges, int count) {
  RemoteMemory remote(statusBar, static_cast<size_t>(count) * sizeof(int));
  if (!remote) return 0;
  // With wParam = count, the control fills at most count edges and returns the total number of
  // parts.
  auto parts = static_cast<int>(sendWithTimeout(statusBar, SB_GETPARTS, static_cast<WPARAM>(count),
                                                static_cast<LPARAM>(remote.address())));
  if (parts <= 0) return 0;
  // For example, 5 parts read into a 3-slot array copy 3 edges and return 3.
  int read = parts < count ? parts : count;
  remote.read(0, edges, static_cast<size_t>(read) * sizeof(int));
  return read;
}

std::wstring statusPanelText(HWND statusBar, int index) {
  LRESULT lengthAndType = sendWithTimeout(statusBar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(index), 0);
  if (lengthAndType < 0) return {};
  // The low word is the text length and the high word the drawing type. For example, a low word of
  // 7 gives 8 characters, or 16 bytes.
  size_t chars = LOWORD(lengthAndType) + 1;
  RemoteMemory remote(statusBar, chars * sizeof(wchar_t));
  if (!remote) return {};
  sendWithTimeout(statusBar, SB_GETTEXTW, static_cast<WPARAM>(index),
                  static_cast<LPARAM>(remote.address()));
  std::wstring text(chars, L'\0');
  remote.read(0, text.data(), chars * sizeof(wchar_t));
  text.resize(wcsnlen(text.c_str(), chars));
  return text;
}

std::optional<COLORREF> colorProperty(HWND window, const wchar_t* property) {
  // Bit 24 marks the colour as set, so black (0) is told apart from an absent property.
  auto value = reinterpret_cast<UINT_PTR>(GetPropW(window, property));
  // For example, 0x010000FF passes and is masked to 0x0000FF (red), while 0 means no property.
  if (!(value & kColorSetBit)) return std::nullopt;
  return static_cast<COLORREF>(value & 0xFFFFFF);
}

bool fullyPainted(HWND window) {
  // A null rect only asks whether an update region is pending and leaves it in place.
  if (GetUpdateRect(window, nullptr, FALSE)) return false;
  // Hidden descendants are skipped because they are not painted.
  for (HWND child : descendants(window))
    if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE)) return false;
  return true;
}

int gridRowCount(HWND grid) { return static_cast<int>(sendWithTimeout(grid, LVM_GETITEMCOUNT, 0, 0)); }

std::wstring gridCell(HWND grid, int row, int column) {
  // The item and its text buffer live in the program's memory; the program supplies the text.
  constexpr int kChars = 1024;
  RemoteMemory remote(grid, sizeof(LVITEMW) + kChars * sizeof(wchar_t));
  if (!remote) return {};
  LVITEMW item{};
  // Column 0 is the item's own text; higher values are subitems.
  item.iSubItem = column;
  item.pszText = reinterpret_cast<wchar_t*>(remote.address() + sizeof(LVITEMW));
  item.cchTextMax = kChars;
  remote.write(0, &item, sizeof item);
  LRESULT length = sendWithTimeout(grid, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                                   static_cast<LPARAM>(remote.address()));
  // The reply counts the characters copied without the terminator, so exactly that many are read
  // back.
  if (length <= 0) return {};
  std::wstring text(static_cast<size_t>(length), L'\0');
  remote.read(sizeof(LVITEMW), text.data(), text.size() * sizeof(wchar_t));
  return text;
}

std::wstring gridColumnTitle(HWND grid, int column) {
  constexpr int kChars = 256;
  RemoteMemory remote(grid, sizeof(LVCOLUMNW) + kChars * sizeof(wchar_t));
  if (!remote) return {};
  LVCOLUMNW info{};
  info.mask = LVCF_TEXT;
  info.pszText = reinterpret_cast<wchar_t*>(remote.address() + sizeof(LVCOLUMNW));
  info.cchTextMax = kChars;
  remote.write(0, &info, sizeof info);
  if (!sendWithTimeout(grid, LVM_GETCOLUMNW, static_cast<WPARAM>(column),
                       static_cast<LPARAM>(remote.address())))
    return {};
  std::wstring text(kChars, L'\0');
  remote.read(sizeof(LVCOLUMNW), text.data(), kChars * sizeof(wchar_t));
  text.resize(wcsnlen(text.c_str(), kChars));
  return text;
}

int gridColumnWidth(HWND grid, int column) {
  return static_cast<int>(sendWithTimeout(grid, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
}

int gridCursorRow(HWND grid) {
  // Starting from -1 searches from the first item and gives the first focused row, or -1.
  return static_cast<int>(
      sendWithTimeout(grid, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

RECT gridCellRect(HWND grid, int row, int column) {
  // LVM_GETITEMRECT reads the kind of rectangle from left, so LVIR_BOUNDS must be written there
  // first.
  RECT rc{LVIR_BOUNDS, 0, 0, 0};
  RemoteMemory remote(grid, sizeof rc);
  if (remote && remote.write(0, &rc, sizeof rc) &&
      sendWithTimeout(grid, LVM_GETITEMRECT, static_cast<WPARAM>(row),
                      static_cast<LPARAM>(remote.address())) > 0)
    remote.read(0, &rc, sizeof rc);
  else
    return RECT{};
  // The bounds span the whole row, so earlier columns' widths are added. For example, with widths
  // 100 and 80, column 1 runs from left+100 to left+180.
  for (int c = 0; c < column; ++c) rc.left += gridColumnWidth(grid, c);
  rc.right = rc.left + gridColumnWidth(grid, column);
  return rc;
}

HWND focusedWindowOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // Focus is kept per thread, so the window's owning thread selects the info.
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

bool waitForIdle(HWND window, DWORD timeoutMs) {
  // A sent message is handled only where the thread takes messages.
  DWORD_PTR ignored = 0;
  // SMTO_NORMAL waits out the full timeout even for a thread that looks hung.
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &ignored) != 0;
}

LONG_PTR styleOf(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }
LONG_PTR exStyleOf(HWND window) { return GetWindowLongPtrW(window, GWL_EXSTYLE); }

SIZE outerSize(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  // The window rect includes the frame and title bar; the client rect starts at 0,0.
  return {r.right - r.left, r.bottom - r.top};
}

SIZE clientSize(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return {r.right - r.left, r.bottom - r.top};
}

}  // namespace kestrel::e2e
