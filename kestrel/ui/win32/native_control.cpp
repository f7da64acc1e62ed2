#include "kestrel/ui/win32/native_control.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string>
#include <unordered_map>

#include "kestrel/platform/win32/wide.h"
#include "kestrel/ui/error_box.h"
#include "kestrel/ui/win32/dpi.h"
#include "kestrel/ui/win32/form_window.h"
#include "kestrel/ui/win32/gdi_cache.h"
#include "kestrel/ui/win32/tooltips.h"
#include "kestrel/ui/win32/win32_dialogs.h"
#include "kestrel/ui/win32/window_colors.h"
#include "kestrel/ui/win32/window_name.h"

namespace kestrel::ui::win32 {
namespace {
// The peer of each window, and the control owning each part window, kept in the process:
// every message looks its window up, and a window property would cost a round trip to the
// window server each time. Only the "Name" property is for other programs.
std::unordered_map<HWND, NativeControl*>& peers() {
  static std::unordered_map<HWND, NativeControl*> table;
  return table;
}
std::unordered_map<HWND, NativeControl*>& partOwners() {
  static std::unordered_map<HWND, NativeControl*> table;
  return table;
}

std::wstring windowText(HWND hwnd) {
  int n = GetWindowTextLengthW(hwnd);
  std::wstring text(static_cast<size_t>(n) + 1, L'\0');
  n = GetWindowTextW(hwnd, text.data(), n + 1);
  text.resize(static_cast<size_t>(n));
  return text;
}

// The peer a WM_CTLCOLOR* concerns: the control itself, or for the parts a control builds
// of its own (the list of a drop-down), the control that owns them.
NativeControl* colorTarget(HWND hwnd) {
  if (NativeControl* peer = NativeControl::fromHwnd(hwnd)) return peer;
  auto owner = partOwners().find(hwnd);
  return owner == partOwners().end() ? nullptr : owner->second;
}
}  // namespace

void reportUncaught() {
  Win32Dialogs dialogs;
  ShowCaughtError(dialogs);
}

NativeControl::NativeControl(Control& model, FormWindow* form) : model_(model), form_(form) {}

NativeControl::~NativeControl() {
  detach();
  if (hwnd_) windowDestroyed();
}

void NativeControl::detach() {
  if (model_.peer() == this) model_.attachPeer(nullptr);
}

NativeControl* NativeControl::fromHwnd(HWND hwnd) {
  if (!hwnd) return nullptr;
  auto peer = peers().find(hwnd);
  return peer == peers().end() ? nullptr : peer->second;
}

void NativeControl::registerClass(const wchar_t* name, HBRUSH background, UINT style) {
  static std::set<std::wstring> registered;
  if (!registered.insert(name).second) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = &NativeControl::windowProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  RegisterClassExW(&wc);
}

HWND NativeControl::createChild(const wchar_t* windowClass, DWORD style, DWORD exStyle,
                                HWND parent, bool focusable) {
  Rect b = nativeBounds();
  if (model_.visible()) style |= WS_VISIBLE;
  if (!model_.enabled()) style |= WS_DISABLED;
  if (focusable && model_.tabStop()) style |= WS_TABSTOP;
  return CreateWindowExW(exStyle, windowClass, kestrel::win32::widen(model_.text()).c_str(),
                         style | WS_CHILD, b.left, b.top, b.width, b.height, parent, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

void NativeControl::attach(HWND hwnd) {
  hwnd_ = hwnd;
  if (!hwnd_) return;
  peers()[hwnd_] = this;
  setWindowName(hwnd_, model_.name());
  if (model_.textColor() || model_.background()) publishColors(hwnd_, model_);
  // Our own classes already run windowProc; common controls are subclassed to reach it.
  auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd_, GWLP_WNDPROC));
  if (current != &NativeControl::windowProc) {
    original_ = current;
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NativeControl::windowProc));
  }
  lastWidth_ = model_.bounds().width;
  lastHeight_ = model_.bounds().height;
  model_.attachPeer(this);
}

void NativeControl::adoptPart(HWND part) {
  if (!part) return;
  part_ = part;
  partOwners()[part_] = this;
}

void NativeControl::windowDestroyed() {
  if (part_) partOwners().erase(part_);
  part_ = nullptr;
  clearWindowName(hwnd_);
  clearColors(hwnd_);
  RemovePropW(hwnd_, L"FontHeight");
  RemovePropW(hwnd_, L"FontWeight");
  peers().erase(hwnd_);
  if (original_) {
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
  }
  hwnd_ = nullptr;
}

int NativeControl::dpi() const { return form_ ? form_->dpi() : systemDpi(); }

Rect NativeControl::nativeBounds() const { return toDevice(model_.bounds(), dpi()); }

void NativeControl::changed(Property property) {
  if (hwnd_) apply(property);
}

// Colours need nothing here: attach() published them and painting asks the model.
void NativeControl::applyAll() {
  for (Property p : {Property::Font, Property::Text, Property::Hint, Property::Enabled}) {
    apply(p);
  }
}

void NativeControl::rescaled() {
  if (!hwnd_) return;
  apply(Property::Font);
  Rect b = nativeBounds();
  MoveWindow(hwnd_, b.left, b.top, std::max(0, b.width), std::max(0, b.height), TRUE);
}

void NativeControl::apply(Property property) {
  switch (property) {
    case Property::Text: {
      std::wstring text = kestrel::win32::widen(model_.text());
      if (windowText(hwnd_) != text) {
        echoing_ = true;
        SetWindowTextW(hwnd_, text.c_str());
        echoing_ = false;
      }
      break;
    }
    case Property::Hint:
      if (form_ && form_ != this) form_->tooltips().sync(hwnd_, model_);
      break;
    case Property::Bounds: {
      // A window shrunk past its anchored controls gives them no room; the model keeps the
      // arithmetic, so growing again restores them exactly.
      Rect b = nativeBounds();
      MoveWindow(hwnd_, b.left, b.top, std::max(0, b.width), std::max(0, b.height), TRUE);
      b = model_.bounds();
      int dw = b.width - lastWidth_, dh = b.height - lastHeight_;
      lastWidth_ = b.width;
      lastHeight_ = b.height;
      if (dw || dh) containerResized(dw, dh);
      break;
    }
    case Property::Enabled:
      EnableWindow(hwnd_, model_.enabled());
      break;
    case Property::Visible:
      ShowWindow(hwnd_, model_.visible() ? SW_SHOWNA : SW_HIDE);
      break;
    case Property::TextColor:
    case Property::Background:
      publishColors(hwnd_, model_);
      InvalidateRect(hwnd_, nullptr, TRUE);
      break;
    case Property::Font:
      // A window not on screen yet (being built, on a hidden page) is drawn whole when it
      // shows: asking it to redraw now only costs invalidations.
      SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(model_.font(), dpi())),
                   IsWindowVisible(hwnd_));
      // Published for other programs (the end-to-end tests, automation tools): the face is
      // always Tahoma; the character height in pixels at the window's scale, and the weight.
      SetPropW(hwnd_, L"FontHeight",
               reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(fontHeightAt(model_.font().heightPx, dpi()))));
      SetPropW(hwnd_, L"FontWeight",
               reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(model_.font().bold ? FW_BOLD : FW_NORMAL)));
      break;
    default:
      break;
  }
}

namespace {
// A child with a window passes its own growth on to its children when its window follows the
// new bounds; one without a window yet (on a page not shown so far) passes it on here, so its
// controls stand where they belong once they are built.
void resizeAnchoredChildren(Control& container, int dw, int dh) {
  for (auto& child : container.children()) {
    const Anchors& a = child->anchors();
    if (!a.right && !a.bottom) continue;
    Rect before = child->bounds();
    Rect b = before;
    if (a.right) (a.left ? b.width : b.left) += dw;
    if (a.bottom) (a.top ? b.height : b.top) += dh;
    child->setBounds(b);
    int grewW = b.width - before.width, grewH = b.height - before.height;
    if (!child->peer() && (grewW || grewH)) resizeAnchoredChildren(*child, grewW, grewH);
  }
}
}  // namespace

void NativeControl::containerResized(int dw, int dh) { resizeAnchoredChildren(model_, dw, dh); }

Rgb NativeControl::containerBackground() const {
  for (const Control* c = &model_; c; c = c->parent()) {
    if (c->background()) return *c->background();
  }
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  return Rgb{GetRValue(face), GetGValue(face), GetBValue(face)};
}

HBRUSH NativeControl::onCtlColor(UINT message, HDC dc) {
  const auto& text = model_.textColor();
  const auto& back = model_.background();
  if (!text && !back) return nullptr;
  if (text) SetTextColor(dc, colorRef(*text));
  Rgb fill;
  if (back) {
    fill = *back;
  } else if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX) {
    COLORREF window = GetSysColor(COLOR_WINDOW);
    fill = Rgb{GetRValue(window), GetGValue(window), GetBValue(window)};
  } else {
    fill = containerBackground();  // what shows around the control
  }
  SetBkColor(dc, colorRef(fill));
  return brushFor(fill);
}

LRESULT NativeControl::callOriginal(UINT message, WPARAM wParam, LPARAM lParam) {
  if (original_) return CallWindowProcW(original_, hwnd_, message, wParam, lParam);
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

bool NativeControl::reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND: {
      NativeControl* child = fromHwnd(reinterpret_cast<HWND>(lParam));
      if (!lParam || !child) return false;
      child->onCommand(HIWORD(wParam));
      result = 0;
      return true;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      NativeControl* child = fromHwnd(header->hwndFrom);
      return child && child->onNotify(*header, result);
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN: {
      NativeControl* child = colorTarget(reinterpret_cast<HWND>(lParam));
      if (!child) return false;
      HBRUSH brush = child->onCtlColor(message, reinterpret_cast<HDC>(wParam));
      if (!brush) return false;
      result = reinterpret_cast<LRESULT>(brush);
      return true;
    }
    default:
      return false;
  }
}

LRESULT CALLBACK NativeControl::windowProc(HWND hwnd, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  NativeControl* peer = fromHwnd(hwnd);
  if (!peer) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    LRESULT r = peer->callOriginal(message, wParam, lParam);
    peer->windowDestroyed();
    return r;
  }
  LRESULT result = 0;
  try {
    if (peer->form_ && peer->form_ != peer) {
      peer->form_->tooltips().relay(hwnd, message, wParam, lParam);
    }
    if (peer->reflect(message, wParam, lParam, result)) return result;
    if (peer->handleMessage(message, wParam, lParam, result)) return result;
  } catch (...) {
    reportUncaught();
    return 0;
  }
  return peer->callOriginal(message, wParam, lParam);
}

}  // namespace kestrel::ui::win32
