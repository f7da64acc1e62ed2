/*
 * Drives the main window through start-up, account choice, tab changes and closing, on ShellTest's
 * in-memory platform, and checks the dialogs, control texts and colours and platform calls that
 * result. A test either calls FormCreate on the fixture's window or builds a fresh TMWindow after
 * changing the command line or registry. Scripted answers are queued with dialogs.answer before
 * the action that asks. dialogs.shown() records every dialog in order, so each expected Records
 * list also fixes the order of the questions.
 */
#include <gtest/gtest.h>

#include "kestrel/shell/tests/shell_fixture.h"
#include "kestrel/ui/value_grid.h"

namespace kestrel::shell {
namespace {

using platform::RegistryRoot;
using platform::RegistryValueType;
using ui::Answer;
using ui::MessageButtons;
using ui::MessageKind;

const ui::DialogRecord kGuardQuestion =
    ui::message(MessageKind::Confirmation, MessageButtons::YesNo,
                "Внимание! В памяти обнаружен активный процесс Steam.exe! Настоятельно рекомендуется завершить его работу во избежании серьёзных ошибок. Завершить работу этого процесса сейчас?");
const ui::DialogRecord kSteamEnded =
    ui::message(MessageKind::Information, MessageButtons::Ok, "Процесс Steam был успешно завершён!");
// Shared by the warning dialog and the PS_WarningMsg label, which must carry the identical text
// when the path check fails.
constexpr const char* kPathFailedWarning =
    "Внимание! В пути к Steam обнаружены недопустимые символы: русские, немецкие и т.д. буквы, либо символы Юникода. Steam и TF2 будут работать с ошибками. Переустановите Steam в папку, путь до которой будет содержать только латинские буквы.";
const ui::DialogRecord kPathWarning =
    ui::message(MessageKind::Warning, MessageButtons::Ok, kPathFailedWarning);
const ui::DialogRecord kCloseQuestion =
    ui::message(MessageKind::Confirmation, MessageButtons::YesNo,
                "Закрыть Kestrel? Все несохранённые изменения будут потеряны!");

using Records = std::vector<ui::DialogRecord>;
using Names = std::vector<std::string>;

// Fixture for start-up tests: the helpers look up controls by their form names, and a wrong name
// or kind throws, which fails the test.
class StartUp : public testing_support::ShellTest {
 protected:
  ui::ComboBox& loginSel() { return control<ui::ComboBox>("LoginSel"); }
  ui::PageControl& pages() { return control<ui::PageControl>("FormControl"); }
  ui::Label& label(const std::string& name) { return control<ui::Label>(name); }
};

// With the fixture's defaults (InstallPath C:\Steam, with folders alice and bob), start-up shows
// no dialog and the folder gains a trailing backslash. Nothing is selected, so the pages stay
// disabled.
TEST_F(StartUp, FindsSteamAndItsAccountsQuietlyAndLeavesTheTabsLocked) {
  window.FormCreate();
  EXPECT_EQ(dialogs.shown(), Records{});
  EXPECT_EQ(window.steamFolder(), "C:\\Steam\\");
  EXPECT_EQ(loginSel().items(), (Names{"alice", "bob"}));
  EXPECT_EQ(loginSel().selectedIndex(), -1);
  EXPECT_EQ(loginSel().background(), ui::colors::Cream);
  EXPECT_FALSE(pages().enabled());
  EXPECT_EQ(pages().activeIndex(), 0);
  EXPECT_EQ(control<ui::StatusBar>("KestrelStatus").panels().at(1).text, "Пожалуйста, выберите Ваш логин Steam из списка!");
  EXPECT_EQ(label("PS_RSteamPath").text(), "C:\\Steam\\");
  EXPECT_EQ(label("PS_PathDetector").text(), "Не обнаружено non-ASCII символов.");
  EXPECT_EQ(label("PS_PathDetector").textColor(), ui::colors::Green);
  EXPECT_EQ(label("PS_WarningMsg").text(), "Steam установлен верно: логин и путь к каталогу (папке) Steam не содержат запрещённых символов: букв национальных алфавитов (русских, немецких, французских и т.д.) и символов Юникода.");
  EXPECT_EQ(label("PS_WarningMsg").textColor(), ui::colors::Black);
  EXPECT_FALSE(control<ui::MenuItem>("MNUShowEdHint").enabled());
}

// With Hidden added to Directory, bob's folder is dropped, because the attributes must be exactly
// Directory. Even a single remaining account is not preselected.
TEST_F(StartUp, SingleAccountIsNotSelected) {
  platform.files.setAttributes("C:\\Steam\\steamapps\\bob",
                               platform::attributes::Directory | platform::attributes::Hidden);
  window.FormCreate();
  EXPECT_EQ(loginSel().items(), Names{"alice"});
  EXPECT_EQ(loginSel().selectedIndex(), -1);
  EXPECT_FALSE(pages().enabled());
}

// The guard question comes first, the success message follows the Yes, and the path warning comes
// last. The process was started as lower-case steam.exe, so the match does not depend on letter
// case.
TEST_F(StartUp, OffersToEndSteamBeforeAnythingElse) {
  platform.processes.start("steam.exe");
  setInstallPath("C:\\\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B\\Steam");  // Cyrillic: fails the check
  dialogs.answer({Answer::Yes});
  window.FormCreate();
  EXPECT_EQ(dialogs.shown(), (Records{kGuardQuestion, kSteamEnded, kPathWarning}));
  EXPECT_EQ(platform.processes.terminated().size(), 1u);
}

// No leaves the first process running, and Yes on the second fails to end it. Neither case gives
// the success message, nothing counts as terminated, and start-up goes on.
TEST_F(StartUp, SteamLeftRunningOrNotEndedGivesNoMessage) {
  platform.processes.start("Steam.exe");
  const auto failing = platform.processes.start("Steam.exe");
  platform.processes.failTermination(failing);
  dialogs.answer({Answer::No, Answer::Yes});
  window.FormCreate();
  EXPECT_EQ(dialogs.shown(), (Records{kGuardQuestion, kGuardQuestion}));
  EXPECT_EQ(platform.processes.terminated(), std::vector<std::uint32_t>{});
  EXPECT_EQ(loginSel().items().size(), 2u);  // start-up went on
}

// A path holding non-ASCII bytes is still searched for accounts, so carol is listed. PS_RSteamPath
// stays empty and both status labels turn red.
TEST_F(StartUp, SteamPathWithCyrillicLettersTurnsTheLabelsRedAndWarns) {
  setInstallPath("C:\\\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B\\Steam");
  platform.files.addFolder("C:\\\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B\\Steam\\steamapps\\carol");
  window.FormCreate();
  EXPECT_EQ(dialogs.shown(), Records{kPathWarning});
  EXPECT_EQ(label("PS_RSteamPath").text(), "");
  EXPECT_EQ(label("PS_PathDetector").text(), "Обнаружены запрещённые символы!");
  EXPECT_EQ(label("PS_PathDetector").textColor(), ui::colors::Red);
  EXPECT_EQ(label("PS_WarningMsg").text(), kPathFailedWarning);
  EXPECT_EQ(label("PS_WarningMsg").textColor(), ui::colors::Red);
  EXPECT_EQ(loginSel().items(), Names{"carol"});  // nothing aborted
}

// Blanks and parentheses are ASCII, so only bytes outside ASCII fail the path check.
TEST_F(StartUp, TheDefaultFolderOf64BitWindowsPassesTheCheckQuietly) {
  setInstallPath("C:\\Program Files (x86)\\Steam");
  platform.files.addFolder("C:\\Program Files (x86)\\Steam\\steamapps\\carol");
  window.FormCreate();
  EXPECT_EQ(dialogs.shown(), Records{});
  EXPECT_EQ(label("PS_RSteamPath").text(), "C:\\Program Files (x86)\\Steam\\");
  EXPECT_EQ(label("PS_PathDetector").text(), "Не обнаружено non-ASCII символов.");
  EXPECT_EQ(label("PS_PathDetector").textColor(), ui::colors::Green);
  EXPECT_EQ(label("PS_WarningMsg").textColor(), ui::colors::Black);
}

// Each case needs a fresh window, because FormCreate reads the command line. -path and -login
// together give the folder as written and only that account. A bare -login keeps the registry
// folder but lists nothing. /path marks the switch present, but only the exact -path takes a
// value, so the folder is empty and nothing is listed.
TEST_F(StartUp, CommandLineSwitchesReplaceRegistryAndListing) {
  struct Case {
    const char* commandLine;
    const char* steamFolder;
    Names accounts;
  };
  const Case cases[] = {
      {"kestrel.exe -path D:\\Steam\\ -login alice", "D:\\Steam\\", {"alice"}},
      {"kestrel.exe -login", "C:\\Steam\\", {}},
      {"kestrel.exe /path C:\\Steam\\", "", {}},
      {"kestrel.exe -path C:\\Steam\\", "C:\\Steam\\", {"alice", "bob"}},
  };
  for (const auto& c : cases) {
    platform.environment.setCommandLine(c.commandLine);
    TMWindow fresh{platform.view(), dialogs, backend};
    fresh.FormCreate();
    EXPECT_EQ(fresh.steamFolder(), c.steamFolder) << c.commandLine;
    EXPECT_EQ(control<ui::ComboBox>("LoginSel", &fresh.form()).items(), c.accounts)
        << c.commandLine;
    EXPECT_EQ(control<ui::Label>("PS_RSteamPath", &fresh.form()).text(), c.steamFolder);
  }
  EXPECT_EQ(dialogs.shown(), Records{});
}

// Without the Valve\Steam key under LocalMachine, the path label reads NOTINSTALLED and no error
// dialog appears.
TEST_F(StartUp, SteamNotInstalledLeavesNothingToChoose) {
  platform.registry.deleteKeyTree(RegistryRoot::LocalMachine, "Software\\Valve\\Steam");
  window.FormCreate();
  EXPECT_EQ(dialogs.shown(), Records{});
  EXPECT_EQ(label("PS_RSteamPath").text(), "NOTINSTALLED");
  EXPECT_EQ(loginSel().items(), Names{});
}

// InstallPath stored as a DWORD gives one error box naming the value. The later steps never run,
// so the registry's launch options do not reach the LaunchOptions control.
TEST_F(StartUp, ErrorInAStepEndsTheSequenceInTheErrorBox) {
  platform.registry.setDword(RegistryRoot::LocalMachine, "Software\\Valve\\Steam", "InstallPath",
                             7);
  platform.registry.setValue(RegistryRoot::CurrentUser, "Software\\Valve\\Steam\\Apps\\440",
                             "LaunchOptions", RegistryValueType::String, "-novid");
  window.FormCreate();
  EXPECT_EQ(dialogs.shown(), Records{ui::errorBox("Invalid data type for 'InstallPath'")});
  EXPECT_EQ(loginSel().items(), Names{});
  EXPECT_EQ(label("PS_RSteamPath").text(), "");
  EXPECT_EQ(textOf("LaunchOptions"), "");
}

// Every path of the account is composed on the login: one that is no folder name stops
// start-up before anything is offered.
TEST_F(StartUp, ALoginSwitchThatIsNoFolderNameStopsWithAClearError) {
  // The value after -login holds backslashes and .. segments, so it cannot be a single folder
  // name. The error quotes it, nothing is listed and the pages stay locked.
  platform.environment.setCommandLine("kestrel.exe -login ..\\..\\Victim");
  window.FormCreate();
  EXPECT_EQ(dialogs.shown(),
            Records{ui::errorBox("Логин «..\\..\\Victim», указанный после -login, не может быть "
                                 "именем папки. Запустите Kestrel без -login и выберите логин в "
                                 "списке.")});
  EXPECT_EQ(loginSel().items(), Names{});
  EXPECT_FALSE(pages().enabled());
}

// A fresh window first shows that both values load when stored with the right types. ScreenWidth
// is then rewritten as a string, and the fixture's window shows a single error box. The account
// list is filled but LaunchOptions is empty, so the graphics step runs last.
TEST_F(StartUp, LoadsTheGraphicsTabLastAndStopsAtItsError) {
  platform.registry.setValue(RegistryRoot::CurrentUser, "Software\\Valve\\Steam\\Apps\\440",
                             "LaunchOptions", RegistryValueType::String, "-novid");
  platform.registry.setDword(RegistryRoot::CurrentUser, "Software\\Valve\\Source\\tf\\Settings",
                             "ScreenWidth", 1280);
  {
    TMWindow fresh{platform.view(), dialogs, backend};
    fresh.FormCreate();
    EXPECT_EQ(control<ui::Control>("Res_Hor", &fresh.form()).text(), "1280");
    EXPECT_EQ(control<ui::Control>("LaunchOptions", &fresh.form()).text(), "-novid");
  }
  platform.registry.setValue(RegistryRoot::CurrentUser, "Software\\Valve\\Source\\tf\\Settings",
                             "ScreenWidth", RegistryValueType::String, "1280");
  window.FormCreate();
  EXPECT_EQ(dialogs.shown(), Records{ui::errorBox("Invalid data type for 'ScreenWidth'")});
  EXPECT_EQ(loginSel().items().size(), 2u);  // the steps before it are done
  EXPECT_EQ(textOf("LaunchOptions"), "");
}

// Start-up runs in SetUp, so each test begins with the accounts listed and none selected.
class AccountChoice : public StartUp {
 protected:
  void SetUp() override { window.FormCreate(); }
};

TEST_F(AccountChoice, UnlocksTheTabsAndShowsTheAccount) {
  loginSel().choose(1);
  EXPECT_EQ(loginSel().background(), ui::colors::White);
  EXPECT_TRUE(pages().enabled());
  EXPECT_EQ(control<ui::StatusBar>("KestrelStatus").panels().at(1).text, "Все системы работают в штатном режиме.");
  EXPECT_EQ(label("PS_RSteamLogin").text(), "bob");
  EXPECT_EQ(window.account(), "bob");
  loginSel().choose(0);
  EXPECT_EQ(label("PS_RSteamLogin").text(), "alice");
  EXPECT_EQ(window.account(), "alice");
}

// Clearing a made choice paints the selector lime, unlike the cream of the untouched state, and
// disables the pages again.
TEST_F(AccountChoice, NoSelectionLocksAgainInLime) {
  loginSel().choose(0);
  loginSel().choose(-1);
  EXPECT_EQ(loginSel().background(), ui::colors::Lime);
  EXPECT_FALSE(pages().enabled());
}

// Only tab 1 (the config editor) makes the frame sizeable and enables the F1 hint, without
// resizing. Leaving it restores a single border and the designed size, even after the user has
// resized the frame.
TEST_F(AccountChoice, ConfigEditorTabAloneMakesTheWindowSizeable) {
  const ui::Size designed = window.form().size();
  ASSERT_GT(designed.width, 498);
  ASSERT_GT(designed.height, 463);
  auto& hint = control<ui::MenuItem>("MNUShowEdHint");
  auto& menu = *window.form().menu();
  EXPECT_FALSE(menu.pressShortcut("F1"));
  loginSel().choose(0);

  pages().choose(1);
  EXPECT_EQ(window.form().borderStyle(), ui::BorderStyle::Sizeable);
  EXPECT_TRUE(hint.enabled());
  EXPECT_TRUE(menu.pressShortcut("F1"));
  EXPECT_EQ(window.form().size(), designed);  // sizeable, not resized

  window.form().platformResized({700, 600}, {690, 560});  // the user drags the frame
  pages().choose(2);
  EXPECT_EQ(window.form().borderStyle(), ui::BorderStyle::Single);
  EXPECT_EQ(window.form().size(), designed);
  EXPECT_FALSE(hint.enabled());
  EXPECT_FALSE(menu.pressShortcut("F1"));
  EXPECT_EQ(dialogs.shown(), Records{});
}

// varlist.cv maps a variable name to its hint. F1 shows the hint for the grid's only row as a
// plain information box.
TEST_F(AccountChoice, F1OnTheConfigEditorTabShowsTheHintOfTheCellUnderTheCursor) {
  platform.files.addFile("C:\\Kestrel\\varlist.cv", "sv_cheats=\xD7\xE8\xF2\xFB\r\n");  // "Читы"
  loginSel().choose(0);
  pages().choose(1);
  control<ui::ValueGrid>("CE_CFGEditor").appendRow("sv_cheats", "1");
  EXPECT_TRUE(window.form().menu()->pressShortcut("F1"));
  EXPECT_EQ(dialogs.shown(), (Records{{ui::DialogRecord::Type::Plain, MessageKind::Information,
                                       MessageButtons::Ok, "Читы"}}));
}

// No start-up in SetUp: closing must ask even before FormCreate runs.
class CloseQuestion : public StartUp {};

// Each way out is tried on a fresh window. No keeps it open, Yes closes it, and exactly two close
// questions are recorded.
TEST_F(CloseQuestion, EveryWayOutAsksAndOnlyYesCloses) {
  struct Way {
    const char* name;
    std::function<void(TMWindow&)> close;
  };
  const Way ways[] = {
      {"title bar", [](TMWindow& w) { w.form().close(); }},
      {"F10", [](TMWindow& w) { w.form().menu()->pressShortcut("F10"); }},
      {"MNUExit", [this](TMWindow& w) { control<ui::MenuItem>("MNUExit", &w.form()).click(); }},
  };
  for (const auto& way : ways) {
    TMWindow fresh{platform.view(), dialogs, backend};
    fresh.form().setDispatcher(&dispatcher);
    // Clears the record of the previous way, so each comparison sees only this way's two
    // questions.
    dialogs.clear();
    dialogs.answer({Answer::No});
    way.close(fresh);
    EXPECT_FALSE(fresh.form().closed()) << way.name;
    dialogs.answer({Answer::Yes});
    way.close(fresh);
    EXPECT_TRUE(fresh.form().closed()) << way.name;
    EXPECT_EQ(dialogs.shown(), (Records{kCloseQuestion, kCloseQuestion})) << way.name;
  }
}

// The repair on tab 2 works on the account chosen in the selector and, once done, ends the
// program through the backend, never through the close question.
TEST_F(CloseQuestion, ACompletedRepairEndsTheProgramWithoutTheQuestion) {
  platform.files.addFile("C:\\Steam\\ClientRegistry.blob", "blob");
  window.FormCreate();
  loginSel().choose(1);
  pages().choose(2);
  control<ui::CheckBox>("CleanBlobs").toggle();
  dialogs.answer({Answer::Yes});
  // Yes answers the confirmation. The blob file is deleted and the program quits through
  // backend.quitRequested. The form itself stays open, so no close question is asked.
  control<ui::Button>("StmExecuteNow").click();

  EXPECT_EQ(dialogs.texts(),
            (Names{"Выполнить очистку?",
                   "Очистка успешно выполнена! Спасибо за использование программы. Теперь Вы можете запустить Steam! Kestrel будет завершена."}));
  EXPECT_FALSE(platform.files.fileExists("C:\\Steam\\ClientRegistry.blob"));
  EXPECT_TRUE(backend.quitRequested);
  EXPECT_FALSE(window.form().closed());
}

}  // namespace
}  // namespace kestrel::shell
