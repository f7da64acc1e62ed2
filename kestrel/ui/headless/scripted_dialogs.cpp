/*
 * Implements the test dialogs. Every call first appends a record to shown_, so even a question
 * that then throws is recorded. OK-only boxes answer Ok at once, and Yes/No questions take the
 * queued answers from the front, in the order answer() queued them.
 */
#include "kestrel/ui/headless/scripted_dialogs.h"

namespace kestrel::ui {

Answer ScriptedDialogs::show(MessageKind kind, const std::string& text, MessageButtons buttons) {
  shown_.push_back(DialogRecord{DialogRecord::Type::Message, kind, buttons, text});
  // A single-button box needs no scripted answer and leaves the queue untouched.
  if (buttons == MessageButtons::Ok) return Answer::Ok;
  if (answers_.empty()) {
    // A question the test did not expect: fail loudly rather than guess an answer.
    throw std::logic_error("unexpected question: " + text);
  }
  Answer a = answers_.front();
  answers_.pop_front();
  return a;
}

void ScriptedDialogs::showPlain(const std::string& text) {
  shown_.push_back(DialogRecord{DialogRecord::Type::Plain, MessageKind::Information,
                                MessageButtons::Ok, text});
}

void ScriptedDialogs::showError(const std::string& text) {
  shown_.push_back(errorBox(text));
}

// Text only, in the order shown, so a test can compare messages without their kinds.
std::vector<std::string> ScriptedDialogs::texts() const {
  std::vector<std::string> out;
  for (auto& r : shown_) out.push_back(r.text);
  return out;
}

}  // namespace kestrel::ui
