// The group "Устранение проблем Steam": its controls, and the repair's dialogs and effects for
// every choice and answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestrel/repair/tests/repair_fixture.h"

namespace kestrel::repair {
namespace {

using platform::RegistryRoot;
using platform::RegistryValueType;
using ui::Answer;
using ui::MessageButtons;
using ui::MessageKind;
using Records = std::vector<ui::DialogRecord>;
using Names = std::vector<std::string>;

// The first dialog of every run, whatever is ticked: an answer of No stops the run with no other
// dialog, no change and no end request, as every No case in RepairSequence expects.
const ui::DialogRecord kQuestion =
    ui::message(MessageKind::Confirmation, MessageButtons::YesNo, "Выполнить очистку?");
// Follows a Yes when neither option is ticked; the run then stops without asking the program to
// end.
const ui::DialogRecord kNothingChosen = ui::message(
    MessageKind::Information, MessageButtons::Ok,
    "Вы ничего не выбрали! Выберите хотя бы одну из опций очистки и повторите запуск!");
// Shown only when a Steam process is running, and only after the Yes and the nothing-chosen check,
// as the test ANothingChosenAnswerComesBeforeTheProcessGuard requires.
const ui::DialogRecord kGuardQuestion = ui::message(
    MessageKind::Confirmation, MessageButtons::YesNo,
    "Внимание! В памяти обнаружен активный процесс Steam.exe! Настоятельно рекомендуется завершить его работу во избежании серьёзных ошибок. Завершить работу этого процесса сейчас?");
const ui::DialogRecord kSteamStopped = ui::message(
    MessageKind::Warning, MessageButtons::Ok,
    "Внимание! В памяти был обнаружен запущенный процесс Steam. Steam был успешно завершён.");
// Shown when no item of the language list is selected; English is then written.
const ui::DialogRecord kWrongLanguage = ui::message(
    MessageKind::Warning, MessageButtons::Ok,
    "Вы неправильно выбрали язык Steam из выпадающего списка, поэтому будет использоваться английский!");
// The success message; every run that shows it also makes exactly one end request.
const ui::DialogRecord kDone = ui::message(
    MessageKind::Information, MessageButtons::Ok,
    "Очистка успешно выполнена! Спасибо за использование программы. Теперь Вы можете запустить Steam! Kestrel будет завершена.");

// The report: what stayed, a line each, then one step for all of them (none when each line
// says its own), then the end of the program.
ui::DialogRecord incomplete(const std::string& lines, const std::string& step = {}) {
  // For example, incomplete("A", "B") gives the heading, a blank line, "A", a blank line, "B" and
  // a line break, then the closing sentence; with an empty step the step line and its break are
  // left out, so "A" is followed by a blank line and the closing sentence.
  return ui::message(MessageKind::Warning, MessageButtons::Ok,
                     "Очистка выполнена не полностью.\n\n" + lines + "\n\n" +
                         (step.empty() ? "" : step + "\n") + "Kestrel будет завершена.");
}
// The report line for a machine branch whose deletion was refused; it appears alone or among other
// lines.
constexpr char kMachineLeft[] =
    "Не удалён раздел реестра HKEY_LOCAL_MACHINE\\Software\\Valve: для этого нужны права "
    "администратора.";
// The single closing step when a file could not be deleted and no other cause needs a different
// step.
constexpr char kCloseSteam[] = "Закройте Steam и игру, затем повторите очистку.";
// The step used when the machine branch stays: it folds closing Steam into the administrator
// advice instead of adding kCloseSteam as a second step.
constexpr char kAsAdmin[] =
    "Закройте Steam и игру, затем запустите Kestrel от имени администратора и повторите очистку.";

// Both blobs sit in the folder the fixture's registry value names, not in the session's -path
// folder.
constexpr char kAppUpdateStats[] = "C:\\Steam\\AppUpdateStats.blob";
constexpr char kClientRegistry[] = "C:\\Steam\\ClientRegistry.blob";

class SteamRepairTest : public testing_support::RepairTest {
 protected:
  // Seeds both blobs, an executable that must survive every run, the machine and user branches
  // with nested keys, and an unrelated user key.
  SteamRepairTest() {
    platform.files.addFile(kAppUpdateStats, "blob");
    platform.files.addFile(kClientRegistry, "blob");
    // Not a blob: DialogsAndEffects checks after every run that it is still there.
    platform.files.addFile("C:\\Steam\\Steam.exe", "exe");
    // Both branches, nested, as Steam and the game leave them.
    auto& r = platform.registry;
    // A nested key under the machine branch; the whole branch must go, not just its top level.
    r.setValue(RegistryRoot::LocalMachine, "Software\\Valve\\Steam\\Apps\\440", "Installed",
               RegistryValueType::Dword, "");
    r.setValue(RegistryRoot::LocalMachine, "Software\\Valve\\Half-Life", "x",
               RegistryValueType::String, "y");
    // The starting language; the write-failure test expects this value to be the one that remains.
    r.setValue(RegistryRoot::CurrentUser, "Software\\Valve\\Steam", "language",
               RegistryValueType::String, "german");
    // registryUntouched compares the user Steam key's value names with exactly these two, in this
    // order, so adding a value here changes that check.
    r.setValue(RegistryRoot::CurrentUser, "Software\\Valve\\Steam", "AutoLoginUser",
               RegistryValueType::String, "alice");
    // A subkey under the user Steam key; after clearing, that key must have no subkeys left.
    r.setValue(RegistryRoot::CurrentUser, "Software\\Valve\\Steam\\Apps\\440", "LaunchOptions",
               RegistryValueType::String, "-novid");
    // A sibling of Steam under the user branch; deleting it can be made to fail to produce the
    // partly-cleared report line.
    r.setDword(RegistryRoot::CurrentUser, "Software\\Valve\\Source\\tf\\Settings", "ScreenWidth",
               1024);
    // A neighbour of Valve's branch that must survive.
    r.setValue(RegistryRoot::CurrentUser, "Software\\Other", "keep", RegistryValueType::String,
               "me");
  }

  // Looks the control up by name each time, so a renamed or retyped control fails the test with an
  // exception.
  ui::CheckBox& box(const char* name) { return control<ui::CheckBox>(name); }
  ui::ComboBox& language() { return control<ui::ComboBox>("SteamLanguage"); }
  // Uses toggle, so it only ticks correctly from the unticked starting state the layout test
  // checks.
  void choose(bool blobs, bool registry) {
    if (blobs) box("CleanBlobs").toggle();
    if (registry) box("CleanRegistry").toggle();
  }
  void execute() { control<ui::Button>("StmExecuteNow").click(); }

  // blobsThere and blobsGone are not opposites: with one blob deleted and one left, both return
  // false.
  bool blobsThere() {
    return platform.files.fileExists(kAppUpdateStats) && platform.files.fileExists(kClientRegistry);
  }
  bool blobsGone() {
    return !platform.files.fileExists(kAppUpdateStats) &&
           !platform.files.fileExists(kClientRegistry);
  }
  // Samples a few keys and the user Steam values; a run that cleared anything of the registry
  // makes it false.
  bool registryUntouched() {
    auto& r = platform.registry;
    return r.keyExists(RegistryRoot::LocalMachine, "Software\\Valve\\Steam\\Apps\\440") &&
           r.keyExists(RegistryRoot::LocalMachine, "Software\\Valve\\Half-Life") &&
           r.keyExists(RegistryRoot::CurrentUser, "Software\\Valve\\Source\\tf\\Settings") &&
           r.valueNames(RegistryRoot::CurrentUser, "Software\\Valve\\Steam") ==
               Names{"language", "AutoLoginUser"};
  }
  // Nothing of Valve's is left but Steam's key with its one value.
  void expectRegistryCleared(const std::string& language) {
    auto& r = platform.registry;
    EXPECT_FALSE(r.keyExists(RegistryRoot::LocalMachine, "Software\\Valve"));
    // The same branch is checked through openNative under Wow6432Node, so it must be absent by
    // that path as well.
    EXPECT_FALSE(r.openNative(RegistryRoot::LocalMachine, "Software\\Wow6432Node\\Valve"));
    // Of the user branch only the Steam key is left, with no subkeys and the language as its only
    // value.
    EXPECT_EQ(r.subKeyNames(RegistryRoot::CurrentUser, "Software\\Valve"), Names{"Steam"});
    EXPECT_EQ(r.subKeyNames(RegistryRoot::CurrentUser, "Software\\Valve\\Steam"), Names{});
    EXPECT_EQ(r.valueNames(RegistryRoot::CurrentUser, "Software\\Valve\\Steam"),
              Names{"language"});
    auto key = r.openReadOnly(RegistryRoot::CurrentUser, "Software\\Valve\\Steam");
    // ASSERT rather than EXPECT, so the test stops before key is dereferenced when the key is
    // absent.
    ASSERT_TRUE(key);
    EXPECT_EQ(key->valueType("language"), RegistryValueType::String);
    EXPECT_EQ(key->readString("language"), language);
    EXPECT_TRUE(r.keyExists(RegistryRoot::CurrentUser, "Software\\Other"));
  }
};

TEST_F(SteamRepairTest, ControlsInTheirOrderPlacesHintsAndStartingStates) {
  auto& group = control<ui::GroupBox>("SteamPrSlv");
  EXPECT_EQ(group.text(), "Устранение проблем Steam");
  EXPECT_EQ(group.bounds(), (ui::Rect{3, 3, 310, 134}));

  struct Expected {
    const char* name;
    ui::ControlKind kind;
    const char* caption;
    const char* hint;
    ui::Rect bounds;
  };
  // The label has no hint and a zero width and height in its bounds; every other control has both
  // a hint and a size.
  const Expected expected[] = {
      {"CleanBlobs", ui::ControlKind::CheckBox, "Очистить .blob-файлы из каталога Steam",
       "Очищает файлы с расширением blob, лежащие в каталоге стима", {16, 24, 231, 17}},
      {"CleanRegistry", ui::ControlKind::CheckBox, "Очистить записи Steam, хранящиеся в реестре",
       "Очищает записи системного реестра, относящиеся к Steam", {16, 47, 271, 17}},
      {"SSelectLang", ui::ControlKind::Label, "Выберите язык Steam:", "", {16, 70, 0, 0}},
      {"SteamLanguage", ui::ControlKind::ComboBox, "",
       "Выберите язык из списка, который будет установлен для Steam после выполнения очистки",
       {137, 67, 150, 21}},
      {"StmExecuteNow", ui::ControlKind::Button, "Выполнить!",
       "Запустить устранение выбранных проблем", {114, 96, 75, 25}},
  };
  // Asserted first so the loop below never indexes past the children the group really has.
  ASSERT_EQ(group.children().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const Expected& e = expected[i];
    const ui::Control& c = *group.children()[i];  // creation order is the tab order
    EXPECT_EQ(c.name(), e.name);
    EXPECT_EQ(c.kind(), e.kind) << e.name;
    EXPECT_EQ(c.text(), e.caption) << e.name;
    EXPECT_EQ(c.hint(), e.hint) << e.name;
    // The hint is switched on exactly when its text is non-empty, so the label must have it off.
    EXPECT_EQ(c.showHint(), *e.hint != '\0') << e.name;
    EXPECT_EQ(c.bounds(), e.bounds) << e.name;
  }
  EXPECT_FALSE(box("CleanBlobs").checked());
  EXPECT_FALSE(box("CleanRegistry").checked());
  // Items are compared literally, including the two spaces in the second item.
  EXPECT_EQ(language().items(), (Names{"Английский (English)", "Русский  (Russian)"}));
  // The second item is selected from the start, yet the list is disabled because the registry
  // option starts unticked.
  EXPECT_EQ(language().selectedText(), "Русский  (Russian)");
  EXPECT_FALSE(language().enabled());
  EXPECT_TRUE(control<ui::Button>("StmExecuteNow").enabled());
}

// Toggling the blobs option in between must not change the list's state, and no toggle may show a
// dialog.
TEST_F(SteamRepairTest, TheLanguageListIsUsableExactlyWhileTheRegistryOptionIsTicked) {
  box("CleanRegistry").toggle();
  EXPECT_TRUE(language().enabled());
  language().choose(0);
  box("CleanBlobs").toggle();
  EXPECT_TRUE(language().enabled());
  box("CleanRegistry").toggle();
  EXPECT_FALSE(language().enabled());
  EXPECT_EQ(language().selectedIndex(), 0);  // the choice is kept
  box("CleanRegistry").toggle();
  EXPECT_TRUE(language().enabled());
  EXPECT_EQ(dialogs.shown(), Records{});
}

// One run per row: the ticked options, the scripted answer to the first question, the expected
// dialog records, and the expected effects on files, registry and ending.
struct Sequence {
  const char* name;
  bool blobs, registry;
  Answer answer;
  Records dialogs;
  bool blobsDeleted, registryCleared, ends;
};

// Inherits the seeded fixture and adds the parameter interface, so each row starts from the same
// world.
class RepairSequence : public SteamRepairTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(RepairSequence, DialogsAndEffects) {
  const Sequence& s = GetParam();
  // English is picked, then the option is off again: its choice matters only when ticked.
  box("CleanRegistry").toggle();
  // The list can only be changed while it is enabled, which is why the option is ticked around
  // this choice.
  language().choose(0);
  box("CleanRegistry").toggle();
  choose(s.blobs, s.registry);

  // Only one answer is scripted; with unanswered() expected to be zero, the Ok-only messages that
  // follow take none from the script.
  dialogs.answer({s.answer});
  execute();

  EXPECT_EQ(dialogs.shown(), s.dialogs);
  EXPECT_EQ(dialogs.unanswered(), 0u);
  EXPECT_TRUE(s.blobsDeleted ? blobsGone() : blobsThere());
  if (s.registryCleared) {
    // English from the earlier choice, though the option was unticked and ticked again in between.
    expectRegistryCleared("english");
  } else {
    EXPECT_TRUE(registryUntouched());
  }
  EXPECT_TRUE(platform.files.fileExists("C:\\Steam\\Steam.exe"));
  // Exactly one end request on Yes with at least one option ticked, none otherwise.
  EXPECT_EQ(endRequests, s.ends ? 1 : 0);
}

// Eight rows cover both options on and off against both answers; the name lambda gives each
// instance its row's name.
INSTANTIATE_TEST_SUITE_P(
    Choices, RepairSequence,
    ::testing::Values(
        Sequence{"NoneAnsweredNo", false, false, Answer::No, {kQuestion}, false, false, false},
        Sequence{"NoneAnsweredYes", false, false, Answer::Yes, {kQuestion, kNothingChosen},
                 false, false, false},
        Sequence{"BlobsAnsweredNo", true, false, Answer::No, {kQuestion}, false, false, false},
        Sequence{"BlobsAnsweredYes", true, false, Answer::Yes, {kQuestion, kDone}, true, false,
                 true},
        Sequence{"RegistryAnsweredNo", false, true, Answer::No, {kQuestion}, false, false, false},
        Sequence{"RegistryAnsweredYes", false, true, Answer::Yes, {kQuestion, kDone}, false,
                 true, true},
        Sequence{"BothAnsweredNo", true, true, Answer::No, {kQuestion}, false, false, false},
        Sequence{"BothAnsweredYes", true, true, Answer::Yes, {kQuestion, kDone}, true, true,
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

// Without touching the list, the selected second item writes "russian".
TEST_F(SteamRepairTest, RussianByDefault) {
  choose(false, true);
  dialogs.answer({Answer::Yes});
  execute();
  EXPECT_EQ(dialogs.shown(), (Records{kQuestion, kDone}));
  expectRegistryCleared("russian");
}

TEST_F(SteamRepairTest, NoLanguageChosenWarnsBetweenClearingAndWritingAndGivesEnglish) {
  choose(false, true);
  language().setSelectedIndex(-1);  // cannot happen through the window
  // At the warning the branch is cleared but for the language, which still holds the old one.
  bool userBranchClearedAtWarning = false;
  std::string languageAtWarning;
  // Runs inside show, before the scripted answer is returned, so it sees the registry as it is
  // while the warning is up.
  dialogs.onShow = [&](const std::string& text) {
    if (text != kWrongLanguage.text) return;
    auto& r = platform.registry;
    userBranchClearedAtWarning =
        r.subKeyNames(RegistryRoot::CurrentUser, "Software\\Valve") == Names{"Steam"} &&
        r.subKeyNames(RegistryRoot::CurrentUser, "Software\\Valve\\Steam").empty() &&
        r.valueNames(RegistryRoot::CurrentUser, "Software\\Valve\\Steam") == Names{"language"};
    // Dereferenced without a check: by this point the user Steam key is expected to still exist
    // with its language.
    languageAtWarning = r.openReadOnly(RegistryRoot::CurrentUser, "Software\\Valve\\Steam")
                            ->readString("language");
  };
  dialogs.answer({Answer::Yes});
  execute();
  EXPECT_EQ(dialogs.shown(), (Records{kQuestion, kWrongLanguage, kDone}));
  EXPECT_TRUE(userBranchClearedAtWarning);
  // The old value at the warning shows the clearing happens before the warning and the new
  // language is written after it.
  EXPECT_EQ(languageAtWarning, "german");
  expectRegistryCleared("english");
}

// Started under a lower-case executable name in the Steam folder; the guard is still expected to
// fire.
TEST_F(SteamRepairTest, RunningSteamIsStoppedBeforeAnythingIsTouched) {
  platform.processes.start("C:\\Steam\\steam.exe");
  choose(true, true);
  bool untouchedAtGuard = false;
  dialogs.onShow = [&](const std::string& text) {
    if (text == kGuardQuestion.text) untouchedAtGuard = blobsThere() && registryUntouched();
  };
  // Two Yes answers, one for the first question and one for the guard; the two Ok messages that
  // follow take none.
  dialogs.answer({Answer::Yes, Answer::Yes});
  execute();
  EXPECT_EQ(dialogs.shown(), (Records{kQuestion, kGuardQuestion, kSteamStopped, kDone}));
  EXPECT_TRUE(untouchedAtGuard);
  // The guard stops exactly one process.
  EXPECT_EQ(platform.processes.terminated().size(), 1u);
  EXPECT_TRUE(blobsGone());
  EXPECT_EQ(endRequests, 1);
}

TEST_F(SteamRepairTest, ANothingChosenAnswerComesBeforeTheProcessGuard) {
  platform.processes.start("Steam.exe");
  dialogs.answer({Answer::Yes});
  execute();
  EXPECT_EQ(dialogs.shown(), (Records{kQuestion, kNothingChosen}));
  EXPECT_TRUE(platform.processes.terminated().empty());
}

// Answering No to the guard leaves the process running: the file it holds stays, the other blob is
// still deleted, and the report shows instead of the success message.
TEST_F(SteamRepairTest, BlobsHeldByASteamLeftRunningAreReportedNotPraised) {
  platform.processes.start("Steam.exe");
  platform.files.holdOpen(kClientRegistry);
  choose(true, false);
  dialogs.answer({Answer::Yes, Answer::No});
  execute();
  EXPECT_EQ(dialogs.shown(),
            (Records{kQuestion, kGuardQuestion,
                     incomplete("Не удалён файл " + std::string(kClientRegistry) + ".", kCloseSteam)}));
  EXPECT_FALSE(platform.files.fileExists(kAppUpdateStats));
  EXPECT_TRUE(platform.files.fileExists(kClientRegistry));
  EXPECT_EQ(endRequests, 1);  // the repair still ends the program
}

// A read-only blob is not deleted; its line names the cause and the closing step adds removing the
// attribute.
TEST_F(SteamRepairTest, AReadOnlyBlobAsksForItsAttributeToGo) {
  platform.files.setAttributes(kClientRegistry, platform::attributes::ReadOnly);
  choose(true, false);
  dialogs.answer({Answer::Yes});
  execute();
  EXPECT_EQ(dialogs.shown(),
            (Records{kQuestion,
                     incomplete("Не удалён файл " + std::string(kClientRegistry) +
                                    ": он только для чтения.",
                                "Закройте Steam и игру, снимите атрибут «Только чтение», "
                                "затем повторите очистку.")}));
  EXPECT_TRUE(platform.files.fileExists(kClientRegistry));
}

// With the machine branch refused, the user branch and the blobs are still cleared, and the report
// uses the administrator step.
TEST_F(SteamRepairTest, ARefusedMachineBranchIsReportedAndTheRestIsDone) {
  platform.registry.failKey(RegistryRoot::LocalMachine, "Software\\Valve",
                            platform::key_operation::Delete);
  choose(true, true);
  dialogs.answer({Answer::Yes});
  execute();
  EXPECT_EQ(dialogs.shown(), (Records{kQuestion, incomplete(kMachineLeft, kAsAdmin)}));
  EXPECT_TRUE(platform.registry.keyExists(RegistryRoot::LocalMachine, "Software\\Valve"));
  EXPECT_FALSE(platform.registry.keyExists(RegistryRoot::CurrentUser, "Software\\Valve\\Source"));
  EXPECT_EQ(platform.registry.valueNames(RegistryRoot::CurrentUser, "Software\\Valve\\Steam"),
            Names{"language"});
  EXPECT_TRUE(blobsGone());
  EXPECT_EQ(endRequests, 1);
}

// Each line says what to do about its own cause.
TEST_F(SteamRepairTest, EverythingLeftIsListedInTheOrderItWasTried) {
  // Four failures in the order they are tried: read-only blob, plain failed delete, refused
  // machine branch, and a protected user subkey; the single closing step merges the attribute and
  // administrator advice.
  platform.files.setAttributes(kAppUpdateStats, platform::attributes::ReadOnly);
  platform.files.failFile(kClientRegistry, platform::file_operation::Delete);
  platform.registry.failKey(RegistryRoot::LocalMachine, "Software\\Valve",
                            platform::key_operation::Delete);
  platform.registry.failKey(RegistryRoot::CurrentUser, "Software\\Valve\\Source\\tf",
                            platform::key_operation::Delete);
  choose(true, true);
  dialogs.answer({Answer::Yes});
  execute();
  EXPECT_EQ(dialogs.shown(),
            (Records{kQuestion,
                     incomplete("Не удалён файл " + std::string(kAppUpdateStats) +
                                    ": он только для чтения.\nНе удалён файл " +
                                    std::string(kClientRegistry) + ".\n" + kMachineLeft + "\n" +
                                    "Раздел реестра HKEY_CURRENT_USER\\Software\\Valve очищен не "
                                    "полностью: часть его записей защищена от изменения.",
                                "Закройте Steam и игру, снимите атрибут «Только чтение», "
                                "затем запустите Kestrel от имени администратора и повторите "
                                "очистку.")}));
  EXPECT_EQ(endRequests, 1);
}

TEST_F(SteamRepairTest, WithoutAUsableRegistryFolderNoBlobGoesAndTheReportSaysSteamWasNotFound) {
  // Names composed on these would be relative ones: in the working folder, or at the root of
  // its drive.
  const char* const bait[] = {"C:\\Work\\NOTINSTALLEDAppUpdateStats.blob",
                              "C:\\Work\\NOTINSTALLEDClientRegistry.blob",
                              "C:\\AppUpdateStats.blob", "C:\\ClientRegistry.blob",
                              "C:\\Work\\AppUpdateStats.blob", "C:\\Work\\ClientRegistry.blob"};
  // Three unusable values: no key at all, an empty string, and a relative folder name.
  const char* const installPaths[] = {nullptr /* no key */, "", "Work"};
  for (const char* installPath : installPaths) {
    // Re-added on each pass so every pass starts with all the bait files in place.
    for (const char* path : bait) platform.files.addFile(path, "blob");
    platform.files.setWorkingFolder("C:\\Work\\");
    // Removes the whole machine Steam key, so the no-key pass has no value and the others get only
    // the one set next.
    platform.registry.deleteKeyTree(RegistryRoot::LocalMachine, "Software\\Valve\\Steam");
    if (installPath) setInstallPath(installPath);
    dialogs.clear();
    endRequests = 0;
    // The tick survives from the previous pass, and toggling again would untick it.
    if (!box("CleanBlobs").checked()) box("CleanBlobs").toggle();
    dialogs.answer({Answer::Yes});
    execute();
    const std::string why = installPath ? installPath : "no key";
    EXPECT_EQ(dialogs.shown(),
              (Records{kQuestion,
                       incomplete("Не найдена папка Steam, поэтому файлы из неё не удалены. Запустите Steam (он "
                                  "запишет свою папку в реестр) и повторите попытку.")}))
        << why;
    // No bait file may be deleted, whichever of them a relative folder would resolve to.
    for (const char* path : bait) EXPECT_TRUE(platform.files.fileExists(path)) << why << path;
    EXPECT_TRUE(blobsThere()) << why;
    EXPECT_EQ(endRequests, 1) << why;
  }
}

// The folder lookup failing must not stop the registry clearing; the report then holds only the
// folder line.
TEST_F(SteamRepairTest, WithoutUsableFolderTheRegistryPartIsStillDone) {
  platform.registry.deleteKeyTree(RegistryRoot::LocalMachine, "Software\\Valve\\Steam");
  choose(true, true);
  dialogs.answer({Answer::Yes});
  execute();
  EXPECT_EQ(dialogs.shown(),
            (Records{kQuestion,
                     incomplete("Не найдена папка Steam, поэтому файлы из неё не удалены. Запустите Steam (он "
                                  "запишет свою папку в реестр) и повторите попытку.")}));
  expectRegistryCleared("russian");
  EXPECT_TRUE(blobsThere());
}

// The session reports C:\Elsewhere as its folder; only the blob in the registry's folder may be
// deleted.
TEST_F(SteamRepairTest, BlobsGoFromTheRegistrysFolderNotFromThePathSwitchs) {
  platform.files.addFile("C:\\Elsewhere\\AppUpdateStats.blob", "blob");
  choose(true, false);
  dialogs.answer({Answer::Yes});
  execute();
  EXPECT_TRUE(blobsGone());
  EXPECT_TRUE(platform.files.fileExists("C:\\Elsewhere\\AppUpdateStats.blob"));
}

// A failed language write shows an error box instead of any report, and no end request is made.
TEST_F(SteamRepairTest, ALanguageThatCannotBeWrittenEndsTheRepairWithTheErrorAndKestrelStays) {
  platform.registry.failValueWrite(RegistryRoot::CurrentUser, "Software\\Valve\\Steam",
                                   "language");
  choose(false, true);
  dialogs.answer({Answer::Yes});
  execute();
  EXPECT_EQ(dialogs.shown(), (Records{kQuestion, ui::errorBox("Failed to set data for 'language'")}));
  EXPECT_EQ(endRequests, 0);
  // The rest is cleared, and Steam keeps the language it had rather than none.
  EXPECT_EQ(platform.registry.valueNames(RegistryRoot::CurrentUser, "Software\\Valve\\Steam"),
            Names{"language"});
  // The old language stays, so clearing everything else does not leave Steam without one.
  EXPECT_EQ(platform.registry.openReadOnly(RegistryRoot::CurrentUser, "Software\\Valve\\Steam")
                ->readString("language"),
            "german");
}

// The user Steam key is deleted first; the repair must create it to hold the language.
TEST_F(SteamRepairTest, WithoutSteamsKeyUnderTheUserTheLanguageKeyIsMade) {
  platform.registry.deleteKeyTree(RegistryRoot::CurrentUser, "Software\\Valve\\Steam");
  choose(false, true);
  dialogs.answer({Answer::Yes});
  execute();
  EXPECT_EQ(dialogs.shown(), (Records{kQuestion, kDone}));
  expectRegistryCleared("russian");
}

}  // namespace
}  // namespace kestrel::repair
