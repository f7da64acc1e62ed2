// The start-up sequence as a user meets it: the running Steam offered for termination, the
// command-line switches, the account list and the Steam path check.
#include <algorithm>

#include "kestrel/e2e/win32/driver/actions.h"
#include "kestrel/e2e/tests/kestrel_fixture.h"

namespace kestrel::e2e {
namespace {

using Texts = std::vector<std::string>;

// Converts each text to UTF-8 so lists read from the program compare with the narrow literals of
// the cases and print readably on a mismatch.
Texts shown(const std::vector<std::wstring>& texts) {
  Texts out;
  for (const auto& text : texts) out.push_back(utf8(text));
  return out;
}

// registerSteam is given folders without their trailing backslash; one backslash at most is
// removed, e.g. "C:\s\" becomes "C:\s", and an empty path is returned unchanged.
std::wstring withoutTrailingBackslash(std::wstring path) {
  if (!path.empty() && path.back() == L'\\') path.pop_back();
  return path;
}

// --- The process guard -------------------------------------------------------------------

struct GuardCase {
  // The button pressed on the guard question, and whether the stub must then have exited.
  const wchar_t* answer;
  bool steamEnds;
};

class ProcessGuardTest : public KestrelTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(ProcessGuardTest, RunningSteamIsOfferedBeforeTheMainWindowShows) {
  registerSteam(withoutTrailingBackslash(steam_.path()));
  // The stub runs before launch, so the start-up guard finds it.
  Program steam(steamStubExecutable(), L"");
  launch();

  MessageDialog question = app_->waitForDialog();
  ASSERT_TRUE(question) << "no question about the running Steam";
  EXPECT_EQ(show(question.title), "Confirm");
  EXPECT_EQ(show(question.text),
            "Внимание! В памяти обнаружен активный процесс Steam.exe! Настоятельно рекомендуется "
            "завершить его работу во избежании серьёзных ошибок. Завершить работу этого процесса "
            "сейчас?");
  EXPECT_EQ(shown(question.buttons), (Texts{"Yes", "No"}));
  EXPECT_FALSE(app_->mainWindowVisible()) << "the question must come before the main window";
  ASSERT_TRUE(answer(question, GetParam().answer));

  // Only after Yes does a report follow; after No the next window is the main one.
  if (GetParam().steamEnds) {
    EXPECT_TRUE(steam.waitForExit(kDefaultTimeoutMs).has_value()) << "Steam.exe still runs";
    MessageDialog report = app_->waitForDialog();
    ASSERT_TRUE(report) << "no report of the ended process";
    EXPECT_EQ(show(report.title), "Information");
    EXPECT_EQ(show(report.text), "Процесс Steam был успешно завершён!");
    EXPECT_EQ(shown(report.buttons), (Texts{"OK"}));
    EXPECT_FALSE(app_->mainWindowVisible());
    ASSERT_TRUE(answer(report, L"OK"));
  }

  ASSERT_TRUE(app_->waitForMainWindow());
  EXPECT_FALSE(app_->openDialog()) << "a further dialog after the guard";
  // After No the stub must still run, after Yes it must have exited.
  EXPECT_EQ(steam.running(), !GetParam().steamEnds);
}

INSTANTIATE_TEST_SUITE_P(Answers, ProcessGuardTest,
                         ::testing::Values(GuardCase{L"Yes", true}, GuardCase{L"No", false}),
                         [](const auto& info) { return utf8(info.param.answer); });

// Every running Steam.exe is offered in turn; one Yes is enough for the success report.
TEST_F(KestrelTest, EachRunningSteamIsOfferedAndOnlyTheConfirmedOneEnds) {
  registerSteam(withoutTrailingBackslash(steam_.path()));
  // Two stubs give two questions. Yes to the first and No to the second must still bring exactly
  // one report and leave one process running.
  Program first(steamStubExecutable(), L"");
  Program second(steamStubExecutable(), L"");
  launch();

  MessageDialog question = app_->waitForDialog();
  ASSERT_TRUE(question);
  ASSERT_TRUE(answer(question, L"Yes"));
  MessageDialog again = app_->waitForDialog();
  ASSERT_TRUE(again) << "the second Steam.exe was not offered";
  EXPECT_EQ(show(again.title), "Confirm");
  ASSERT_TRUE(answer(again, L"No"));

  MessageDialog report = app_->waitForDialog();
  ASSERT_TRUE(report);
  EXPECT_EQ(show(report.text), "Процесс Steam был успешно завершён!");
  ASSERT_TRUE(answer(report, L"OK"));
  ASSERT_TRUE(app_->waitForMainWindow());
  auto stillRunning = [&] { return int(first.running()) + int(second.running()); };
  // The result of waitUntil is ignored; if both still run after the timeout, the check below
  // reports 2.
  waitUntil([&] { return stillRunning() <= 1; });  // an ended process goes away asynchronously
  EXPECT_EQ(stillRunning(), 1) << "exactly one Steam.exe must end";
}

// --- Command-line switches ---------------------------------------------------------------

struct CommandLineCase {
  const char* name;
  const wchar_t* arguments;  // {steam} stands for the test's Steam folder
  // Compared in order with the selector's items; empty when nothing may be offered.
  Texts accounts;            // the selector's items, in order
  const wchar_t* steamPath;  // the text of PS_RSteamPath; {steam} as above, {registry} for
                             // the registry's folder
};

class CommandLineTest : public KestrelTest, public ::testing::WithParamInterface<CommandLineCase> {
 protected:
  std::wstring expand(std::wstring text, const std::wstring& registryFolder) {
    for (auto [token, value] : {std::pair<std::wstring, std::wstring>{L"{steam}", steam_.path()},
                                {L"{registry}", registryFolder}})
      for (size_t at; (at = text.find(token)) != std::wstring::npos;) text.replace(at, token.size(), value);
    return text;
  }
};

TEST_P(CommandLineTest, SwitchesChooseTheSteamFolderAndTheAccounts) {
  // The registry names another installation with an account of its own, so a result from
  // the registry cannot pass for one from the command line.
  ScratchFolder registered(L"Registered");
  // The registered installation holds only fromregistry, while alice lives in the test's own Steam
  // folder, so each case's list shows which folder was read.
  registered.makeFolder(gameConfigFolder(L"fromregistry"));
  registerSteam(withoutTrailingBackslash(registered.path()));
  addAccounts({L"alice"});

  HWND main = launchToMainWindow(expand(GetParam().arguments, registered.path()));
  ASSERT_TRUE(main);
  HWND accounts = control(L"LoginSel");
  EXPECT_EQ(shown(comboItems(accounts)), GetParam().accounts);
  // -1 is the combo box's value for no selection.
  EXPECT_EQ(comboSelection(accounts), -1) << "no account may be selected at start";
  buildPage(2);
  EXPECT_EQ(show(textOf(control(L"PS_RSteamPath"))),
            show(expand(GetParam().steamPath, registered.path())));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"PathAndLogin", L"-path {steam} -login bob", {"bob"}, L"{steam}"},
        CommandLineCase{"PathOnly", L"-path {steam}", {"alice"}, L"{steam}"},
        CommandLineCase{"NoSwitches", L"", {"fromregistry"}, L"{registry}"},
        CommandLineCase{"LoginWithoutValue", L"-login", {}, L"{registry}"},
        // Present in any case and with '/', but a value only after an exact "-path": the
        // Steam folder is empty and the listing finds nothing under the working folder.
        CommandLineCase{"PathSwitchWithoutValue", L"/PATH {steam}", {}, L""},
        CommandLineCase{"LoginInOtherCase", L"-Login bob", {}, L"{registry}"},
        CommandLineCase{"QuotedPathWithBlank", L"-login \"carol smith\" -path \"{steam}\"",
                        {"carol smith"}, L"{steam}"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The account list --------------------------------------------------------------------

TEST_F(KestrelTest, AccountListKeepsPlainFoldersExceptTheReservedNames) {
  registerSteam(withoutTrailingBackslash(steam_.path()));
  addAccounts({L"alice", L"Common"});
  // Reserved folders, the hidden bob, the system dave and the plain file x.gcf must all be left
  // out; only alice and Common are offered.
  for (const wchar_t* reserved : {L"media", L"SourceMods"}) steam_.makeFolder(L"steamapps\\" + std::wstring(reserved));
  steam_.makeFolder(L"steamapps\\bob", FILE_ATTRIBUTE_HIDDEN);
  steam_.makeFolder(L"steamapps\\dave", FILE_ATTRIBUTE_SYSTEM);
  steam_.makeFile(L"steamapps\\x.gcf", "blob");
  // If the file system drops or adds attributes the test's premise fails, so it stops rather than
  // passing by accident.
  for (auto [folder, attribute] : {std::pair{L"bob", FILE_ATTRIBUTE_HIDDEN}, std::pair{L"dave", FILE_ATTRIBUTE_SYSTEM}})
    ASSERT_EQ(GetFileAttributesW((steam_.path() + L"steamapps\\" + folder).c_str()),
              FILE_ATTRIBUTE_DIRECTORY | attribute)
        << "the file system does not keep the attributes of " << utf8(folder);

  // Expected: the kept names in the order the folder listing yields them.
  Texts expected;
  // The expected list follows the listing order, not a sorted one, because the selector shows the
  // names in the order it reads them.
  for (const auto& name : steam_.listing(L"steamapps\\"))
    if (name == L"alice" || name == L"Common") expected.push_back(utf8(name));

  ASSERT_TRUE(launchToMainWindow());
  EXPECT_EQ(shown(comboItems(control(L"LoginSel"))), expected);
}

// --- The Steam path check ----------------------------------------------------------------

constexpr COLORREF kRed = RGB(255, 0, 0);
// The green of a passed check; the failed check shows kRed.
constexpr COLORREF kGreen = RGB(0, 128, 0);
const char kPathWarning[] =
    "Внимание! В пути к Steam обнаружены недопустимые символы: русские, немецкие и т.д. буквы, "
    "либо символы Юникода. Steam и TF2 будут работать с ошибками. Переустановите Steam в папку, "
    "путь до которой будет содержать только латинские буквы.";

TEST_F(KestrelTest, SteamPathWithCyrillicLettersIsReportedInRed) {
  // No Steam is registered; the Cyrillic folder reaches Kestrel only through -path, quoted.
  ScratchFolder cyrillic(L"Стим");
  cyrillic.makeFolder(gameConfigFolder(L"alice"));
  launch(L"-path \"" + cyrillic.path() + L"\"");

  MessageDialog warning = app_->waitForDialog();
  ASSERT_TRUE(warning) << "no warning about the Steam path";
  EXPECT_EQ(show(warning.title), "Warning");
  EXPECT_EQ(show(warning.text), kPathWarning);
  EXPECT_EQ(shown(warning.buttons), (Texts{"OK"}));
  EXPECT_FALSE(app_->mainWindowVisible()) << "the warning must come before the main window";
  ASSERT_TRUE(answer(warning, L"OK"));
  ASSERT_TRUE(app_->waitForMainWindow());

  // The folder itself is read all the same: its account is offered.
  EXPECT_EQ(shown(comboItems(control(L"LoginSel"))), (Texts{"alice"}));
  buildPage(2);
  // The path field stays empty although the folder's account is listed.
  EXPECT_EQ(show(textOf(control(L"PS_RSteamPath"))), "");
  HWND detector = control(L"PS_PathDetector");
  HWND message = control(L"PS_WarningMsg");
  EXPECT_EQ(show(textOf(detector)), "Обнаружены запрещённые символы!");
  EXPECT_EQ(show(textOf(message)), kPathWarning);
  EXPECT_EQ(colorProperty(detector, L"TextColor"), kRed);
  EXPECT_EQ(colorProperty(message, L"TextColor"), kRed);
}

TEST_F(KestrelTest, SteamPathOfLettersOnlyPassesTheCheck) {
  registerSteam(withoutTrailingBackslash(steam_.path()));
  ASSERT_TRUE(launchToMainWindow());

  buildPage(2);
  EXPECT_EQ(show(textOf(control(L"PS_RSteamPath"))), show(steam_.path()));
  HWND detector = control(L"PS_PathDetector");
  HWND message = control(L"PS_WarningMsg");
  EXPECT_EQ(show(textOf(detector)), "Не обнаружено non-ASCII символов.");
  EXPECT_EQ(colorProperty(detector, L"TextColor"), kGreen);
  EXPECT_EQ(show(textOf(message)),
            "Steam установлен верно: логин и путь к каталогу (папке) Steam не содержат запрещённых "
            "символов: букв национальных алфавитов (русских, немецких, французских и т.д.) и "
            "символов Юникода.");
  // The message colour is only required not to be red; its exact colour is not checked.
  EXPECT_NE(colorProperty(message, L"TextColor"), kRed);
}

TEST_F(KestrelTest, SteamPathWithBracketsDigitsAndDotsPassesTheCheck) {
  ScratchFolder x86(L"Program Files (x86) v1.0_a-b");
  x86.makeFolder(gameConfigFolder(L"alice"));
  // Brackets, blanks, digits, a dot, an underscore and a hyphen must all pass without the warning
  // that would come before the main window.
  HWND main = launchToMainWindow(L"-path \"" + x86.path() + L"\"");
  ASSERT_TRUE(main) << "the main window did not come up without a question";

  buildPage(2);
  EXPECT_EQ(show(textOf(control(L"PS_RSteamPath"))), show(x86.path()));
  HWND detector = control(L"PS_PathDetector");
  EXPECT_EQ(show(textOf(detector)), "Не обнаружено non-ASCII символов.");
  EXPECT_EQ(colorProperty(detector, L"TextColor"), kGreen);
  EXPECT_NE(colorProperty(control(L"PS_WarningMsg"), L"TextColor"), kRed);
}

}  // namespace
}  // namespace kestrel::e2e
