// The program entry: the real platform and widgets, the main window's start-up sequence while
// it is still hidden, then the message loop until the main window has closed.
#include <windows.h>

#include "kestrel/platform/win32/win32_platform.h"
#include "kestrel/shell/main_window.h"
#include "kestrel/ui/dispatch.h"
#include "kestrel/ui/error_box.h"
#include "kestrel/ui/win32/win32_backend.h"
#include "kestrel/ui/win32/win32_dialogs.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  using namespace kestrel;
  // The application title "Kestrel" titles the plain box and the error box (the dialogs know
  // it); each window shows its own caption on the taskbar, as there is no hidden
  // application window here.
  platform::Win32Platform platform;
  ui::win32::Win32Backend backend;
  ui::win32::Win32Dialogs dialogs;
  ui::GuardedDispatcher dispatcher(dialogs);
  const bool ran = ui::RunShowingErrors(dialogs, [&] {
    shell::TMWindow window(platform.view(), dialogs, backend);
    window.form().setDispatcher(&dispatcher);
    backend.realize(window.form(), nullptr);
    platform.shell.setOwner(ui::win32::Win32Backend::windowOf(window.form()));  // web links
    window.FormCreate();  // questions and messages come before the window is first shown
    backend.run(window.form());
  });
  return ran ? 0 : 1;
}
