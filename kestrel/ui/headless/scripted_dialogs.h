#pragma once
// Dialogs for tests: answers questions from a script, in order, and records every dialog.
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "kestrel/ui/dialogs.h"

namespace kestrel::ui {

struct DialogRecord {
  enum class Type { Message, Plain, Error };
  Type type = Type::Message;
  MessageKind kind = MessageKind::Information;
  MessageButtons buttons = MessageButtons::Ok;
  std::string text;
  bool operator==(const DialogRecord&) const = default;
};

class ScriptedDialogs : public Dialogs {
 public:
  // Queues the answers to the next questions (Yes/No dialogs), in order.
  void answer(std::initializer_list<Answer> answers) {
    answers_.insert(answers_.end(), answers.begin(), answers.end());
  }

  Answer show(MessageKind kind, const std::string& text, MessageButtons buttons) override;
  void showPlain(const std::string& text) override;
  void showError(const std::string& text) override;

  const std::vector<DialogRecord>& shown() const { return shown_; }
  std::vector<std::string> texts() const;
  size_t unanswered() const { return answers_.size(); }
  void clear() {
    shown_.clear();
    answers_.clear();
  }

 private:
  std::deque<Answer> answers_;
  std::vector<DialogRecord> shown_;
};

// Shorthands for expected records.
inline DialogRecord message(MessageKind kind, MessageButtons buttons, std::string text) {
  return DialogRecord{DialogRecord::Type::Message, kind, buttons, std::move(text)};
}
inline DialogRecord errorBox(std::string text) {
  return DialogRecord{DialogRecord::Type::Error, MessageKind::Error, MessageButtons::Ok,
                      std::move(text)};
}

// Whether the user heard of a failure among these: a warning, an error, or the error box.
inline bool ToldOfAFailure(const std::vector<DialogRecord>& shown) {
  for (const DialogRecord& d : shown) {
    if (d.type == DialogRecord::Type::Error) return true;
    if (d.type == DialogRecord::Type::Message &&
        (d.kind == MessageKind::Warning || d.kind == MessageKind::Error))
      return true;
  }
  return false;
}

}  // namespace kestrel::ui
