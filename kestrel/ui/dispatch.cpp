/*
 * Sends every dispatched handler through RunShowingErrors, so its exceptions reach the error box.
 */
#include "kestrel/ui/dispatch.h"

#include "kestrel/ui/error_box.h"

namespace kestrel::ui {

void GuardedDispatcher::run(const std::function<void()>& handler) {
  RunShowingErrors(dialogs_, handler);
}

}  // namespace kestrel::ui
