/*
 * Starts kestrel.exe through Program and finds its windows by control name within that process
 * only, since every lookup passes program_.id(). The wait methods poll with waitUntil and return
 * null or an empty dialog when time runs out.
 */
#include "kestrel/e2e/win32/driver/kestrel_app.h"

#include <cstdlib>

#include "kestrel/e2e/win32/driver/actions.h"
#include "kestrel/e2e/win32/driver/text.h"
#include "kestrel/e2e/win32/driver/window_query.h"

namespace kestrel::e2e {

std::wstring kestrelExecutable() {
  // An unset or empty KESTREL_EXE falls back to the path the build defined, or else to a bare name
  // that CreateProcessW completes from the current folder.
  if (const wchar_t* fromEnvironment = _wgetenv(L"KESTREL_EXE"); fromEnvironment && *fromEnvironment)
    return fromEnvironment;
#ifdef KESTREL_E2E_EXE
  return windowsPathOf(KESTREL_E2E_EXE);
#else
  return L"kestrel.exe";
#endif
}

KestrelApp::KestrelApp(const std::wstring& arguments, const std::wstring& workingFolder)
    : program_(kestrelExecutable(), arguments, workingFolder) {}

KestrelApp::KestrelApp(const ExecutablePath& exe, const std::wstring& arguments)
    : program_(exe.path, arguments) {}

HWND KestrelApp::mainWindowNow() const { return topLevelByName(program_.id(), L"MWindow"); }

bool KestrelApp::mainWindowVisible() const {
  HWND main = mainWindowNow();
  return main && IsWindowVisible(main);
}

HWND KestrelApp::waitForMainWindow(DWORD timeoutMs) {
  HWND main = nullptr;
  waitUntil([&] { return (main = mainWindowNow()) && IsWindowVisible(main); }, timeoutMs);
  // The result of waitUntil is not used; the window is checked again, so a window that disappeared
  // at the deadline also yields null.
  return main && IsWindowVisible(main) ? main : nullptr;
}

HWND KestrelApp::control(const std::wstring& name) {
  HWND main = mainWindowNow();
  return main ? childByName(main, name) : nullptr;
}

HWND KestrelApp::waitForWindow(const std::wstring& name, DWORD timeoutMs) {
  HWND found = nullptr;
  waitUntil(
      [&] {
        for (HWND window : visibleTopLevelWindows(program_.id()))
          if (nameOf(window) == name) return (found = window) != nullptr;
        return false;
      },
      timeoutMs);
  return found;
}

MessageDialog KestrelApp::waitForDialog(DWORD timeoutMs) {
  HWND window = waitForWindow(L"MessageDialog", timeoutMs);
  return window ? readMessageDialog(window) : MessageDialog{};
}

MessageDialog KestrelApp::openDialog() const {
  for (HWND window : visibleTopLevelWindows(program_.id()))
    if (nameOf(window) == L"MessageDialog") return readMessageDialog(window);
  return {};
}

bool KestrelApp::closeConfirmed() {
  HWND main = mainWindowNow();
  if (!main) return false;
  clickTitleBarClose(main);
  MessageDialog question = waitForDialog();
  // A missing dialog, or a Yes that does not close it, returns false here before any wait for the
  // exit.
  if (!question || !answer(question, L"Yes")) return false;
  return program_.waitForExit(kDefaultTimeoutMs).has_value();
}

}  // namespace kestrel::e2e
