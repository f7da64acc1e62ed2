/*
 * Runs forms on native windows. Each realized form owns a FormWindow, stored in forms_ under the
 * form's address; realize creates it and unrealize destroys it, and show and showModal realize a
 * form on demand. run and showModal both drive pumpUntil, and those loops can nest: a modal box
 * disables its owner while its inner loop runs. WM_QUIT ends the innermost loop and sets
 * quitting_, and it is posted again so that each enclosing loop ends too. From then on, pumpUntil
 * returns at once. Before any message is dispatched, it is offered to the form's accelerators and
 * to Tab navigation.
 */
#include "kestrel/ui/win32/win32_backend.h"

#include <windows.h>
#include <commctrl.h>

#include "kestrel/ui/win32/form_window.h"

namespace kestrel::ui::win32 {

void initCommonControls() {
  INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES |
                                             ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&init);
}

Win32Backend::Win32Backend() { initCommonControls(); }

// Clearing the map destroys every window that is still realized while the backend exists.
Win32Backend::~Win32Backend() { forms_.clear(); }

HWND Win32Backend::windowOf(const Control& control) {
  auto* peer = dynamic_cast<NativeControl*>(control.peer());
  return peer ? peer->hwnd() : nullptr;
}

void Win32Backend::realize(Form& form, Form* owner) {
  // An already realized form keeps the owner it was created with; a later owner argument is
  // ignored.
  if (realized(form)) return;
  HWND ownerWindow = owner ? windowOf(*owner) : nullptr;
  forms_[&form] = std::make_unique<FormWindow>(form, ownerWindow);
}

void Win32Backend::unrealize(Form& form) {
  forms_.erase(&form);
}

void Win32Backend::show(Form& form) {
  realize(form, nullptr);
  forms_[&form]->show();
}

void Win32Backend::showModal(Form& form) {
  realize(form, nullptr);
  FormWindow& window = *forms_[&form];
  HWND owner = window.owner();
  // Only an owner that was enabled gets disabled and re-enabled, so a box over an owner that was
  // already disabled leaves it disabled.
  bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  window.show();
  pumpUntil([&] { return form.closed(); });
  // The owner takes input again before the box goes, so activation returns to it.
  if (ownerWasEnabled) {
    EnableWindow(owner, TRUE);
    SetActiveWindow(owner);
  }
  // The box's windows go once the loop ends, so the next showModal creates them afresh.
  unrealize(form);
}

void Win32Backend::run(Form& mainForm) {
  show(mainForm);
  pumpUntil([&] { return mainForm.closed(); });
  unrealize(mainForm);
}

// The loop that takes WM_QUIT ends; the message is never left in the queue for another.
void Win32Backend::quit() {
  PostQuitMessage(0);
}

bool translateFormKeys(MSG& msg) {
  if (!msg.hwnd) return false;
  HWND root = GetAncestor(msg.hwnd, GA_ROOT);
  // Only messages to a window whose top-level ancestor is a FormWindow get the form's keys.
  auto* form = dynamic_cast<FormWindow*>(NativeControl::fromHwnd(root));
  if (!form) return false;
  if (HACCEL keys = form->accelerators(); keys && TranslateAcceleratorW(root, keys, &msg)) {
    return true;
  }
  return IsDialogMessageW(root, &msg) != FALSE;
}

bool Win32Backend::pumpUntil(const std::function<bool()>& done) {
  ++loopDepth_;
  MSG msg;
  // Once quitting_ is set, every later call returns false without reading a message.
  while (!quitting_ && !done()) {
    BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      quitting_ = true;
      // An enclosing loop must end as well.
      if (loopDepth_ > 1) PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    // GetMessageW returns -1 on failure; the loop ends without marking the program as quitting.
    if (got < 0) break;
    if (translateFormKeys(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  --loopDepth_;
  return !quitting_;
}

}  // namespace kestrel::ui::win32
