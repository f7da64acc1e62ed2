/*
 * Reads a message dialog's texts by child names, and answers it by clicking a button and polling
 * until the window is destroyed or hidden.
 */
#include "kestrel/e2e/win32/driver/message_dialog.h"

#include "kestrel/e2e/win32/driver/actions.h"
#include "kestrel/e2e/win32/driver/wait.h"
#include "kestrel/e2e/win32/driver/window_query.h"

namespace kestrel::e2e {

MessageDialog readMessageDialog(HWND window) {
  MessageDialog dialog;
  dialog.window = window;
  dialog.title = textOf(window);
  if (HWND message = childByName(window, L"Message")) dialog.text = textOf(message);
  // Only buttons that exist are captured, in the fixed order OK, Yes, No.
  for (const wchar_t* name : {L"OK", L"Yes", L"No"})
    if (HWND button = childByName(window, name)) dialog.buttons.push_back(textOf(button));
  return dialog;
}

bool answer(const MessageDialog& dialog, const std::wstring& button) {
  HWND target = childByName(dialog.window, button);
  if (!target) return false;
  click(target);
  return waitUntil([&] { return !IsWindow(dialog.window) || !IsWindowVisible(dialog.window); });
}

}  // namespace kestrel::e2e
