#pragma once
// One tooltip window per form; each control whose hint is shown is a tool of it. The tools'
// mouse messages are handed to the tooltip by the controls' own window procedure: letting the
// tooltip subclass every tool would put a property lookup (a server round trip under Wine)
// in front of every message those windows get, from the moment they are made.
#include <windows.h>

#include <set>

#include "kestrel/ui/control.h"

namespace kestrel::ui::win32 {

class Tooltips {
 public:
  explicit Tooltips(HWND form);
  ~Tooltips();
  Tooltips(const Tooltips&) = delete;
  Tooltips& operator=(const Tooltips&) = delete;

  // Adds, updates or removes the tool of `control` to match its hint.
  void sync(HWND control, const Control& model);
  // A message of a control's window; the tooltip sees the mouse moves and clicks of its tools.
  void relay(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
  HWND hwnd() const { return tip_; }

 private:
  HWND form_;
  HWND tip_;
  std::set<HWND> tools_;
};

}  // namespace kestrel::ui::win32
