/*
 * Implements one page of a page control as a hidden child window of the tab control; the page
 * control places, shows and hides it, and the constructor registers the page with it through
 * addSheet. The page's controls get windows only when buildContents first runs, through the form
 * window's builder with this page as their parent. A caption change is passed to the page control
 * so the tab's text follows it. A page with its own background paints that colour on erase;
 * otherwise the class brush is used.
 */
#include <windows.h>
#include <commctrl.h>

#include "kestrel/ui/win32/form_window.h"
#include "kestrel/ui/win32/gdi_cache.h"
#include "kestrel/ui/win32/page_control.h"
#include "kestrel/ui/win32/peers.h"

namespace kestrel::ui::win32 {
namespace {
constexpr wchar_t kSheetClass[] = L"KestrelTabSheet";
}

TabSheetWindow::TabSheetWindow(TabSheet& model, PageControlWindow& pages)
    : NativeControl(model, pages.formWindow()), pages_(pages) {
  registerClass(kSheetClass, GetSysColorBrush(COLOR_BTNFACE));
  // Hidden until it is the active page; placed by the page control.
  attach(CreateWindowExW(WS_EX_CONTROLPARENT, kSheetClass, L"",
                         WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0, pages.hwnd(),
                         nullptr, GetModuleHandleW(nullptr), nullptr));
  pages_.addSheet(*this);
}

void TabSheetWindow::buildContents() {
  if (built_ || !hwnd()) return;
  // Set before building, so a call made again, during the build or after it, creates nothing
  // twice.
  built_ = true;
  formWindow()->build(model(), *this);
}

void TabSheetWindow::apply(Property property) {
  switch (property) {
    case Property::Text:
      pages_.sheetCaptionChanged(*this);
      break;
    case Property::Bounds:
    case Property::Visible:
    case Property::Font:
      break;  // the page control places and shows its pages
    default:
      NativeControl::apply(property);
  }
}

bool TabSheetWindow::handleMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_ERASEBKGND || !model().background()) return false;
  RECT rc;
  GetClientRect(hwnd(), &rc);
  FillRect(reinterpret_cast<HDC>(wParam), &rc, brushFor(*model().background()));
  result = 1;
  return true;
}

std::unique_ptr<NativeControl> createTabSheet(Control& model, NativeControl& parent) {
  auto* pages = dynamic_cast<PageControlWindow*>(&parent);
  if (!pages) return nullptr;  // a page outside a page control has nowhere to be shown
  return std::make_unique<TabSheetWindow>(static_cast<TabSheet&>(model), *pages);
}

}  // namespace kestrel::ui::win32
