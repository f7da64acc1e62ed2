#pragma once
// The application's standard error box for a failure that nothing else caught: the one place
// where an exception becomes the box and its text.
#include <functional>

#include "kestrel/ui/dialogs.h"

namespace kestrel::ui {

// Shows the exception being handled; call it only inside a catch block. A standard exception
// shows its text, anything else messages::kUnknownError.
void ShowCaughtError(Dialogs& dialogs) noexcept;

// Runs `work`; an exception that leaves it ends it there and is shown. True when it ran to
// its end.
bool RunShowingErrors(Dialogs& dialogs, const std::function<void()>& work) noexcept;

}  // namespace kestrel::ui
