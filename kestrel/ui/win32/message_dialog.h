#pragma once
// One modal message box, run to its answer.
#include <windows.h>

#include <string>

#include "kestrel/ui/dialogs.h"

namespace kestrel::ui::win32 {

struct MessageBoxContent {
  std::string title;
  std::string text;
  LPCWSTR icon = nullptr;  // a system icon (IDI_WARNING, ...), or none
  MessageButtons buttons = MessageButtons::Ok;
  UINT sound = 0xFFFFFFFF;  // MessageBeep's type; the default leaves the box silent
};

// Owned by the active window of this thread (which it disables meanwhile), or by none while
// no window of the program is shown. Closing the box answers No, or OK for a single button.
Answer runMessageBox(const MessageBoxContent& content);

}  // namespace kestrel::ui::win32
