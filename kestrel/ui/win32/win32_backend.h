#pragma once
// The toolkit on real windows. The program creates one backend, one Win32Dialogs and one
// GuardedDispatcher over those dialogs, gives each form the dispatcher, realizes the main
// form and runs it:
//
//   Win32Backend backend;
//   Win32Dialogs dialogs;
//   GuardedDispatcher dispatcher(dialogs);
//   mainForm.setDispatcher(&dispatcher);
//   backend.realize(mainForm, nullptr);
//   backend.run(mainForm);
#include <windows.h>

#include <functional>
#include <map>
#include <memory>

#include "kestrel/ui/backend.h"

namespace kestrel::ui::win32 {

class FormWindow;

class Win32Backend : public Backend {
 public:
  Win32Backend();
  ~Win32Backend() override;
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;

  void realize(Form& form, Form* owner) override;
  void show(Form& form) override;
  void showModal(Form& form) override;
  // Shows the main form and runs the message loop until it has closed or quit() was called;
  // its windows are gone afterwards.
  void run(Form& mainForm) override;
  void quit() override;

  // Destroys a realized form's windows; the model stays as it is. A form must not be
  // destroyed while realized.
  void unrealize(Form& form);
  bool realized(const Form& form) const { return forms_.count(const_cast<Form*>(&form)) > 0; }

  // Runs the message loop until `done` holds; false when the program was told to end.
  bool pumpUntil(const std::function<bool()>& done);

  // The native window of a realized control, or null.
  static HWND windowOf(const Control& control);

 private:
  std::map<Form*, std::unique_ptr<FormWindow>> forms_;
  bool quitting_ = false;
  int loopDepth_ = 0;
};

// Registers the common control classes (once is enough; more is harmless).
void initCommonControls();

// Keyboard handling a form's window gets in any message loop: its menu's accelerators and
// moving between controls with Tab. True when the message was used up.
bool translateFormKeys(MSG& msg);

}  // namespace kestrel::ui::win32
