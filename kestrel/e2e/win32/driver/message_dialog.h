#pragma once
// A message dialog of the program under test: a visible top-level window of its process
// other than the main window, named "MessageDialog", with the static "Message" and the
// buttons "OK", "Yes", "No".
#include <windows.h>

#include <string>
#include <vector>

namespace kestrel::e2e {

struct MessageDialog {
  HWND window = nullptr;
  std::wstring title;
  std::wstring text;
  std::vector<std::wstring> buttons;  // the captions of "OK", "Yes", "No" that exist, in that order

  explicit operator bool() const { return window != nullptr; }
};

// Reads the dialog's title, text and button captions.
MessageDialog readMessageDialog(HWND window);
// Clicks the button of that name ("OK", "Yes", "No") and waits until the dialog is gone;
// false when there is no such button or the dialog stays.
bool answer(const MessageDialog& dialog, const std::wstring& button);

}  // namespace kestrel::e2e
