#include "kestrel/ui/win32/form_window.h"

#include "kestrel/platform/win32/wide.h"
#include "kestrel/ui/win32/caption_fit.h"
#include "kestrel/ui/win32/dpi.h"
#include "kestrel/ui/win32/gdi_cache.h"
#include "kestrel/ui/win32/peers.h"

namespace kestrel::ui::win32 {
namespace {
constexpr wchar_t kFormClass[] = L"KestrelForm";
constexpr DWORD kFrameStyles = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                               WS_MAXIMIZEBOX | WS_BORDER | WS_DLGFRAME;

Size outerSize(HWND hwnd) {
  RECT rc;
  GetWindowRect(hwnd, &rc);
  return Size{rc.right - rc.left, rc.bottom - rc.top};
}

Size clientSize(HWND hwnd) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  return Size{rc.right, rc.bottom};
}

// The form's window class, with the program's icon (icon 1 of the executable, where it has
// one) in the size the system draws it in the title bar and in the size of the taskbar and
// Alt+Tab. Given to the class, the icons go to the window server once, as the window is made;
// set on the window afterwards, each of them would be converted and sent again.
void registerFormClass() {
  static const bool registered = [] {
    HINSTANCE program = GetModuleHandleW(nullptr);
    auto icon = [&](int width, int height) {
      return static_cast<HICON>(LoadImageW(program, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                           GetSystemMetrics(width), GetSystemMetrics(height),
                                           LR_SHARED));
    };
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &NativeControl::windowProc;
    wc.hInstance = program;
    wc.hIcon = icon(SM_CXICON, SM_CYICON);
    wc.hIconSm = icon(SM_CXSMICON, SM_CYSMICON);
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = kFormClass;
    return RegisterClassExW(&wc) != 0;
  }();
  (void)registered;
}
}  // namespace

DWORD FormWindow::styleFor(BorderStyle border, const BorderIcons& icons) {
  DWORD style = WS_CAPTION;
  if (border == BorderStyle::Dialog) return style;  // no title-bar buttons at all
  if (border == BorderStyle::Sizeable) style |= WS_THICKFRAME;
  if (icons.systemMenu) {
    style |= WS_SYSMENU;
    if (icons.minimize) style |= WS_MINIMIZEBOX;
    if (icons.maximize) style |= WS_MAXIMIZEBOX;
  }
  return style;
}

DWORD FormWindow::exStyleFor(BorderStyle border) {
  return border == BorderStyle::Dialog ? WS_EX_DLGMODALFRAME : 0;
}

FormWindow::FormWindow(Form& form, HWND owner)
    : NativeControl(form, this), owner_(owner), dpi_(owner ? windowDpi(owner) : systemDpi()) {
  registerFormClass();
  // The menu bar and the designed size and place go into the window as it is made: setting
  // them afterwards moves the hidden window again, each move a round of requests to the
  // window server.
  for (auto& child : form.children()) {
    if (child->kind() == ControlKind::MainMenu && !menu_)
      menu_ = std::make_unique<MenuBar>(static_cast<MainMenu&>(*child));
  }
  DWORD style = styleFor(form.borderStyle(), form.borderIcons()) | WS_CLIPCHILDREN;
  DWORD exStyle = exStyleFor(form.borderStyle()) | WS_EX_CONTROLPARENT;
  Rect place = placement(style, exStyle, form.clientSize());
  HWND hwnd = CreateWindowExW(exStyle, kFormClass, kestrel::win32::widen(form.text()).c_str(),
                              style, place.left, place.top, place.width, place.height, owner,
                              menu_ ? menu_->handle() : nullptr, GetModuleHandleW(nullptr),
                              nullptr);
  attach(hwnd);
  dpi_ = windowDpi(hwnd);
  if (menu_) menu_->attachTo(hwnd);
  tooltips_ = std::make_unique<Tooltips>(hwnd);
  build(form, *this);
  applyAll();
  placeInitially();
}

FormWindow::~FormWindow() {
  if (hwnd() && IsWindow(hwnd())) DestroyWindow(hwnd());
  controls_.clear();
  menu_.reset();
  tooltips_.reset();
}

void FormWindow::build(Control& parent, NativeControl& parentPeer) {
  fitCaptions(parent, dpi_);
  for (auto& child : parent.children()) {
    if (child->kind() == ControlKind::MainMenu) continue;  // made with the window
    std::unique_ptr<NativeControl> peer = createControl(*child, parentPeer);
    if (!peer) continue;
    NativeControl& created = *peer;
    controls_.push_back(std::move(peer));
    created.applyAll();
    if (!created.buildsChildrenLater()) build(*child, created);
  }
}

// The window's size for the form's (designed) client size, centred where the form wants it.
Rect FormWindow::placement(DWORD style, DWORD exStyle, Size client) const {
  client = toDevice(client, dpi_);
  RECT rc{0, 0, client.width, client.height};
  AdjustWindowRectEx(&rc, style, menu_ != nullptr, exStyle);
  return centered(Size{rc.right - rc.left, rc.bottom - rc.top});
}

Rect FormWindow::centered(Size outer) const {
  RECT area;
  RECT ownerRect;
  if (form().position() == FormPosition::OwnerCenter && owner_ && IsWindowVisible(owner_) &&
      GetWindowRect(owner_, &ownerRect)) {
    area = ownerRect;
  } else {
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  }
  return Rect{area.left + (area.right - area.left - outer.width) / 2,
              area.top + (area.bottom - area.top - outer.height) / 2, outer.width, outer.height};
}

void FormWindow::placeInitially() {
  // A control may still need the form larger (a second row of tabs): that goes into the size
  // the form takes now, with its place, in one step.
  for (size_t i = 0; i < controls_.size(); ++i) controls_[i]->formPlaced();
  Size client = form().clientSize();
  auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_STYLE));
  auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_EXSTYLE));
  auto placeAt = [&](const Rect& place) {
    RECT now;
    GetWindowRect(hwnd(), &now);
    if (now.left != place.left || now.top != place.top || now.right - now.left != place.width ||
        now.bottom - now.top != place.height)
      SetWindowPos(hwnd(), nullptr, place.left, place.top, place.width, place.height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
  };
  placeAt(placement(style, exStyle, client));
  // The frame is what the window really has: that also holds when a narrow menu bar wraps.
  Size device = toDevice(client, dpi_);
  if (Size now = clientSize(hwnd()); now != device) {
    Size frame = outerSize(hwnd());
    placeAt(centered(Size{frame.width + device.width - now.width,
                          frame.height + device.height - now.height}));
  }
  building_ = false;
  // The controls are laid out for the form's client size: where the window got another one
  // (a screen too small for it), the anchored controls follow now.
  lastClient_ = client;
  lastOuter_ = toDesigned(outerSize(hwnd()), dpi_);
  sized();
}

void FormWindow::applySize() {
  Size client = form().clientSize();
  Size outer = form().size();
  if (building_ || client != lastClient_) {
    client = toDevice(client, dpi_);
    // The frame is what the window really has: that also holds when a narrow menu bar wraps.
    RECT rc{0, 0, client.width, client.height};
    AdjustWindowRectEx(&rc, static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_STYLE)),
                       GetMenu(hwnd()) != nullptr,
                       static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_EXSTYLE)));
    SetWindowPos(hwnd(), nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Size now = clientSize(hwnd());
    if (now != client) {
      Size frame = outerSize(hwnd());
      SetWindowPos(hwnd(), nullptr, 0, 0, frame.width + client.width - now.width,
                   frame.height + client.height - now.height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  } else if (outer != lastOuter_) {
    Size device = toDevice(outer, dpi_);
    for (const auto& [designed, pixels] : reportedOuter_)
      if (designed == outer) device = pixels;
    SetWindowPos(hwnd(), nullptr, 0, 0, device.width, device.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  sized();
}

void FormWindow::applyBorder() {
  Form& f = form();
  auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_STYLE));
  style = (style & ~kFrameStyles) | styleFor(f.borderStyle(), f.borderIcons());
  auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_EXSTYLE));
  exStyle = (exStyle & ~static_cast<DWORD>(WS_EX_DLGMODALFRAME)) | exStyleFor(f.borderStyle());
  SetWindowLongPtrW(hwnd(), GWL_STYLE, style);
  SetWindowLongPtrW(hwnd(), GWL_EXSTYLE, exStyle);
  // The outer size stays; the client area follows the new frame.
  SetWindowPos(hwnd(), nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  sized();
}

// Reports the real sizes to the model and lets the anchored controls follow.
void FormWindow::sized() {
  // While the window is being built its provisional sizes are not the form's.
  if (building_ || IsIconic(hwnd())) return;
  Size client = toDesigned(clientSize(hwnd()), dpi_);
  Size pixels = outerSize(hwnd());
  Size outer = toDesigned(pixels, dpi_);
  bool known = false;
  for (auto& [designed, device] : reportedOuter_)
    if (designed == outer) device = pixels, known = true;
  if (!known) reportedOuter_.emplace_back(outer, pixels);
  form().platformResized(outer, client);
  int dw = client.width - lastClient_.width, dh = client.height - lastClient_.height;
  lastClient_ = client;
  lastOuter_ = outer;
  if (dw || dh) containerResized(dw, dh);
  // Status bars keep to the bottom edge by themselves when told the parent's size changed.
  // The move copies the old picture along; what it copied is stale, so the bar paints anew.
  for (auto& control : controls_) {
    if (control->model().kind() == ControlKind::StatusBar) {
      SendMessageW(control->hwnd(), WM_SIZE, 0, 0);
      if (dw || dh) InvalidateRect(control->hwnd(), nullptr, TRUE);
    }
  }
}

// Moved to a monitor of another scale: every built control takes its font and place at the
// new scale, and the window the size the system suggests for it.
void FormWindow::dpiChanged(int dpi, const RECT& suggested) {
  if (dpi <= 0 || dpi == dpi_) return;
  dpi_ = dpi;
  reportedOuter_.clear();
  for (auto& control : controls_) control->rescaled();
  building_ = true;  // the new pixel size is the same designed size
  SetWindowPos(hwnd(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  building_ = false;
  Size client = form().clientSize();
  Size now = clientSize(hwnd());
  if (now != toDevice(client, dpi_)) {
    Size frame = outerSize(hwnd());
    SetWindowPos(hwnd(), nullptr, 0, 0, frame.width + toDevice(client.width, dpi_) - now.width,
                 frame.height + toDevice(client.height, dpi_) - now.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  lastClient_ = toDesigned(clientSize(hwnd()), dpi_);
  sized();
}

void FormWindow::show() {
  ShowWindow(hwnd(), SW_SHOWNORMAL);
  UpdateWindow(hwnd());
  SetForegroundWindow(hwnd());
  if (HWND first = GetNextDlgTabItem(hwnd(), nullptr, FALSE)) SetFocus(first);
}

void FormWindow::apply(Property property) {
  switch (property) {
    case Property::Size:
      if (!building_) applySize();  // a form being built takes its size once, when placed
      break;
    case Property::BorderStyle:
      applyBorder();
      break;
    case Property::Visible:
      if (form().closed() || !form().visible()) {
        ShowWindow(hwnd(), SW_HIDE);
        // Wakes the message loop that waits for this form to close.
        PostMessageW(hwnd(), WM_NULL, 0, 0);
      }
      break;
    case Property::Bounds:
    case Property::Font:
    case Property::Hint:
      break;
    default:
      NativeControl::apply(property);
  }
}

bool FormWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_CLOSE:
      form().close();  // the close question decides
      result = 0;
      return true;
    case WM_COMMAND:
      if (lParam == 0 && menu_ && menu_->command(LOWORD(wParam))) {
        result = 0;
        return true;
      }
      return false;
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) sized();
      return false;
    case WM_DPICHANGED:
      dpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      result = 0;
      return true;
    case WM_ACTIVATE:
      // The control that had the focus gets it back when the window is active again (after
      // a modal box, say), as in a dialog.
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd(), focus)) focus_ = focus;
        return false;
      }
      if (focus_ && IsWindow(focus_) && IsChild(hwnd(), focus_)) {
        SetFocus(focus_);
        result = 0;
        return true;
      }
      return false;
    case WM_ERASEBKGND:
      if (form().background()) {
        RECT rc;
        GetClientRect(hwnd(), &rc);
        FillRect(reinterpret_cast<HDC>(wParam), &rc, brushFor(*form().background()));
        result = 1;
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace kestrel::ui::win32
