/*
 * Gives each message kind the title its dialog carries; a value outside the four cases falls
 * through to an empty title.
 */
#include "kestrel/ui/dialogs.h"

namespace kestrel::ui {

const char* titleOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return "Warning";
    case MessageKind::Error: return "Error";
    case MessageKind::Information: return "Information";
    case MessageKind::Confirmation: return "Confirm";
  }
  return "";
}

}  // namespace kestrel::ui
