#include "kestrel/ui/win32/page_control.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "kestrel/platform/win32/wide.h"
#include "kestrel/ui/win32/peers.h"

namespace kestrel::ui::win32 {

PageControlWindow::PageControlWindow(PageControl& model, NativeControl& parent)
    : NativeControl(model, parent.formWindow()) {
  attach(createChild(WC_TABCONTROLW, WS_CLIPCHILDREN | WS_CLIPSIBLINGS | TCS_MULTILINE,
                     WS_EX_CONTROLPARENT, parent.childContainer(), true));
  // The tabs wrap into rows rather than hide behind scroll arrows: five Russian captions are
  // wider than a 481-pixel row. Rows a little lower than the default leave the pages the room
  // their controls were laid out for.
  SendMessageW(hwnd(), TCM_SETITEMSIZE, 0, MAKELPARAM(0, 16));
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
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = caption.data();
  SendMessageW(hwnd(), TCM_SETITEMW, static_cast<WPARAM>(it - sheets_.begin()),
               reinterpret_cast<LPARAM>(&item));
  layout();  // the tab row may have changed its height
}

void PageControlWindow::applyAll() {
  NativeControl::applyAll();
  apply(Property::ActivePage);
}

// Places every page over the display area; the pages' anchored controls follow its size.
void PageControlWindow::layout() {
  RECT rc;
  GetClientRect(hwnd(), &rc);
  SendMessageW(hwnd(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&rc));
  int dw = (rc.right - rc.left) - (display_.right - display_.left);
  int dh = (rc.bottom - rc.top) - (display_.bottom - display_.top);
  bool first = display_.right == display_.left;
  display_ = rc;
  for (TabSheetWindow* sheet : sheets_) {
    MoveWindow(sheet->hwnd(), rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
    if (!first && (dw || dh)) sheet->containerResized(dw, dh);
  }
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

bool PageControlWindow::handleMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  static const UINT buildPage = RegisterWindowMessageW(kBuildPageMessage);
  if (message != buildPage || buildPage == 0) return false;
  bool known = wParam < sheets_.size();
  if (known) sheets_[wParam]->buildContents();
  result = known ? 1 : 0;
  return true;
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
