#include "kestrel/ui/dispatch.h"

#include <exception>

namespace kestrel::ui {

void GuardedDispatcher::run(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    dialogs_.showError(e.what());
  } catch (...) {
    dialogs_.showError("Unknown error");
  }
}

}  // namespace kestrel::ui
