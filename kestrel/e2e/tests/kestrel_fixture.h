#pragma once
// The common ground of the end-to-end tests: a clean registry before and after each test, a
// Steam folder of its own, and the real Kestrel started on them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kestrel/e2e/win32/driver/folder_fixture.h"
#include "kestrel/e2e/win32/driver/kestrel_app.h"
#include "kestrel/e2e/win32/driver/registry_fixture.h"
#include "kestrel/e2e/win32/driver/text.h"
#include "kestrel/e2e/win32/driver/window_query.h"

namespace kestrel::e2e {

// The stand-in Steam client built beside the tests.
std::wstring steamStubExecutable();

class KestrelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Steam's "InstallPath" in the 32-bit view of HKLM, as the Steam installer writes it
  // (without a trailing backslash).
  void registerSteam(const std::wstring& installPath);
  // The test's scratch folder registered as the Steam installation.
  void registerScratchSteam();
  // Account folders with their game config folder under the Steam folder.
  void addAccounts(std::initializer_list<std::wstring> accounts);

  // Starts Kestrel; the app is ended by its handle when the test ends.
  KestrelApp& launch(const std::wstring& arguments = {});
  // Starts another kestrel.exe (a copy of the program in a folder of the test's own).
  KestrelApp& launch(const ExecutablePath& exe, const std::wstring& arguments = {});
  // Starts Kestrel and waits for its main window, expecting no dialog on the way.
  HWND launchToMainWindow(const std::wstring& arguments = {});
  // The named control of the main window; fails the test when it is missing.
  HWND control(const std::wstring& name);
  // Picks the account at `index` of LoginSel and waits until the tabs are unlocked.
  void chooseAccount(int index);
  // Has the page at `index` built without showing it (readable while the tabs are locked).
  void buildPage(int index);
  // Picks a tab as a user does and waits until the named control of its page shows.
  void openTab(int index, const std::wstring& controlOnPage);
  // The next message dialog: expects its title and text, answers it with `button`.
  void expectDialog(const std::string& title, const std::string& text, const std::wstring& button);

  ScratchFolder steam_;
  std::unique_ptr<KestrelApp> app_;
};

// A folder as libraryfolders.vdf writes it: no trailing backslash, backslashes escaped.
std::string vdfPath(std::wstring folder);

// Readable failure output for the wide texts the driver reads.
inline std::string show(const std::wstring& text) { return utf8(text); }

}  // namespace kestrel::e2e
