// Tab "Устранение проблем" on real files and the real registry: the cache removal by category
// and the Steam repair, which ends Kestrel.
#include <algorithm>

#include "kestrel/e2e/win32/driver/actions.h"
#include "kestrel/e2e/tests/kestrel_fixture.h"

namespace kestrel::e2e {
namespace {

using Names = std::vector<std::wstring>;

// Paths relative to the scratch Steam folder; each ends in a backslash so a file or folder name
// can be appended directly, and steam_.path() is put in front wherever an absolute path is needed.
const std::wstring kGame = L"steamapps\\alice\\team fortress 2\\tf\\";
const std::wstring kMaps = kGame + L"maps\\";
const std::wstring kConfigs = kGame + L"cfg\\";

// Every test gets Steam registered to the scratch folder with the one account alice, all made
// before openTab launches Kestrel, so the program reads them at start-up.
class RepairTabTest : public KestrelTest {
 protected:
  void SetUp() override {
    KestrelTest::SetUp();
    registerScratchSteam();
    addAccounts({L"alice"});
  }

  // Starts Kestrel, chooses alice and brings the tab forward as a user does.
  void openTab() {
    // An ASSERT in a void helper only returns from the helper, so callers wrap openTab in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_TRUE(launchToMainWindow());
    ASSERT_NO_FATAL_FAILURE(chooseAccount(0));
    // Page index 2 of the page control is this tab. The button is looked up again on every poll
    // because it may not exist until the page is shown, and visibility is what proves the page
    // came forward.
    chooseTab(control(L"FormControl"), 2);
    ASSERT_TRUE(waitUntil([&] {
      HWND button = app_->control(L"StmExecuteNow");
      return button && IsWindowVisible(button);
    })) << "the tab's controls did not show";
  }

  // The next dialog must have this title and text; it is answered with `button`.
  void expectDialog(const char* title, const std::string& text, const wchar_t* button) {
    // The ASSERT stops before any answer is tried when no dialog comes, and the text in its
    // message says which dialog was missing.
    MessageDialog dialog = app_->waitForDialog();
    ASSERT_TRUE(dialog) << "no dialog where this was due: " << text;
    EXPECT_EQ(show(dialog.title), title);
    EXPECT_EQ(show(dialog.text), text);
    // If the button is missing, the dialog stays open and the next wait in the test would find it
    // again.
    ASSERT_TRUE(answer(dialog, button)) << "no button " << show(button);
  }

  // The names in a folder of the Steam folder, sorted, without "." and "..".
  Names namesIn(const std::wstring& folder) {
    // steam_.listing returns raw directory entries, including the two dot entries, which the
    // expected lists never hold.
    Names names;
    for (auto& name : steam_.listing(folder))
      if (name != L"." && name != L"..") names.push_back(name);
    // Sorting makes the check independent of listing order. The comparison is ordinal on wchar_t,
    // so expected lists are written in that order, e.g. "graphs" < "koth_x.nav" < "readme.txt".
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Only .bsp files directly in maps go, in any letter case of the extension: before the removal the
// folder holds cp_a.bsp, graphs, koth_x.BSP, koth_x.nav and readme.txt; afterwards graphs,
// koth_x.nav and readme.txt remain, and graphs keeps even its inside.bsp.
TEST_F(RepairTabTest, CustomMapsTakesExactlyTheMapFiles) {
  for (const wchar_t* name : {L"cp_a.bsp", L"koth_x.BSP", L"koth_x.nav", L"readme.txt"})
    steam_.makeFile(kMaps + name, "map");
  steam_.makeFile(kMaps + L"graphs\\cp_a.ain", "graph");
  steam_.makeFile(kMaps + L"graphs\\inside.bsp", "map");
  ASSERT_NO_FATAL_FAILURE(openTab());

  click(control(L"PS_RemCustMaps"));
  expectDialog("Confirm",
               "Вы уверены, что хотите удалить все нестандартные карты? В следующий раз при заходе "
               "на сервер с такой картой, Вам придётся её скачать заново.",
               L"Yes");
  expectDialog("Information", "Все нестандартные карты были успешно удалены!", L"OK");

  EXPECT_EQ(namesIn(kMaps), (Names{L"graphs", L"koth_x.nav", L"readme.txt"}));
  EXPECT_EQ(namesIn(kMaps + L"graphs\\"), (Names{L"cp_a.ain", L"inside.bsp"}));
}

TEST_F(RepairTabTest, AllConfigsLeavesTheReadOnlyFileAndSaysSo) {
  for (const wchar_t* name : {L"autoexec.cfg", L"config.cfg", L"valve.rc", L"notes"})
    steam_.makeFile(kConfigs + name, "cfg");
  // The one read-only file survives while autoexec.cfg, config.cfg and valve.rc are removed;
  // "notes" has no config extension and is never touched.
  steam_.makeFile(kConfigs + L"mine.cfg", "cfg", FILE_ATTRIBUTE_READONLY);
  ASSERT_NO_FATAL_FAILURE(openTab());

  click(control(L"PS_RemOldCfgs"));
  expectDialog("Confirm", "Вы уверены, что хотите удалить все файлы конфигурации?", L"Yes");
  // The warning counts the files left (1 here) and names the absolute folder, which ends in a
  // backslash because kConfigs does.
  expectDialog("Warning",
               "Не удалось удалить 1 файл из папки " + utf8(steam_.path() + kConfigs) +
                   ": он только для чтения. Снимите атрибут «Только чтение» и повторите попытку.",
               L"OK");

  EXPECT_EQ(namesIn(kConfigs), (Names{L"mine.cfg", L"notes"}));
}

// No screenshots folder is made, yet the answer is the success report, and the removal does not
// create the folder either.
TEST_F(RepairTabTest, AMissingCategoryFolderIsReportedDone) {
  ASSERT_NO_FATAL_FAILURE(openTab());

  click(control(L"PS_RemScreenShots"));
  expectDialog("Confirm", "Вы уверены, что хотите удалить все сохранённые скриншоты?", L"Yes");
  expectDialog("Information", "Все скриншоты были успешно удалены!", L"OK");
  EXPECT_FALSE(steam_.exists(kGame + L"screenshots"));
}

// Both hidden and hidden plus system files are removed, with the extension in either case; the
// .bsp is in another category and stays.
TEST_F(RepairTabTest, HiddenAndSystemFilesAreDeletedLikeAnyOther) {
  steam_.makeFile(kMaps + L"hidden.nav", "nav", FILE_ATTRIBUTE_HIDDEN);
  steam_.makeFile(kMaps + L"system.NAV", "nav", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  steam_.makeFile(kMaps + L"cp_a.bsp", "map");
  ASSERT_NO_FATAL_FAILURE(openTab());

  click(control(L"PS_RemNavFiles"));
  expectDialog("Confirm", "Вы уверены, что хотите удалить файлы навигации ботов (nav-файлы)?",
               L"Yes");
  expectDialog("Information", "Файлы навигации ботов были успешно удалены!", L"OK");
  EXPECT_EQ(namesIn(kMaps), Names{L"cp_a.bsp"});
}

TEST_F(RepairTabTest, AFolderThatCannotBeListedIsAWarningThatSaysWhatToDoNotSuccess) {
  steam_.makeFile(kConfigs + L"autoexec.cfg", "cfg");
  // Held open without sharing, as another program can: the folder cannot be listed.
  const std::wstring folder = steam_.path() + kConfigs;
  // A share mode of 0 denies every other open of the folder while the handle is held, and
  // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a directory at all.
  HANDLE holder = CreateFileW(folder.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  // If the folder cannot be held the test's premise is gone, so it stops here.
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  ASSERT_NO_FATAL_FAILURE(openTab());

  click(control(L"PS_RemOldCfgs"));
  expectDialog("Confirm", "Вы уверены, что хотите удалить все файлы конфигурации?", L"Yes");
  expectDialog("Warning",
               "Не удалось открыть папку " + utf8(folder) +
                   ", поэтому файлы из неё не удалены. Закройте Steam и игру, затем повторите "
                   "попытку.",
               L"OK");
  // The handle is closed only after the warning is answered, so the folder stays held for the
  // whole removal; autoexec.cfg must then still be there.
  CloseHandle(holder);
  EXPECT_EQ(namesIn(kConfigs), Names{L"autoexec.cfg"});
}

TEST_F(RepairTabTest, NoKeepsEverything) {
  steam_.makeFile(kMaps + L"cp_a.bsp", "map");
  ASSERT_NO_FATAL_FAILURE(openTab());

  click(control(L"PS_RemCustMaps"));
  MessageDialog question = app_->waitForDialog();
  ASSERT_TRUE(question);
  ASSERT_TRUE(answer(question, L"No"));
  // A check right after answering No could pass before a wrongly shown report appears.
  Sleep(300);  // time for a dialog that must not come
  EXPECT_FALSE(app_->openDialog());
  EXPECT_EQ(namesIn(kMaps), Names{L"cp_a.bsp"});
}

// --- The Steam repair -------------------------------------------------------------------

const std::string kRepairQuestion = "Выполнить очистку?";
// Compared in full against the dialog text, so any change of wording in the program must be made
// here as well.
const std::string kGuardQuestion =
    "Внимание! В памяти обнаружен активный процесс Steam.exe! Настоятельно рекомендуется "
    "завершить его работу во избежании серьёзных ошибок. Завершить работу этого процесса сейчас?";
const std::string kSteamStopped =
    "Внимание! В памяти был обнаружен запущенный процесс Steam. Steam был успешно завершён.";
const std::string kRepairDone =
    "Очистка успешно выполнена! Спасибо за использование программы. Теперь Вы можете запустить "
    "Steam! Kestrel будет завершена.";

// Adds two .blob files, which the blob cleanup must delete, and steam.cfg, which it must leave,
// all in the Steam folder's root.
class SteamRepairTest : public RepairTabTest {
 protected:
  void SetUp() override {
    RepairTabTest::SetUp();
    steam_.makeFile(L"AppUpdateStats.blob", "blob");
    steam_.makeFile(L"ClientRegistry.blob", "blob");
    steam_.makeFile(L"steam.cfg", "keep");
  }

  // Ticks a check box as a user does and waits until the program shows it ticked.
  void tick(const wchar_t* name) {
    HWND box = control(name);
    click(box);
    ASSERT_TRUE(waitUntil([&] {
      DWORD_PTR state = 0;
      // SMTO_ABORTIFHUNG makes a hung Kestrel fail the poll instead of blocking the test; on
      // failure state stays 0, which is not BST_CHECKED.
      SendMessageTimeoutW(box, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &state);
      return state == BST_CHECKED;
    })) << show(name) << " did not become ticked";
  }

  void expectKestrelEnds() {
    // The wait comes first; if Kestrel shows a dialog instead of ending, that dialog's text is
    // reported before the ASSERT on the exit stops the test.
    auto exit = app_->process().waitForExit(kDefaultTimeoutMs);
    MessageDialog late = app_->openDialog();
    EXPECT_FALSE(late) << "a dialog instead of the end: " << show(late.text);
    ASSERT_TRUE(exit) << "Kestrel did not end after the repair";
  }
};

TEST_F(SteamRepairTest, BothOptionsStopSteamDeleteTheBlobsAndBothBranchesAndEndKestrel) {
  // Branches under both roots, nested, in the view a 32-bit program sees; and one in the
  // machine's own 64-bit view, which such a program never sees and so must not delete.
  Registry::writeDword(HKEY_LOCAL_MACHINE, L"Software\\Valve\\Steam\\Apps\\440", L"Installed", 1,
                       View::Wow32);
  // HKLM Software\Valve in the 32-bit view must vanish as a whole, nested Apps\440 and
  // Half-Life\Settings included.
  Registry::writeString(HKEY_LOCAL_MACHINE, L"Software\\Valve\\Half-Life\\Settings", L"x", L"y",
                        View::Wow32);
  Registry::writeString(HKEY_LOCAL_MACHINE, L"Software\\Valve\\NativeOnly", L"x", L"y",
                        View::Native);
  // Of these HKCU values, language must come back rewritten as REG_SZ "russian", and AutoLoginUser
  // must go.
  Registry::writeString(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", L"language", L"german");
  Registry::writeString(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", L"AutoLoginUser", L"alice");
  Registry::writeString(HKEY_CURRENT_USER, kLaunchOptionsKey, L"LaunchOptions", L"-novid");
  Registry::writeDword(HKEY_CURRENT_USER, kSettingsKey, L"ScreenWidth", 1024);
  ASSERT_NO_FATAL_FAILURE(openTab());
  HWND language = control(L"SteamLanguage");
  // The language list starts disabled, preset to "Русский  (Russian)" with two blanks; it is
  // checked for enabled only after both boxes are ticked.
  EXPECT_FALSE(IsWindowEnabled(language));
  EXPECT_EQ(show(comboSelectedText(language)), "Русский  (Russian)");

  Program steam(steamStubExecutable(), L"");  // after start-up, which would offer it too
  ASSERT_NO_FATAL_FAILURE(tick(L"CleanBlobs"));
  ASSERT_NO_FATAL_FAILURE(tick(L"CleanRegistry"));
  EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(language) != FALSE; }))
      << "the language list stayed disabled";

  click(control(L"StmExecuteNow"));
  ASSERT_NO_FATAL_FAILURE(expectDialog("Confirm", kRepairQuestion, L"Yes"));
  // The guard question comes because the stub Steam.exe runs; the checks below run while the
  // stopped-Steam report is still open, so they show nothing has been deleted yet.
  ASSERT_NO_FATAL_FAILURE(expectDialog("Confirm", kGuardQuestion, L"Yes"));
  // Steam is stopped before anything is touched.
  EXPECT_TRUE(steam_.exists(L"AppUpdateStats.blob"));
  EXPECT_TRUE(Registry::keyExists(HKEY_LOCAL_MACHINE, L"Software\\Valve", View::Wow32));
  ASSERT_NO_FATAL_FAILURE(expectDialog("Warning", kSteamStopped, L"OK"));
  ASSERT_NO_FATAL_FAILURE(expectDialog("Information", kRepairDone, L"OK"));
  ASSERT_NO_FATAL_FAILURE(expectKestrelEnds());

  EXPECT_TRUE(steam.waitForExit(kDefaultTimeoutMs).has_value()) << "Steam.exe still runs";
  EXPECT_FALSE(steam_.exists(L"AppUpdateStats.blob"));
  EXPECT_FALSE(steam_.exists(L"ClientRegistry.blob"));
  EXPECT_TRUE(steam_.exists(L"steam.cfg"));
  EXPECT_FALSE(Registry::keyExists(HKEY_LOCAL_MACHINE, L"Software\\Valve", View::Wow32));
  EXPECT_TRUE(Registry::keyExists(HKEY_LOCAL_MACHINE, L"Software\\Valve\\NativeOnly", View::Native));
  EXPECT_FALSE(Registry::keyExists(HKEY_CURRENT_USER, L"Software\\Valve\\Source"));
  EXPECT_FALSE(Registry::keyExists(HKEY_CURRENT_USER, L"Software\\Valve\\Steam\\Apps"));
  EXPECT_EQ(Registry::valueNames(HKEY_CURRENT_USER, L"Software\\Valve\\Steam"),
            Names{L"language"});
  // The value is read back and its type is checked as well as its text.
  auto written = Registry::read(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", L"language");
  ASSERT_TRUE(written);
  EXPECT_EQ(written->type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(written->asString(), L"russian");
}

TEST_F(SteamRepairTest, ABlobFileInUseIsReportedAndKestrelStillEnds) {
  const std::wstring held = steam_.path() + L"ClientRegistry.blob";
  // Open without sharing deletion, as a running program holds it.
  HANDLE holder = CreateFileW(held.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  ASSERT_NO_FATAL_FAILURE(openTab());
  // Only the blob cleanup is ticked and no Steam runs, so no guard question comes between the
  // repair question and the warning.
  ASSERT_NO_FATAL_FAILURE(tick(L"CleanBlobs"));

  click(control(L"StmExecuteNow"));
  ASSERT_NO_FATAL_FAILURE(expectDialog("Confirm", kRepairQuestion, L"Yes"));
  ASSERT_NO_FATAL_FAILURE(expectDialog(
      "Warning",
      "Очистка выполнена не полностью.\n\nНе удалён файл " + utf8(held) +
          ".\n\nЗакройте Steam и игру, затем повторите очистку.\nKestrel будет завершена.",
      L"OK"));
  ASSERT_NO_FATAL_FAILURE(expectKestrelEnds());
  // Closed only after Kestrel has ended, so the file is held through the whole repair;
  // AppUpdateStats.blob is still deleted, so one failed file does not stop the others.
  CloseHandle(holder);

  EXPECT_FALSE(steam_.exists(L"AppUpdateStats.blob"));
  EXPECT_TRUE(steam_.exists(L"ClientRegistry.blob"));
}

}  // namespace
}  // namespace kestrel::e2e
