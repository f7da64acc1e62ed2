#pragma once
// The message dialogs on real windows: a modal box of our own, so the titles and the button
// captions are the English ones whatever the system's language. Each part of the box carries
// a name for automation: the box "MessageDialog", its text "Message", its icon "Icon", its
// buttons "OK", "Yes" and "No".
#include "kestrel/ui/dialogs.h"

namespace kestrel::ui::win32 {

class Win32Dialogs : public Dialogs {
 public:
  Answer show(MessageKind kind, const std::string& text, MessageButtons buttons) override;
  void showPlain(const std::string& text) override;
  void showError(const std::string& text) override;
};

}  // namespace kestrel::ui::win32
