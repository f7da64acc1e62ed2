#pragma once
// One tooltip window per form; each control whose hint is shown is a tool of it.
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
  HWND hwnd() const { return tip_; }

 private:
  HWND form_;
  HWND tip_;
  std::set<HWND> tools_;
};

}  // namespace kestrel::ui::win32
