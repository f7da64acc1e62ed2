/*
 * Sets up and drives each end-to-end test: Valve's registry keys are cleared before and after
 * every test, the test's scratch folder can stand as the Steam installation, and the running
 * Kestrel is held in app_. A new launch replaces app_, and TearDown resets it before clearing the
 * keys again. The control helpers look controls up by name through app_, fail the test when one is
 * missing, and wait until the program has caught up before they return.
 */
#include "kestrel/e2e/tests/kestrel_fixture.h"

#include "kestrel/e2e/win32/driver/actions.h"
#include "kestrel/e2e/win32/driver/wait.h"
#include "kestrel/e2e/win32/driver/window_query.h"

namespace kestrel::e2e {

std::wstring steamStubExecutable() { return windowsPathOf(STEAM_STUB_EXE); }

std::string vdfPath(std::wstring folder) {
  folder.pop_back();
  std::string escaped;
  for (char c : utf8(folder)) {
    if (c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

void KestrelTest::SetUp() { clearValveKeys(); }

void KestrelTest::TearDown() {
  app_.reset();  // ends a Kestrel that is still running
  clearValveKeys();
}

void KestrelTest::registerSteam(const std::wstring& installPath) {
  Registry::writeString(HKEY_LOCAL_MACHINE, kSteamKey, L"InstallPath", installPath, View::Wow32);
}

void KestrelTest::registerScratchSteam() {
  std::wstring folder = steam_.path();
  // Cuts the last character off the scratch path, so the registered value has no trailing
  // backslash.
  registerSteam(folder.substr(0, folder.size() - 1));
}

void KestrelTest::addAccounts(std::initializer_list<std::wstring> accounts) {
  for (const auto& account : accounts) steam_.makeFolder(gameConfigFolder(account));
}

KestrelApp& KestrelTest::launch(const std::wstring& arguments) {
  app_ = std::make_unique<KestrelApp>(arguments);
  return *app_;
}

KestrelApp& KestrelTest::launch(const ExecutablePath& exe, const std::wstring& arguments) {
  app_ = std::make_unique<KestrelApp>(exe, arguments);
  return *app_;
}

HWND KestrelTest::launchToMainWindow(const std::wstring& arguments) {
  launch(arguments);
  HWND main = app_->waitForMainWindow();
  // Any dialog open right after the main window appears fails the test, but the window is still
  // returned.
  MessageDialog unexpected = app_->openDialog();
  EXPECT_FALSE(unexpected) << "dialog at start-up: " << show(unexpected.title) << ": "
                           << show(unexpected.text);
  return main;
}

HWND KestrelTest::control(const std::wstring& name) {
  // Without a launched app this gives null and fails the expectation instead of dereferencing
  // app_.
  HWND found = app_ ? app_->control(name) : nullptr;
  EXPECT_TRUE(found) << "no control named " << show(name);
  return found;
}

void KestrelTest::chooseAccount(int index) {
  HWND accounts = control(L"LoginSel");
  HWND pages = control(L"FormControl");
  // A failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_TRUE(accounts && pages);
  choose(accounts, index);
  ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(pages) != FALSE; }))
      << "the page control stayed disabled after choosing an account";
  // The tabs unlock partway through the choice: what it fills in after that (the account's
  // own labels and launch options) is there once the program takes messages again.
  ASSERT_TRUE(waitForIdle(GetAncestor(pages, GA_ROOT)))
      << "the program did not take messages after choosing an account";
}

void KestrelTest::buildPage(int index) {
  HWND pages = control(L"FormControl");
  ASSERT_TRUE(pages);
  // Qualified so that it calls the driver's free function rather than this member of the same
  // name.
  ASSERT_TRUE(e2e::buildPage(pages, index)) << "page " << index << " was not built";
}

void KestrelTest::openTab(int index, const std::wstring& controlOnPage) {
  HWND pages = control(L"FormControl");
  ASSERT_TRUE(pages);
  chooseTab(pages, index);
  // The selection index alone is not enough: the named control on the new page must also be
  // visible.
  ASSERT_TRUE(waitUntil([&] {
    HWND shown = app_->control(controlOnPage);
    return tabSelection(pages) == index && shown && IsWindowVisible(shown);
  })) << "tab " << index << " did not show " << show(controlOnPage);
}

void KestrelTest::expectDialog(const std::string& title, const std::string& text,
                               const std::wstring& button) {
  MessageDialog dialog = app_->waitForDialog();
  ASSERT_TRUE(dialog) << "no dialog: " << text;
  EXPECT_EQ(show(dialog.title), title);
  EXPECT_EQ(show(dialog.text), text);
  ASSERT_TRUE(answer(dialog, button)) << show(button) << " did not close " << text;
}

}  // namespace kestrel::e2e
