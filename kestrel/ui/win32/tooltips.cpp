/*
 * Keeps a map from each control whose hint is shown to its wide text, and mirrors it into one
 * tooltip window owned by the form. sync changes the map, and it changes the tooltip's tools only
 * once that window exists. relay makes the window on the first mouse message over a known control
 * and registers every stored tool at that point. It then forwards the message so the tooltip can
 * time and place the tip.
 */
#include "kestrel/ui/win32/tooltips.h"

#include <windows.h>
#include <commctrl.h>

#include "kestrel/platform/win32/wide.h"

namespace kestrel::ui::win32 {
namespace {
// Long hints wrap at this width instead of running across the screen.
constexpr int kMaxTipWidth = 400;
}

Tooltips::~Tooltips() {
  // IsWindow covers a tooltip that was already destroyed along with its owner form.
  if (tip_ && IsWindow(tip_)) DestroyWindow(tip_);
}

void Tooltips::create() {
  tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                         WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, form_, nullptr, GetModuleHandleW(nullptr),
                         nullptr);
  if (!tip_) return;
  SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
  // Tools that sync recorded before the window existed are registered here, all at once.
  for (const auto& [control, text] : tools_) send(TTM_ADDTOOLW, control, text);
}

void Tooltips::send(UINT message, HWND control, const std::wstring& text) {
  TOOLINFOW info{};
  info.cbSize = sizeof info;
  info.uFlags = TTF_IDISHWND;
  info.hwnd = form_;
  info.uId = reinterpret_cast<UINT_PTR>(control);
  info.lpszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(tip_, message, 0, reinterpret_cast<LPARAM>(&info));
}

void Tooltips::sync(HWND control, const Control& model) {
  auto known = tools_.find(control);
  if (!model.showHint()) {
    if (known == tools_.end()) return;
    // The tool is removed with the text it was added under, before the map entry goes.
    if (tip_) send(TTM_DELTOOLW, control, known->second);
    tools_.erase(known);
    return;
  }
  std::wstring text = kestrel::win32::widen(model.hint());
  if (known != tools_.end()) {
    known->second = text;
    if (tip_) send(TTM_UPDATETIPTEXTW, control, text);
  } else {
    tools_.emplace(control, text);
    if (tip_) send(TTM_ADDTOOLW, control, text);
  }
}

void Tooltips::relay(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  // The range stops at WM_MBUTTONUP, so the wheel and the extra buttons are never relayed.
  bool mouse = (message >= WM_MOUSEFIRST && message <= WM_MBUTTONUP) || message == WM_NCMOUSEMOVE;
  if (!mouse || !tools_.count(control)) return;
  if (!tip_) create();
  if (!tip_) return;
  DWORD pos = GetMessagePos();
  // The tooltip gets the original message's time and screen position from GetMessageTime and
  // GetMessagePos. It is not given the current cursor state.
  MSG msg{control, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()),
          {static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos))}};
  SendMessageW(tip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
}

}  // namespace kestrel::ui::win32
