#pragma once
// The real kestrel.exe, started by a test with a command line and driven by control names.
#include <windows.h>

#include <memory>
#include <string>

#include "kestrel/e2e/win32/driver/message_dialog.h"
#include "kestrel/e2e/win32/driver/program.h"
#include "kestrel/e2e/win32/driver/wait.h"

namespace kestrel::e2e {

// Where the test finds kestrel.exe: the environment variable KESTREL_EXE, or the path the
// build gave it.
std::wstring kestrelExecutable();

// A kestrel.exe other than the build's (a copy in a test's own folder).
struct ExecutablePath {
  std::wstring path;
};

class KestrelApp {
 public:
  explicit KestrelApp(const std::wstring& arguments = {}, const std::wstring& workingFolder = {});
  KestrelApp(const ExecutablePath& exe, const std::wstring& arguments);

  Program& process() { return program_; }

  // The main window "MWindow" once it is visible; null when it does not show in time.
  HWND waitForMainWindow(DWORD timeoutMs = kDefaultTimeoutMs);
  // The main window if it exists now (visible or not), else null.
  HWND mainWindowNow() const;
  bool mainWindowVisible() const;
  // A control of the main window by name; fails the lookup (null) if the window is not there.
  HWND control(const std::wstring& name);

  // The next visible top-level window of this name ("MessageDialog", "frmAbout"); null if
  // none shows in time.
  HWND waitForWindow(const std::wstring& name, DWORD timeoutMs = kDefaultTimeoutMs);
  // The next message dialog, read; empty (false) if none shows in time.
  MessageDialog waitForDialog(DWORD timeoutMs = kDefaultTimeoutMs);
  // The message dialog open now, if any.
  MessageDialog openDialog() const;

  // Closes through the title-bar button, answers Yes and waits for the process to end.
  bool closeConfirmed();

 private:
  Program program_;
};

}  // namespace kestrel::e2e
