#pragma once
// A backend without windows: forms are state only. Tests see modal forms through a hook.
#include <functional>

#include "kestrel/ui/backend.h"

namespace kestrel::ui {

class HeadlessBackend : public Backend {
 public:
  void realize(Form&, Form*) override {}
  void show(Form& form) override { form.setVisible(true); }
  // Runs the hook (the test plays the user) while the form is "shown".
  void showModal(Form& form) override {
    ++modalCount;
    form.setVisible(true);
    if (onModal) onModal(form);
  }
  void run(Form&) override {}
  void quit() override { quitRequested = true; }

  std::function<void(Form&)> onModal;
  int modalCount = 0;
  bool quitRequested = false;
};

}  // namespace kestrel::ui
