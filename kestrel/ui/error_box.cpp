#include "kestrel/ui/error_box.h"

#include <exception>

#include "kestrel/ui/messages.h"

namespace kestrel::ui {

void ShowCaughtError(Dialogs& dialogs) noexcept {
  try {
    try {
      throw;
    } catch (const std::exception& e) {
      dialogs.showError(e.what());
    } catch (...) {
      dialogs.showError(messages::kUnknownError);
    }
  } catch (...) {
    // The box itself failed (no memory for it, no window to show it on): there is nothing
    // left to tell the user with, and the program must go on.
  }
}

bool RunShowingErrors(Dialogs& dialogs, const std::function<void()>& work) noexcept {
  try {
    work();
    return true;
  } catch (...) {
    ShowCaughtError(dialogs);
    return false;
  }
}

}  // namespace kestrel::ui
