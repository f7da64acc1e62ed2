// The name/value grid on a virtual list view: the rows live in the model and the list asks
// only for the cells it shows, so a hundred thousand rows cost no more windows or memory than a
// hundred. The list keeps no selection of its own: the cell under the model's cursor is drawn
// highlighted. F2, Enter, a double click or typing opens an edit box over that cell; Enter
// commits, Esc cancels, leaving the box commits. Insert appends a row, Ctrl+Delete deletes the
// row under the cursor.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <string>

#include "kestrel/platform/win32/wide.h"
#include "kestrel/ui/value_grid.h"
#include "kestrel/ui/win32/dpi.h"
#include "kestrel/ui/win32/gdi_cache.h"
#include "kestrel/ui/win32/peers.h"

namespace kestrel::ui::win32 {
namespace {

// Posted to the list when the edit box has lost the focus: the edit ends once the focus has
// settled, never inside the focus change itself.
constexpr UINT kEndEditMessage = WM_APP + 1;
// Posted to drop a selection the list made of its own on a click or a key.
constexpr UINT kDropSelectionMessage = WM_APP + 2;

bool isKeyMessage(LPARAM lParam, WPARAM key) {
  const auto* msg = reinterpret_cast<const MSG*>(lParam);
  return msg && msg->message == WM_KEYDOWN && msg->wParam == key;
}

class ValueGridControl : public NativeControl {
 public:
  ValueGridControl(ValueGrid& model, NativeControl& parent)
      : NativeControl(model, parent.formWindow()) {
    attach(createChild(WC_LISTVIEWW,
                       LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                           LVS_NOSORTHEADER | WS_CLIPCHILDREN,
                       WS_EX_CLIENTEDGE, parent.childContainer(), true));
    SendMessageW(hwnd(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER,
                 LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
  }

  ~ValueGridControl() override {
    if (editor_ && IsWindow(editor_)) DestroyWindow(editor_);
  }

  void rescaled() override {
    NativeControl::rescaled();
    applyColumns();
  }
  void applyAll() override {
    NativeControl::applyAll();
    apply(Property::Items);
    apply(Property::Rows);
  }

  bool onNotify(const NMHDR& header, LRESULT& result) override {
    switch (header.code) {
      case LVN_GETDISPINFOW:
        fillCell(reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(&header))->item);
        result = 0;
        return true;
      case NM_CUSTOMDRAW:
        result = customDraw(*reinterpret_cast<NMLVCUSTOMDRAW*>(const_cast<NMHDR*>(&header)));
        return true;
      case LVN_ITEMCHANGED:
        itemChanged(reinterpret_cast<const NMLISTVIEW&>(header));
        result = 0;
        return true;
      default:
        return false;
    }
  }

 protected:
  ValueGrid& grid() const { return static_cast<ValueGrid&>(model()); }

  void apply(Property property) override {
    switch (property) {
      case Property::Items:
        applyColumns();
        break;
      case Property::Rows: {
        if (!committing_) closeEditor();  // the row being edited may be gone
        echoing_ = true;
        SendMessageW(hwnd(), LVM_SETITEMCOUNT, grid().rowCount(), LVSICF_NOSCROLL);
        echoing_ = false;
        InvalidateRect(hwnd(), nullptr, FALSE);
        applyCursor();
        break;
      }
      case Property::Selection:
        applyCursor();
        break;
      case Property::Bounds:
        NativeControl::apply(property);
        stretchValueColumn();
        placeEditor();
        break;
      case Property::Text:
        break;
      default:
        NativeControl::apply(property);
    }
  }

  bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    switch (message) {
      case WM_GETDLGCODE:
        // Enter opens the edit box here; it is not the dialog's default button.
        result = callOriginal(message, wParam, lParam);
        if (isKeyMessage(lParam, VK_RETURN)) result |= DLGC_WANTMESSAGE;
        return true;
      case WM_KEYDOWN:
        return keyDown(wParam);
      case WM_CHAR:
        if (wParam < 0x20 || wParam == 0x7F) return false;
        openEditor(static_cast<wchar_t>(wParam));
        result = 0;
        return true;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        // A refused name keeps the box, and the cursor with it.
        if (!commitEditor()) {
          result = 0;
          return true;
        }
        cursorToPoint(lParam);
        if (message == WM_LBUTTONDBLCLK) {
          callOriginal(message, wParam, lParam);
          openEditor(std::nullopt);
          result = 0;
          return true;
        }
        return false;
      case WM_VSCROLL:
      case WM_HSCROLL:
      case WM_MOUSEWHEEL:
        // The box would stay where the cell was: it closes first, or nothing scrolls.
        if (commitEditor()) return false;
        result = 0;
        return true;
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        invalidateRow(grid().cursorRow());  // the cursor cell shows whether the grid has focus
        return false;
      case kEndEditMessage:
        if (editor_ && GetFocus() != editor_) {
          // The focus went elsewhere: commit; a refused name is dropped after its error box.
          if (!commitEditor(false)) closeEditor();
        }
        result = 0;
        return true;
      case kDropSelectionMessage:
        dropSelection();
        result = 0;
        return true;
      default:
        return false;
    }
  }

 private:
  void applyColumns() {
    echoing_ = true;
    while (SendMessageW(hwnd(), LVM_DELETECOLUMN, 0, 0)) {
    }
    for (int i = 0; i < 2; ++i) {
      const GridColumn& c = grid().columns()[static_cast<std::size_t>(i)];
      std::wstring title = kestrel::win32::widen(c.title);
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
      column.pszText = title.data();
      column.cx = toDevice(c.width, dpi());
      column.iSubItem = i;
      SendMessageW(hwnd(), LVM_INSERTCOLUMNW, static_cast<WPARAM>(i),
                   reinterpret_cast<LPARAM>(&column));
    }
    echoing_ = false;
    stretchValueColumn();
  }

  // The value column keeps its distance to the grid's right edge.
  void stretchValueColumn() {
    const int designed = grid().columnsDesignWidth();
    if (designed <= 0) return;
    int width = grid().columns()[1].width + model().bounds().width - designed;
    SendMessageW(hwnd(), LVM_SETCOLUMNWIDTH, 1,
                 MAKELPARAM(toDevice(std::max(width, 20), dpi()), 0));
  }

  void applyCursor() {
    const int row = grid().cursorRow();
    invalidateRow(lastCursorRow_);
    lastCursorRow_ = row;
    if (row < 0) return;
    echoing_ = true;
    LVITEMW state{};
    state.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
    state.state = LVIS_FOCUSED;
    SendMessageW(hwnd(), LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&state));
    SendMessageW(hwnd(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    echoing_ = false;
    invalidateRow(row);
  }

  void invalidateRow(int row) {
    if (row < 0 || row >= static_cast<int>(grid().rowCount())) return;
    RECT rc{};
    rc.left = LVIR_BOUNDS;
    if (SendMessageW(hwnd(), LVM_GETITEMRECT, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&rc)))
      InvalidateRect(hwnd(), &rc, FALSE);
  }

  void dropSelection() {
    echoing_ = true;
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED;
    SendMessageW(hwnd(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(&state));
    echoing_ = false;
  }

  void fillCell(LVITEMW& item) {
    if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
    item.pszText[0] = L'\0';
    if (item.iItem < 0 || item.iItem >= static_cast<int>(grid().rowCount())) return;
    const GridRow& row = grid().row(static_cast<std::size_t>(item.iItem));
    const std::wstring text =
        kestrel::win32::widen(item.iSubItem == ValueGrid::kValueColumn ? row.value : row.name);
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(item.cchTextMax - 1));
    // A cut never leaves half a character beyond the basic plane.
    if (n < text.size() && n > 0 && IS_HIGH_SURROGATE(text[n - 1])) --n;
    text.copy(item.pszText, n);
    item.pszText[n] = L'\0';
  }

  LRESULT customDraw(NMLVCUSTOMDRAW& draw) {
    switch (draw.nmcd.dwDrawStage) {
      case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
      case CDDS_ITEMPREPAINT:
        draw.nmcd.uItemState &= ~static_cast<UINT>(CDIS_SELECTED | CDIS_FOCUS);
        return CDRF_NOTIFYSUBITEMDRAW;
      case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
        const bool cursor = static_cast<int>(draw.nmcd.dwItemSpec) == grid().cursorRow() &&
                            draw.iSubItem == grid().cursorColumn();
        const HWND focus = GetFocus();
        const bool focused = focus == hwnd() || (editor_ && focus == editor_);
        int text = COLOR_WINDOWTEXT, back = COLOR_WINDOW;
        if (cursor) {
          text = focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT;
          back = focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE;
        }
        draw.clrText = GetSysColor(text);
        draw.clrTextBk = GetSysColor(back);
        return CDRF_NEWFONT;
      }
      default:
        return CDRF_DODEFAULT;
    }
  }

  void itemChanged(const NMLISTVIEW& change) {
    if (echoing_ || change.iItem < 0) return;
    if ((change.uNewState & LVIS_FOCUSED) && !(change.uOldState & LVIS_FOCUSED))
      grid().setCursor(change.iItem, grid().cursorColumn());
    if (change.uNewState & LVIS_SELECTED) PostMessageW(hwnd(), kDropSelectionMessage, 0, 0);
  }

  bool keyDown(WPARAM key) {
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const int row = grid().cursorRow();
    switch (key) {
      case VK_F2:
      case VK_RETURN:
        openEditor(std::nullopt);
        return true;
      case VK_INSERT:
        grid().pressInsert();
        return true;
      case VK_DELETE:
        if (!ctrl) return false;
        grid().pressCtrlDelete();
        return true;
      case VK_LEFT:
        grid().setCursor(row, ValueGrid::kNameColumn);
        return true;
      case VK_RIGHT:
        grid().setCursor(row, ValueGrid::kValueColumn);
        return true;
      default:
        return false;
    }
  }

  void cursorToPoint(LPARAM lParam) {
    LVHITTESTINFO hit{};
    hit.pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (SendMessageW(hwnd(), LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) < 0 ||
        hit.iItem < 0)
      return;
    grid().setCursor(hit.iItem, hit.iSubItem == 1 ? ValueGrid::kValueColumn
                                                  : ValueGrid::kNameColumn);
  }

  // The cell's rectangle in the list's client area, from the row's and the columns' extents.
  RECT cellRect(int row, int column) {
    RECT rc{};
    rc.left = LVIR_BOUNDS;
    SendMessageW(hwnd(), LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rc));
    const int nameWidth = static_cast<int>(SendMessageW(hwnd(), LVM_GETCOLUMNWIDTH, 0, 0));
    const int valueWidth = static_cast<int>(SendMessageW(hwnd(), LVM_GETCOLUMNWIDTH, 1, 0));
    if (column == ValueGrid::kValueColumn) {
      rc.left += nameWidth;
      rc.right = rc.left + valueWidth;
    } else {
      rc.right = rc.left + nameWidth;
    }
    return rc;
  }

  // --- The edit box.

  void openEditor(std::optional<wchar_t> typed) {
    if (editor_ || !model().enabled()) return;
    // Typing into an empty grid makes its first row, as in a grid that always shows one.
    if (grid().rowCount() == 0) grid().pressInsert();
    editRow_ = grid().cursorRow();
    editColumn_ = grid().cursorColumn();
    if (editRow_ < 0) return;
    SendMessageW(hwnd(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(editRow_), FALSE);
    const GridRow& row = grid().row(static_cast<std::size_t>(editRow_));
    const std::wstring cell =
        kestrel::win32::widen(editColumn_ == ValueGrid::kValueColumn ? row.value : row.name);
    editor_ = CreateWindowExW(0, WC_EDITW, cell.c_str(),
                              WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 0, 0, hwnd(), nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (!editor_) return;
    // What the box shows of the cell: it ends at a U+0000, which an edit box cannot hold. Only
    // a text that differs from this is the user's edit.
    shown_ = editorText();
    SendMessageW(editor_, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(model().font(), dpi())), FALSE);
    SetWindowSubclass(editor_, &ValueGridControl::editorProc, 0, reinterpret_cast<DWORD_PTR>(this));
    placeEditor();
    ShowWindow(editor_, SW_SHOW);
    typedOver_ = typed.has_value();
    if (typed) {
      const wchar_t text[2] = {*typed, L'\0'};
      SetWindowTextW(editor_, text);
      SendMessageW(editor_, EM_SETSEL, 1, 1);
    } else {
      SendMessageW(editor_, EM_SETSEL, 0, -1);
    }
    SetFocus(editor_);
  }

  std::wstring editorText() const {
    const int length = GetWindowTextLengthW(editor_);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(editor_, text.data(), length + 1)));
    return text;
  }

  void placeEditor() {
    if (!editor_) return;
    RECT rc = cellRect(editRow_, editColumn_);
    MoveWindow(editor_, rc.left, rc.top - 1, rc.right - rc.left, rc.bottom - rc.top + 2, TRUE);
  }

  // Hands the box's text to the model; false when the model refused it. The box then stays,
  // with the focus back in it when asked.
  bool commitEditor(bool refocus = true) {
    if (!editor_) return true;
    const std::wstring text = editorText();
    // A cell opened and closed unchanged keeps its text, whatever the box could show of it.
    if (typedOver_ || text != shown_) {
      committing_ = true;
      const bool taken = grid().editCell(static_cast<std::size_t>(editRow_), editColumn_,
                                         kestrel::win32::narrow(text));
      committing_ = false;
      if (!taken) {
        if (editor_ && refocus) {
          SetFocus(editor_);
          SendMessageW(editor_, EM_SETSEL, 0, -1);
        }
        return false;
      }
    }
    closeEditor();
    return true;
  }

  void closeEditor() {
    if (!editor_) return;
    HWND box = editor_;
    editor_ = nullptr;
    const bool hadFocus = GetFocus() == box;
    DestroyWindow(box);
    if (hadFocus) SetFocus(hwnd());
    invalidateRow(editRow_);
  }

  static LRESULT CALLBACK editorProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<ValueGridControl*>(data);
    switch (message) {
      case WM_GETDLGCODE:
        if (isKeyMessage(lParam, VK_RETURN) || isKeyMessage(lParam, VK_ESCAPE))
          return DefSubclassProc(box, message, wParam, lParam) | DLGC_WANTMESSAGE;
        break;
      case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
          self->commitEditor();
          return 0;
        }
        if (wParam == VK_ESCAPE) {
          self->closeEditor();
          return 0;
        }
        break;
      case WM_CHAR:
        if (wParam == L'\r' || wParam == 0x1B) return 0;  // no beep for Enter and Esc
        break;
      case WM_KILLFOCUS:
        // Not while the model's error box is up: the box comes back when it closes.
        if (!self->committing_) PostMessageW(self->hwnd(), kEndEditMessage, 0, 0);
        break;
      case WM_NCDESTROY:
        RemoveWindowSubclass(box, &ValueGridControl::editorProc, 0);
        break;
      default:
        break;
    }
    return DefSubclassProc(box, message, wParam, lParam);
  }

  HWND editor_ = nullptr;
  int editRow_ = -1;
  int editColumn_ = ValueGrid::kNameColumn;
  std::wstring shown_;
  bool typedOver_ = false;  // the box was opened by typing, which replaced the cell's text
  bool committing_ = false;
  int lastCursorRow_ = -1;
};

}  // namespace

std::unique_ptr<NativeControl> createValueGrid(Control& model, NativeControl& parent) {
  return std::make_unique<ValueGridControl>(static_cast<ValueGrid&>(model), parent);
}

}  // namespace kestrel::ui::win32
