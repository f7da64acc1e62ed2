/*
 * Shows the message boxes. Each message kind is mapped to a system icon and to the MessageBox flag
 * of the same kind, and these go with the title, text and buttons to runMessageBox. The plain box
 * and the error box take the application title instead of a per-kind title, and the plain box has
 * no icon.
 */
#include "kestrel/ui/win32/win32_dialogs.h"

#include "kestrel/ui/win32/message_dialog.h"

namespace kestrel::ui::win32 {
namespace {
// The application title that titles the plain box and the error box.
constexpr char kApplicationTitle[] = "Kestrel";

LPCWSTR iconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return IDI_WARNING;
    case MessageKind::Error: return IDI_ERROR;
    case MessageKind::Information: return IDI_INFORMATION;
    case MessageKind::Confirmation: return IDI_QUESTION;
  }
  // Reached only for a value outside the four kinds; the box then has no icon and plain sound.
  return nullptr;
}

UINT soundOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return MB_ICONWARNING;
    case MessageKind::Error: return MB_ICONERROR;
    case MessageKind::Information: return MB_ICONINFORMATION;
    case MessageKind::Confirmation: return MB_ICONQUESTION;
  }
  return MB_OK;
}
}  // namespace

Answer Win32Dialogs::show(MessageKind kind, const std::string& text, MessageButtons buttons) {
  return runMessageBox({titleOf(kind), text, iconOf(kind), buttons, soundOf(kind)});
}

void Win32Dialogs::showPlain(const std::string& text) {
  runMessageBox({kApplicationTitle, text, nullptr, MessageButtons::Ok, MB_OK});
}

void Win32Dialogs::showError(const std::string& text) {
  runMessageBox({kApplicationTitle, text, IDI_ERROR, MessageButtons::Ok, MB_ICONERROR});
}

}  // namespace kestrel::ui::win32
