#include "kestrel/ui/win32/page_control.h"

#include <windows.h>
#include <commctrl.h>

#include <windowsx.h>

#include <algorithm>

#include "kestrel/platform/win32/wide.h"
#include "kestrel/ui/form.h"
#include "kestrel/ui/win32/dpi.h"
#include "kestrel/ui/win32/form_window.h"
#include "kestrel/ui/win32/peers.h"
#include "kestrel/ui/win32/tab_strip.h"

namespace kestrel::ui::win32 {

PageControlWindow::PageControlWindow(PageControl& model, NativeControl& parent)
    : NativeControl(model, parent.formWindow()) {
  // The tabs wrap into rows rather than hide behind scroll arrows when their captions are
  // wider than the control; the rows stay where they are (tab_strip.h).
  attach(createChild(WC_TABCONTROLW, WS_CLIPCHILDREN | WS_CLIPSIBLINGS | kTabStripStyles,
                     WS_EX_CONTROLPARENT, parent.childContainer(), true));
  setUpTabStrip(hwnd());
}

// A second row of tabs would take its height from the pages: the page control, and the form
// with it, grow by that height instead, so every page keeps the room it was laid out in.
void PageControlWindow::formPlaced() {
  int extra = toDesignedCeil(extraRowsHeight(hwnd()), dpi());
  Form* form = model().form();
  if (extra <= 0 || !form) return;
  int before = model().bounds().height;
  Size client = form->clientSize();
  form->setClientSize({client.width, client.height + extra});
  formWindow()->containerResized(0, extra);  // the anchored controls follow, as on a resize
  Rect b = model().bounds();
  if (b.height == before) {  // not anchored to the bottom: it grows by itself
    b.height += extra;
    model().setBounds(b);
  }
}

// The tabs' rectangles as button mode lays them out, first row on top.
std::vector<RECT> PageControlWindow::buttonRects() {
  std::vector<RECT> all(sheets_.size());
  for (size_t i = 0; i < all.size(); ++i)
    callOriginal(TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&all[i]));
  return all;
}

// The tab shown at a point of the client area, or -1.
int PageControlWindow::tabAt(POINT point) {
  std::vector<RECT> all = buttonRects();
  for (size_t i = 0; i < all.size(); ++i) {
    RECT shown = shownTabRect(all[i], all.data(), static_cast<int>(all.size()));
    if (PtInRect(&shown, point)) return static_cast<int>(i);
  }
  return -1;
}

// A pick from outside (an automation tool's TCM_SETCURFOCUS) or from the keyboard: in button
// mode the control itself would only move the focus between its tabs.
void PageControlWindow::pick(int index) {
  if (index < 0 || index >= static_cast<int>(sheets_.size())) return;
  pages().choose(index);
  if (pages().activeIndex() != index) apply(Property::ActivePage);
}

void PageControlWindow::addSheet(TabSheetWindow& sheet) {
  std::wstring caption = kestrel::win32::widen(sheet.model().text());
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = caption.data();
  int index = static_cast<int>(sheets_.size());
  SendMessageW(hwnd(), TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  sheets_.push_back(&sheet);
  layout();
  apply(Property::ActivePage);
}

void PageControlWindow::sheetCaptionChanged(TabSheetWindow& sheet) {
  auto it = std::find(sheets_.begin(), sheets_.end(), &sheet);
  if (it == sheets_.end()) return;
  std::wstring caption = kestrel::win32::widen(sheet.model().text());
  auto index = static_cast<WPARAM>(it - sheets_.begin());
  wchar_t shown[256] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = shown;
  item.cchTextMax = 256;
  // The caption a page is added with comes back as a change when the page mirrors its model.
  if (SendMessageW(hwnd(), TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item)) &&
      caption == shown)
    return;
  item.pszText = caption.data();
  SendMessageW(hwnd(), TCM_SETITEMW, index, reinterpret_cast<LPARAM>(&item));
  layout();  // the tab row may have changed its height
}

void PageControlWindow::rescaled() {
  setUpTabStrip(hwnd());  // the padding beside the captions
  NativeControl::rescaled();
  layout();
}

void PageControlWindow::applyAll() {
  NativeControl::applyAll();
  apply(Property::ActivePage);
}

// Places every page over the display area; the pages' anchored controls follow its size.
// While the area stays where it is, only pages added since are moved: moving a window to
// where it already is still costs requests to the window server.
void PageControlWindow::layout() {
  RECT rc;
  GetClientRect(hwnd(), &rc);
  SendMessageW(hwnd(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&rc));
  // The pages' controls follow in designed pixels, as the model counts.
  Size designed = toDesigned(Size{rc.right - rc.left, rc.bottom - rc.top}, dpi());
  int dw = designed.width - displayDesigned_.width;
  int dh = designed.height - displayDesigned_.height;
  bool first = display_.right == display_.left;
  if (!EqualRect(&rc, &display_)) placed_ = 0;
  display_ = rc;
  displayDesigned_ = designed;
  for (size_t i = placed_; i < sheets_.size(); ++i) {
    MoveWindow(sheets_[i]->hwnd(), rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
    if (!first && (dw || dh)) sheets_[i]->containerResized(dw, dh);
  }
  placed_ = sheets_.size();
}

void PageControlWindow::showActive() {
  int active = pages().activeIndex();
  // Show the new page before hiding the old one, so nothing behind them flashes.
  for (size_t i = 0; i < sheets_.size(); ++i) {
    if (static_cast<int>(i) != active) continue;
    sheets_[i]->buildContents();
    ShowWindow(sheets_[i]->hwnd(), SW_SHOWNA);
  }
  for (size_t i = 0; i < sheets_.size(); ++i) {
    if (static_cast<int>(i) != active) ShowWindow(sheets_[i]->hwnd(), SW_HIDE);
  }
}

void PageControlWindow::apply(Property property) {
  switch (property) {
    case Property::ActivePage:
      SendMessageW(hwnd(), TCM_SETCURSEL, static_cast<WPARAM>(pages().activeIndex()), 0);
      showActive();
      InvalidateRect(hwnd(), nullptr, TRUE);  // the selected tab stands out of its row
      break;
    case Property::Enabled:
      NativeControl::apply(property);
      InvalidateRect(hwnd(), nullptr, TRUE);  // the captions turn grey or black
      break;
    case Property::Bounds:
    case Property::Font:
      NativeControl::apply(property);
      layout();
      break;
    case Property::Text:
      break;
    default:
      NativeControl::apply(property);
  }
}

bool PageControlWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                      LRESULT& result) {
  static const UINT buildPage = RegisterWindowMessageW(kBuildPageMessage);
  if (message == buildPage && buildPage != 0) {
    bool known = wParam < sheets_.size();
    if (known) sheets_[wParam]->buildContents();
    result = known ? 1 : 0;
    return true;
  }
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd(), &ps);
      paintTabStrip(hwnd(), dc, containerBackground());
      EndPaint(hwnd(), &ps);
      result = 0;
      return true;
    }
    case WM_PRINTCLIENT:
      paintTabStrip(hwnd(), reinterpret_cast<HDC>(wParam), containerBackground());
      result = 0;
      return true;
    case WM_ERASEBKGND:
      result = 1;  // painted whole in WM_PAINT
      return true;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd(), nullptr, TRUE);  // the focus rectangle on the selected tab
      return false;
    case TCM_SETCURFOCUS:
      pick(static_cast<int>(wParam));
      result = 0;
      return true;
    // Where the tabs are shown and clicked is where they are drawn: the rows flipped.
    case TCM_GETITEMRECT: {
      std::vector<RECT> all = buttonRects();
      if (wParam >= all.size() || !lParam) return false;
      *reinterpret_cast<RECT*>(lParam) =
          shownTabRect(all[wParam], all.data(), static_cast<int>(all.size()));
      result = TRUE;
      return true;
    }
    case TCM_HITTEST: {
      auto* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
      result = tabAt(info->pt);
      info->flags = result < 0 ? TCHT_NOWHERE : TCHT_ONITEM;
      return true;
    }
    case WM_LBUTTONDOWN: {
      int index = tabAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      if (index < 0) return false;
      if (GetFocus() != hwnd()) SetFocus(hwnd());
      pick(index);
      result = 0;
      return true;
    }
    case WM_KEYDOWN: {
      int step = wParam == VK_LEFT || wParam == VK_UP ? -1 : wParam == VK_RIGHT || wParam == VK_DOWN ? 1 : 0;
      if (!step) return false;
      pick(pages().activeIndex() + step);
      result = 0;
      return true;
    }
    default:
      return false;
  }
}

bool PageControlWindow::onNotify(const NMHDR& header, LRESULT& result) {
  if (header.code != static_cast<UINT>(TCN_SELCHANGE)) return false;
  int index = static_cast<int>(SendMessageW(hwnd(), TCM_GETCURSEL, 0, 0));
  pages().choose(index);
  // A disabled model refuses the tab: the control shows the model's page again.
  if (pages().activeIndex() != index) apply(Property::ActivePage);
  result = 0;
  return true;
}

std::unique_ptr<NativeControl> createPageControl(Control& model, NativeControl& parent) {
  return std::make_unique<PageControlWindow>(static_cast<PageControl&>(model), parent);
}

}  // namespace kestrel::ui::win32
