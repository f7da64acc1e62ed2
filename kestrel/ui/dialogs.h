#pragma once
// Modal message dialogs. The kind sets the icon and the title ("Warning", "Error",
// "Information", "Confirm"); buttons are captioned in English whatever the system language.
#include <string>

namespace kestrel::ui {

enum class MessageKind { Warning, Error, Information, Confirmation };
enum class MessageButtons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

const char* titleOf(MessageKind kind);

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Closing the dialog without a button counts as No (or OK for a single button).
  virtual Answer show(MessageKind kind, const std::string& text, MessageButtons buttons) = 0;
  // A plain box without icon, titled with the application title.
  virtual void showPlain(const std::string& text) = 0;
  // The standard error box for a failure that a handler did not catch.
  virtual void showError(const std::string& text) = 0;
};

// A question with Yes and No; true only on Yes.
inline bool ask(Dialogs& dialogs, MessageKind kind, const std::string& text) {
  return dialogs.show(kind, text, MessageButtons::YesNo) == Answer::Yes;
}
// A report with OK.
inline void tell(Dialogs& dialogs, MessageKind kind, const std::string& text) {
  dialogs.show(kind, text, MessageButtons::Ok);
}

}  // namespace kestrel::ui
