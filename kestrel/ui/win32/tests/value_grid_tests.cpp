// The name/value grid on real windows: a virtual list view that shows the model's rows of text,
// and keys, clicks and the in-place edit box that reach the model as the user's acts.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "kestrel/ui/dispatch.h"
#include "kestrel/ui/form.h"
#include "kestrel/ui/headless/scripted_dialogs.h"
#include "kestrel/ui/value_grid.h"
#include "kestrel/ui/win32/tests/test_support.h"
#include "kestrel/ui/win32/win32_backend.h"

namespace kestrel::ui {
// A row as its bytes (UTF-8), in hexadecimal where they are not plain ASCII, when a check fails.
inline void PrintTo(const GridRow& row, std::ostream* out) {
  // Bytes 0x20 to 0x7E print as they are, and any other byte as \x and lowercase hex without
  // padding. So byte 0x01 prints as \x1, and the two UTF-8 bytes of "я" print as \xd1\x8f.
  auto bytes = [out](const std::string& text) {
    for (unsigned char c : text) {
      if (c >= 0x20 && c < 0x7F) *out << c;
      else *out << "\\x" << std::hex << static_cast<int>(c) << std::dec;
    }
  };
  *out << "{\"";
  bytes(row.name);
  *out << "\", \"";
  bytes(row.value);
  *out << "\"}";
}
}  // namespace kestrel::ui

namespace kestrel::ui::win32 {
namespace {
using test::pump;
using test::textOf;

// A Cyrillic value shared by several tests, used to check that non-ASCII text survives from the
// model to the list and the edit box and back.
const char* const kZnachenie = "Значение";

// Each test gets a fresh form, grid and backend. Members initialise in declaration order:
// dispatcher after dialogs, which it takes, and grid after the form that makes it.
class Win32GridTest : public ::testing::Test {
 protected:
  Win32GridTest() {
    form.setDispatcher(&dispatcher);
    form.setClientSize({498, 463});
    form.setBorderStyle(BorderStyle::Sizeable);
    grid.setBounds({3, 3, 467, 286});
    grid.setAnchors({true, true, true, true});
    // The widths 227 and 234 add up to 461, the design width from which the value column
    // stretches.
    grid.setColumns({"Переменная", 227}, {"Значение переменной", 234});
  }
  ~Win32GridTest() override {
    // Runs in the destructor body, so native windows go before the backend and form members are
    // destroyed. Tests that never realize skip it.
    if (backend.realized(form)) backend.unrealize(form);
  }
  HWND list() const { return Win32Backend::windowOf(grid); }
  void showFocused() {
    backend.realize(form, nullptr);
    backend.show(form);
    // Posted keys go to the focused window, and the cursor cell is drawn highlighted only while
    // the grid or its box has focus.
    SetFocus(list());
    pump();
  }
  void key(HWND to, UINT vk) {
    // Posted, not sent, so the key passes through pump and translateFormKeys as real input would.
    PostMessageW(to, WM_KEYDOWN, vk, 1);
    pump();
  }
  int itemCount() { return static_cast<int>(SendMessageW(list(), LVM_GETITEMCOUNT, 0, 0)); }
  std::string cell(int row, int column) {
    wchar_t buffer[512] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = 512;
    // Reads a cell the way the list itself asks for it, through the grid's LVN_GETDISPINFO answer.
    // A 512 buffer leaves room for at most 511 characters before the terminator.
    SendMessageW(list(), LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return kestrel::win32::narrow(buffer);
  }
  // The in-place edit box: the window with the focus, a child of the list.
  HWND editBox() {
    HWND focus = GetFocus();
    return focus && GetParent(focus) == list() ? focus : nullptr;
  }
  int focusedItem() {
    // Starting from -1 searches all items; the result is -1 when no item has the focus.
    return static_cast<int>(SendMessageW(list(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
  }
  POINT cellCenter(int row, int column) {
    RECT rc{};
    rc.left = LVIR_BOUNDS;
    SendMessageW(list(), LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rc));
    // Aims 100 pixels into the cell. The value column starts after the name column's 227, so a
    // value cell gets x = left + 327; this assumes unscaled column widths.
    int x = rc.left + (column == 0 ? 100 : 227 + 100);
    return {x, (rc.top + rc.bottom) / 2};
  }
  void holdControl(bool down) {
    BYTE keys[256];
    GetKeyboardState(keys);
    // Posted messages carry no modifier state. Setting the thread's key state makes the grid's
    // GetKeyState(VK_CONTROL) read as held while the posted Delete is handled.
    keys[VK_CONTROL] = down ? 0x80 : 0;
    SetKeyboardState(keys);
  }

  ScriptedDialogs dialogs;
  GuardedDispatcher dispatcher{dialogs};
  Form form{"MWindow"};
  ValueGrid& grid = form.add<ValueGrid>("CE_CFGEditor");
  Win32Backend backend;
};

TEST_F(Win32GridTest, ShowsTheModelsRowsUnderTwoTitledColumns) {
  // Rows added before realize must show up once the list window exists.
  grid.appendRow("sv_cheats", "1");  // before the window exists
  grid.appendRow("name", kZnachenie);
  backend.realize(form, nullptr);

  wchar_t className[64] = {};
  GetClassNameW(list(), className, 64);
  EXPECT_STREQ(className, WC_LISTVIEWW);
  // Owner data: the list stores no text and asks the grid for each cell it shows.
  EXPECT_TRUE(GetWindowLongPtrW(list(), GWL_STYLE) & LVS_OWNERDATA);
  struct Column {
    const char* title;
    int width;
  };
  const Column columns[] = {{"Переменная", 227}, {"Значение переменной", 234}};
  for (int i = 0; i < 2; ++i) {
    wchar_t title[64] = {};
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = title;
    column.cchTextMax = 64;
    ASSERT_TRUE(SendMessageW(list(), LVM_GETCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column)));
    EXPECT_EQ(kestrel::win32::narrow(title), columns[i].title);
    EXPECT_EQ(column.cx, columns[i].width);
  }
  ASSERT_EQ(itemCount(), 2);
  EXPECT_EQ(cell(0, 0), "sv_cheats");
  EXPECT_EQ(cell(1, 1), "Значение");

  // Beyond the basic plane, and a cell longer than the list asks for: cut before a character,
  // never inside one.
  grid.appendRow("say", "gg 😀 αѕι");
  EXPECT_EQ(cell(2, 1), "gg 😀 αѕι");
  // 510 x's and one surrogate pair make 512 UTF-16 units, but only 511 fit. The cut would split
  // the pair, so the grid drops the high surrogate too and exactly 510 x's remain.
  std::string longCell(510, 'x');
  longCell += "😀";
  grid.appendRow("long", longCell);
  EXPECT_EQ(cell(3, 1), std::string(510, 'x'));
  // Deleted from the end so the remaining index stays valid.
  grid.deleteRow(3);
  grid.deleteRow(2);

  grid.appendRow("x=y", "1");
  EXPECT_EQ(itemCount(), 3);
  EXPECT_EQ(cell(2, 0), "x=y");
  EXPECT_EQ(cell(2, 1), "1");
  grid.clearRows();
  EXPECT_EQ(itemCount(), 0);
}

int childWindows(HWND parent) {
  int count = 0;
  // EnumChildWindows visits every descendant, so header windows count too.
  EnumChildWindows(parent, [](HWND, LPARAM n) { return ++*reinterpret_cast<int*>(n), TRUE; },
                   reinterpret_cast<LPARAM>(&count));
  return count;
}

TEST_F(Win32GridTest, AHundredThousandRowsCostNoMoreWindowsThanAHundred) {
  backend.realize(form, nullptr);
  {
    ValueGrid::Batch batch(grid);
    for (int i = 0; i < 100; ++i) grid.appendRow("bind", std::to_string(i));
  }
  // Counted after realize and a first batch, so windows made once, such as the header, are on both
  // sides of the comparison.
  const int windowsForAHundred = childWindows(list());
  {
    ValueGrid::Batch batch(grid);
    for (int i = 100; i < 100000; ++i) grid.appendRow("bind", std::to_string(i));
  }
  EXPECT_EQ(itemCount(), 100000);
  EXPECT_EQ(childWindows(list()), windowsForAHundred);
  EXPECT_EQ(cell(99999, 1), "99999");
}

TEST_F(Win32GridTest, F2EnterOrTypingOpensTheBoxEnterCommitsAndEscCancels) {
  grid.appendRow("sv_cheats", "1");
  grid.appendRow("name", kZnachenie);
  showFocused();

  key(list(), VK_F2);
  HWND box = editBox();
  ASSERT_TRUE(box) << "F2 opened no edit box";
  EXPECT_EQ(textOf(box), "sv_cheats");
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"имя"));
  key(box, VK_RETURN);
  // Enter commits, destroys the box and gives the focus back to the list.
  EXPECT_FALSE(IsWindow(box));
  EXPECT_EQ(GetFocus(), list());
  EXPECT_EQ(grid.row(0).name, "имя");
  EXPECT_EQ(cell(0, 0), "имя");

  // The list moves its own focused item, which reaches the model through LVN_ITEMCHANGED; Right is
  // handled by the grid's keyDown.
  key(list(), VK_DOWN);  // the list moves the cursor
  key(list(), VK_RIGHT);  // and the grid its column
  EXPECT_EQ(grid.cursorRow(), 1);
  EXPECT_EQ(grid.cursorColumn(), ValueGrid::kValueColumn);
  key(list(), VK_RETURN);
  box = editBox();
  ASSERT_TRUE(box) << "Enter opened no edit box";
  EXPECT_EQ(textOf(box), "Значение");
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"thrown away"));
  // Escape closes the box without committing, so the value stays as it was.
  key(box, VK_ESCAPE);
  EXPECT_FALSE(IsWindow(box));
  EXPECT_EQ(grid.row(1).value, kZnachenie);

  // A printable character opens the box with that character in place of the cell's text and the
  // caret after it.
  PostMessageW(list(), WM_CHAR, L'7', 1);
  pump();
  box = editBox();
  ASSERT_TRUE(box) << "typing opened no edit box";
  EXPECT_EQ(textOf(box), "7");
  key(box, VK_RETURN);
  EXPECT_EQ(grid.row(1).value, "7");
  // The scripted dialogs recorded no error box during any of these edits.
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Win32GridTest, ACellOpenedAndClosedUnchangedKeepsItsText) {
  using namespace std::string_literals;
  // Text an edit box cannot show as it is: U+0000 ends its text wherever it stands.
  const std::vector<std::string> cells = {
      "\u0098\x01\u00A0я😀"s,  // a C1 control, a C0 control, NBSP, beyond the basic plane
      "a\0b"s, "\0"s, "1\0"s, "\0\0xи"s, "bind\0\u0098"s};
  // Each string is used as both name and value, so both columns go through the box.
  for (const std::string& bytes : cells) grid.appendRow(bytes, bytes);
  const std::vector<GridRow> before = grid.rows();
  showFocused();
  for (int row = 0; row < static_cast<int>(cells.size()); ++row) {
    for (int column : {ValueGrid::kNameColumn, ValueGrid::kValueColumn}) {
      grid.setCursor(row, column);
      // The box shows only the text before the first U+0000. Enter on unchanged text must leave
      // the full bytes in the model.
      key(list(), VK_F2);
      ASSERT_TRUE(editBox()) << "row " << row << " column " << column;
      key(editBox(), VK_RETURN);
      EXPECT_FALSE(editBox()) << "row " << row << " column " << column;
    }
  }
  EXPECT_EQ(grid.rows(), before);
  EXPECT_TRUE(dialogs.shown().empty());

  // What the user does type is taken, also where the box showed only part of the cell.
  grid.setCursor(1, ValueGrid::kValueColumn);
  key(list(), VK_F2);
  ASSERT_TRUE(editBox());
  // Row 1's value is "a\0b", so the box shows just "a".
  EXPECT_EQ(textOf(editBox()), "a");
  SendMessageW(editBox(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"ab"));
  key(editBox(), VK_RETURN);
  // "ab" differs from the shown "a", so it is taken as an edit and replaces the whole value; the
  // name keeps its NUL.
  EXPECT_EQ(grid.row(1), (GridRow{"a\0b"s, "ab"}));
  // And so is typing over a cell, even a character the box already showed.
  grid.setCursor(3, ValueGrid::kNameColumn);
  // Row 3's name is "1\0". The typed "1" equals what the box would show, but a box opened by
  // typing always commits, so the name becomes "1".
  PostMessageW(list(), WM_CHAR, L'1', 1);
  pump();
  ASSERT_TRUE(editBox());
  key(editBox(), VK_RETURN);
  EXPECT_EQ(grid.row(3), (GridRow{"1", "1\0"s}));
}

TEST_F(Win32GridTest, ATextTheOwnerRefusesKeepsTheBoxOpenAndTheCellAsItWas) {
  grid.appendRow("say", "\"Привет\"");
  // The owner refuses any text that contains α.
  grid.acceptsText = [](std::string_view text) { return text.find("α") == std::string_view::npos; };
  showFocused();
  grid.setCursor(0, ValueGrid::kValueColumn);
  key(list(), VK_F2);
  HWND box = editBox();
  ASSERT_TRUE(box);
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"\"Привет, α\""));
  key(box, VK_RETURN);
  // The refused text stays in its open box, and the model keeps its old value.
  EXPECT_TRUE(IsWindow(box)) << "the refused text stays in its box";
  EXPECT_EQ(editBox(), box);
  EXPECT_EQ(grid.row(0).value, "\"Привет\"");

  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"\"Привет, все\""));
  key(box, VK_RETURN);
  EXPECT_FALSE(IsWindow(box));
  EXPECT_EQ(grid.row(0).value, "\"Привет, все\"");
  EXPECT_EQ(cell(0, 1), "\"Привет, все\"");
}

TEST_F(Win32GridTest, ANameTypedWithEqualsIsTakenAsItStands) {
  grid.appendRow("fps_max", "120");
  showFocused();
  key(list(), VK_F2);
  HWND box = editBox();
  ASSERT_TRUE(box);
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"vsync=off"));
  key(box, VK_RETURN);
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_FALSE(IsWindow(box)) << "the edit was taken, the box closed";
  // The whole row is checked: "vsync=off" stays a name and is not split into a name and a value.
  EXPECT_EQ(grid.rows(), (std::vector<GridRow>{{"vsync=off", "120"}}));
  EXPECT_EQ(cell(0, 0), "vsync=off");
  EXPECT_EQ(cell(0, 1), "120");
}

TEST_F(Win32GridTest, InsertAppendsByTheRuleAndCtrlDeleteDeletesTheCursorRow) {
  showFocused();
  key(list(), VK_INSERT);
  // The second Insert adds nothing, because the cursor row is still the empty one.
  key(list(), VK_INSERT);
  EXPECT_EQ(grid.rowCount(), 1u);  // the empty row under the cursor is not doubled
  EXPECT_EQ(itemCount(), 1);
  grid.editCell(0, ValueGrid::kNameColumn, "a");
  key(list(), VK_INSERT);
  EXPECT_EQ(itemCount(), 2);

  // Without Ctrl, keyDown passes Delete on and no row goes.
  key(list(), VK_DELETE);  // without Ctrl: nothing
  EXPECT_EQ(grid.rowCount(), 2u);
  holdControl(true);
  key(list(), VK_DELETE);
  holdControl(false);
  // The rows were "a" and an empty one; after Ctrl+Delete only an empty row is left.
  EXPECT_EQ(grid.rows(), (std::vector<GridRow>{{"", ""}}));
  EXPECT_EQ(itemCount(), 1);
}

TEST_F(Win32GridTest, TypingIntoAnEmptyGridMakesItsFirstRow) {
  showFocused();
  // A typed character in a grid with no rows first inserts one, then opens the box on it.
  PostMessageW(list(), WM_CHAR, L'b', 1);
  pump();
  ASSERT_TRUE(editBox());
  SendMessageW(editBox(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"bind"));
  key(editBox(), VK_RETURN);
  EXPECT_EQ(grid.rows(), (std::vector<GridRow>{{"bind", ""}}));
}

TEST_F(Win32GridTest, TheCursorFollowsClicksAndTheModelsCursorIsShown) {
  grid.appendRow("a", "1");
  grid.appendRow("b", "2");
  grid.appendRow("c", "3");
  showFocused();
  POINT p = cellCenter(1, 1);
  // The grid sets its cursor from a hit test on the button-down, before the list handles the
  // click.
  PostMessageW(list(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  PostMessageW(list(), WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  pump();
  EXPECT_EQ(grid.cursorRow(), 1);
  EXPECT_EQ(grid.cursorColumn(), ValueGrid::kValueColumn);
  EXPECT_EQ(grid.cursorText(), "2");

  grid.setCursor(2, ValueGrid::kNameColumn);
  EXPECT_EQ(focusedItem(), 2);
  // The model's cursor sets only the list's focus state, never its selection; the highlight is
  // custom drawn.
  EXPECT_EQ(SendMessageW(list(), LVM_GETSELECTEDCOUNT, 0, 0), 0);  // the cell is drawn, not selected

  p = cellCenter(0, 0);
  // A double click alone, with no single click before it, opens the box on the clicked cell.
  PostMessageW(list(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  pump();
  ASSERT_TRUE(editBox()) << "a double click opened no edit box";
  EXPECT_EQ(textOf(editBox()), "a");
}

TEST_F(Win32GridTest, TheGridKeepsItsDistanceToEveryEdgeAndTheValueColumnGrowsWithIt) {
  backend.realize(form, nullptr);
  const Size designed = form.clientSize();
  form.setClientSize({designed.width + 100, designed.height + 60});
  pump();
  RECT rc;
  GetWindowRect(list(), &rc);
  // Anchored on every side: 467 + 100 = 567 wide and 286 + 60 = 346 tall.
  EXPECT_EQ(rc.right - rc.left, 567);
  EXPECT_EQ(rc.bottom - rc.top, 346);
  EXPECT_EQ(SendMessageW(list(), LVM_GETCOLUMNWIDTH, 0, 0), 227);
  // All the extra width goes to the value column, 234 + 100 = 334, while the name column keeps
  // 227. This assumes unscaled widths.
  EXPECT_EQ(SendMessageW(list(), LVM_GETCOLUMNWIDTH, 1, 0), 334);
  form.setClientSize(designed);
  pump();
  // Back at the design size, the value column returns to its designed 234.
  EXPECT_EQ(SendMessageW(list(), LVM_GETCOLUMNWIDTH, 1, 0), 234);
}

}  // namespace
}  // namespace kestrel::ui::win32
