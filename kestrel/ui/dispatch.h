#pragma once
#include "kestrel/ui/control.h"
#include "kestrel/ui/dialogs.h"

namespace kestrel::ui {

// The one place every handler runs: an exception that leaves a handler ends it and is shown
// in the standard error box with its text.
class GuardedDispatcher : public Dispatcher {
 public:
  explicit GuardedDispatcher(Dialogs& dialogs) : dialogs_(dialogs) {}
  void run(const std::function<void()>& handler) override;

 private:
  Dialogs& dialogs_;
};

}  // namespace kestrel::ui
