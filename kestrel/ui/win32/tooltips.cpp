#include "kestrel/ui/win32/tooltips.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "kestrel/platform/win32/wide.h"

namespace kestrel::ui::win32 {
namespace {
// Long hints wrap at this width instead of running across the screen.
constexpr int kMaxTipWidth = 400;
}

Tooltips::Tooltips(HWND form) : form_(form) {
  tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                         WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr, GetModuleHandleW(nullptr),
                         nullptr);
  SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
}

Tooltips::~Tooltips() {
  if (IsWindow(tip_)) DestroyWindow(tip_);
}

void Tooltips::sync(HWND control, const Control& model) {
  std::wstring text = kestrel::win32::widen(model.hint());
  TOOLINFOW info{};
  info.cbSize = sizeof info;
  info.uFlags = TTF_IDISHWND;
  info.hwnd = form_;
  info.uId = reinterpret_cast<UINT_PTR>(control);
  info.lpszText = text.data();
  bool known = tools_.count(control) > 0;
  if (!model.showHint()) {
    if (known) {
      SendMessageW(tip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
      tools_.erase(control);
    }
  } else if (known) {
    SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
  } else if (SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info))) {
    tools_.insert(control);
  }
}

void Tooltips::relay(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  bool mouse = (message >= WM_MOUSEFIRST && message <= WM_MBUTTONUP) || message == WM_NCMOUSEMOVE;
  if (!mouse || !tools_.count(control)) return;
  DWORD pos = GetMessagePos();
  MSG msg{control, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()),
          {static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos))}};
  SendMessageW(tip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
}

}  // namespace kestrel::ui::win32
