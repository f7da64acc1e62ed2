#pragma once
// What a form needs of the windowing system beyond its controls' state.
#include "kestrel/ui/form.h"

namespace kestrel::ui {

class Backend {
 public:
  virtual ~Backend() = default;
  // Creates the native windows of a form and its controls (hidden), owned by `owner`.
  virtual void realize(Form& form, Form* owner) = 0;
  virtual void show(Form& form) = 0;
  // Shows a realized form modally and returns when it has closed; its native windows are
  // gone afterwards.
  virtual void showModal(Form& form) = 0;
  // Runs the message loop until the main form has closed or quit() was called.
  virtual void run(Form& mainForm) = 0;
  // Tells the application to end: the loop ends without any close question.
  virtual void quit() = 0;
};

}  // namespace kestrel::ui
