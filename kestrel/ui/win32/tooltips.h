#pragma once
// One tooltip window per form; each control whose hint is shown is a tool of it. The tools'
// mouse messages are handed to the tooltip by the controls' own window procedure: letting the
// tooltip subclass every tool would put a property lookup (a server round trip under Wine)
// in front of every message those windows get, from the moment they are made. The tooltip
// window itself is made when the pointer first comes over a tool, not with the form.
#include <windows.h>

#include <map>
#include <string>

#include "kestrel/ui/control.h"

namespace kestrel::ui::win32 {

class Tooltips {
 public:
  explicit Tooltips(HWND form) : form_(form) {}
  ~Tooltips();
  Tooltips(const Tooltips&) = delete;
  Tooltips& operator=(const Tooltips&) = delete;

  // Adds, updates or removes the tool of `control` to match its hint.
  void sync(HWND control, const Control& model);
  // A message of a control's window; the tooltip sees the mouse moves and clicks of its tools.
  void relay(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
  // The tooltip window; null until the pointer first came over a tool.
  HWND hwnd() const { return tip_; }

 private:
  void create();
  void send(UINT message, HWND control, const std::wstring& text);

  HWND form_;
  HWND tip_ = nullptr;
  std::map<HWND, std::wstring> tools_;  // each tool's text
};

}  // namespace kestrel::ui::win32
