// Kestrel on a Steam installation laid out as today's client keeps it: the accounts of
// loginusers.vdf, the game in a second library found through libraryfolders.vdf and its
// appmanifest_440.acf, the launch options in the chosen account's localconfig.vdf.
#include <algorithm>

#include "kestrel/e2e/tests/kestrel_fixture.h"
#include "kestrel/e2e/win32/driver/actions.h"
#include "kestrel/e2e/win32/driver/program.h"
#include "kestrel/e2e/win32/driver/program_copy.h"
#include "kestrel/e2e/win32/driver/wait.h"
#include "kestrel/keyvalues/tests/steam_shaped_files.h"
#include "kestrel/vpk/tests/sample_packs.h"

namespace kestrel::e2e {
namespace {

using keyvalues::testing::kAppManifest440;
using keyvalues::testing::kLoginUsers;
using keyvalues::testing::LocalConfig;

// Where boris_2fort's launch options are (his SteamID64 less 76561197960265728), and how the
// file holds them.
const std::wstring kBorisConfig = L"userdata\\52079950\\config\\localconfig.vdf";
// The options exactly as localconfig.vdf stores them: one quoted value whose inner quotes and
// backslashes carry a backslash escape. The field shows the unescaped form, so `\"my cfg\"`
// appears as `"my cfg"` and `C:\\tf2\\` as `C:\tf2\`. localConfigWith finds this text in
// localConfig_.
const std::string kStoredOptions = "\"-novid -console +exec \\\"my cfg\\\" -path C:\\\\tf2\\\\\"";
// Relative to the second library's root. The trailing backslash lets file names be appended
// directly.
const std::wstring kGame = L"steamapps\\common\\Team Fortress 2\\tf\\";

// Builds a Steam folder and a separate library folder. Only the library holds Team Fortress 2, so
// every test needs the program to follow libraryfolders.vdf to find the game.
class TodaysSteamTest : public KestrelTest {
 protected:
  void SetUp() override {
    KestrelTest::SetUp();
    registerScratchSteam();
    steam_.makeFile(L"config\\loginusers.vdf", kLoginUsers);
    // The Steam folder's own steamapps gets the usual subfolders but no game, so it looks like a
    // working library that lacks app 440.
    for (const wchar_t* own : {L"common", L"downloading", L"shadercache", L"temp", L"workshop"})
      steam_.makeFolder(std::wstring(L"steamapps\\") + own);
    // Library "0" is the Steam folder itself and lists only app 228980. Library "1" is library_
    // and lists 440, so it is the only place the game can be found.
    steam_.makeFile(L"config\\libraryfolders.vdf",
                    "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + vdfPath(steam_.path()) +
                        "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n\t\t}\n\t}\n\t\"1\"\n\t{\n"
                        "\t\t\"path\"\t\t\"" + vdfPath(library_.path()) +
                        "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"440\"\t\t\"31427262468\"\n\t\t}\n\t}\n}\n");
    // The manifest sits in the library's steamapps, beside the game it describes.
    library_.makeFile(L"steamapps\\appmanifest_440.acf", kAppManifest440);
    // CRLF lines with fps_max 121. The tests tell this file apart from the overrides file (fps_max
    // 144) by that value.
    library_.makeFile(kGame + L"cfg\\autoexec.cfg", "fps_max 121\r\ncl_showfps 1\r\n");
    // Only boris_2fort gets a localconfig.vdf. Account 0 has none, which the launch-options test
    // relies on to see an empty field.
    steam_.makeFile(kBorisConfig, localConfig_);
  }

  // The expected file after a save: localConfig_ with the stored options replaced by `quoted`.
  // `quoted` must already be in file form, with its surrounding quotes and escapes.
  std::string localConfigWith(const std::string& quoted) const {
    std::string text = localConfig_;
    return text.replace(text.find(kStoredOptions), kStoredOptions.size(), quoted);
  }
  std::optional<std::string> borisConfig() { return readBytes(steam_.path() + kBorisConfig); }
  // Waits half a second for a dialog. Any dialog fails the test and is then dismissed, so the
  // program is not left blocked for later steps.
  void expectNoDialog() {
    MessageDialog dialog = app_->waitForDialog(500);
    EXPECT_FALSE(dialog) << "unexpected dialog: " << show(dialog.title) << ": " << show(dialog.text);
    if (dialog) answer(dialog, dialog.buttons.empty() ? L"OK" : L"No");
  }
  // Types the launch options and saves the tab, answering its question.
  void saveLaunchOptions(const std::wstring& text) {
    // The wait below makes sure the whole text has reached the field before Save reads it. Because
    // it is a fatal assertion inside a helper, callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    HWND field = control(L"LaunchOptions");
    typeText(field, text);
    ASSERT_TRUE(waitUntil([&] { return textOf(field) == text; }));
    click(control(L"SaveApply"));
    expectDialog("Confirm", "Сохранить сделанные Вами изменения?", L"Yes");
  }
  std::wstring registryLaunchOptions() {
    auto value = Registry::read(HKEY_CURRENT_USER, L"Software\\Valve\\Steam\\Apps\\440", L"LaunchOptions");
    auto text = value ? value->asString() : std::nullopt;
    return text ? *text : L"<none>";
  }

  ScratchFolder library_{L"Library"};
  // Boris's file as SetUp writes it. After a save that must not touch the file, it is compared
  // byte for byte against this.
  const std::string localConfig_ = LocalConfig(300);
  // Set only by the launch-options test, which starts its own copy so it can list that copy's
  // backup folder.
  std::unique_ptr<KestrelCopy> program_;
};

TEST_F(TodaysSteamTest, TheAccountsAreTheLoginsAndTheEditorLoadsFromTheSecondLibrary) {
  HWND main = launchToMainWindow();
  ASSERT_TRUE(main);
  // Each entry reads login (persona). Carol's persona keeps its quotes unescaped.
  EXPECT_EQ(comboItems(control(L"LoginSel")),
            (std::vector<std::wstring>{L"alice_tf (Alice)", L"boris_2fort (Борис)",
                                       L"carol (carol \"the medic\")"}));
  ASSERT_NO_FATAL_FAILURE(chooseAccount(0));
  openTab(1, L"CE_CFGEditor");
  HWND grid = control(L"CE_CFGEditor");
  choose(control(L"CE_CFSelector"), 0);  // autoexec.cfg
  click(control(L"CE_Load"));
  expectDialog("Confirm", "Заменить текущее содержимое редактора загружаемым из файла конфигурации?", L"Yes");
  // The rows arrive after the confirmation is answered, so the grid is polled instead of read at
  // once.
  ASSERT_TRUE(waitUntil([&] { return gridRowCount(grid) == 2; })) << gridRowCount(grid);
  EXPECT_EQ(gridCell(grid, 0, 0), L"fps_max");
  EXPECT_EQ(gridCell(grid, 0, 1), L"121");
  EXPECT_EQ(gridCell(grid, 1, 0), L"cl_showfps");
}

// A pack in tf\custom\ whose configs run the player's own from cfg\overrides\: the editor
// loads and saves those, says so under the grid, and leaves cfg\autoexec.cfg as it was.
TEST_F(TodaysSteamTest, WithAPackRunningTheOverridesTheEditorEditsThemAndSaysSo) {
  // A pack shaped as the config pack. Its configs run the player's files from cfg\overrides\.
  library_.makeFile(kGame + L"custom\\mastercomfig-base.vpk",
                    vpk::testing::VpkBytes(vpk::testing::PresetPackFiles()));
  // Different values from cfg\autoexec.cfg (144 against 121), so the grid shows which of the two
  // files was loaded.
  library_.makeFile(kGame + L"cfg\\overrides\\autoexec.cfg", "fps_max 144\r\nviewmodel_fov 90\r\n");
  HWND main = launchToMainWindow();
  ASSERT_TRUE(main);
  ASSERT_NO_FATAL_FAILURE(chooseAccount(0));
  openTab(1, L"CE_CFGEditor");
  HWND grid = control(L"CE_CFGEditor");
  HWND note = control(L"CE_FileSource");
  // The note under the grid is hidden until a config that the pack redirects is chosen.
  EXPECT_FALSE(IsWindowVisible(note));
  choose(control(L"CE_CFSelector"), 0);  // autoexec.cfg
  EXPECT_TRUE(waitUntil([&] { return IsWindowVisible(note) != FALSE; }));
  EXPECT_EQ(show(textOf(note)),
            "Редактируется файл cfg\\overrides\\autoexec.cfg: игра берёт autoexec.cfg из пакета "
            "mastercomfig-base.vpk (папка custom), а он выполняет этот Ваш файл.");
  click(control(L"CE_Load"));
  expectDialog("Confirm", "Заменить текущее содержимое редактора загружаемым из файла конфигурации?", L"Yes");
  ASSERT_TRUE(waitUntil([&] { return gridRowCount(grid) == 2; })) << gridRowCount(grid);
  // 144 proves the overrides file was loaded, not cfg\autoexec.cfg.
  EXPECT_EQ(gridCell(grid, 0, 1), L"144");
  EXPECT_EQ(gridCell(grid, 1, 0), L"viewmodel_fov");

  // Saves the grid's rows without a backup; they go to overrides\<file>.
  auto saveInto = [&](const std::string& file) {
    // Two questions follow: overwrite (Yes), then make a backup (No). The expected bytes are a
    // header line, a blank line, then the grid's rows, all with CRLF.
    click(control(L"CE_Save"));
    expectDialog("Confirm",
                 "Сохранить изменения в файл конфигурации overrides\\" + file +
                     "? Содержимое файла будет перезаписано!",
                 L"Yes");
    expectDialog("Confirm", "Сделать резервную копию файла overrides\\" + file + "?", L"No");
    // Read once the save is done: a reader holding the file open would make the replace fail.
    ASSERT_TRUE(waitForIdle(main));
    EXPECT_EQ(readBytes(library_.path() + kGame + L"cfg\\overrides\\" + wide(file)),
              "// Generated by Kestrel //\r\n\r\nfps_max 144\r\nviewmodel_fov 90\r\n")
        << file;
  };
  saveInto("autoexec.cfg");
  // The save went only to overrides\. The file next to it still has its original two lines.
  EXPECT_EQ(readBytes(library_.path() + kGame + L"cfg\\autoexec.cfg"), "fps_max 121\r\ncl_showfps 1\r\n");

  // The class configs are run through the pack's aliases; the grid's rows go to overrides\.
  choose(control(L"CE_CFSelector"), 3);  // scout.cfg
  // The note changes after the selection, so its text is polled until it names scout.cfg.
  EXPECT_TRUE(waitUntil([&] {
    return show(textOf(note)) ==
           "Редактируется файл cfg\\overrides\\scout.cfg: игра берёт scout.cfg из пакета "
           "mastercomfig-base.vpk (папка custom), а он выполняет этот Ваш файл.";
  })) << show(textOf(note));
  saveInto("scout.cfg");
  // The class config is written only under overrides\. No cfg\scout.cfg appears.
  EXPECT_FALSE(library_.exists(kGame + L"cfg\\scout.cfg"));
  expectNoDialog();
}

// The installed config must land in the library that holds the game, not under the Steam folder.
TEST_F(TodaysSteamTest, TheFpsInstallWritesIntoTheSecondLibrary) {
  ASSERT_TRUE(launchToMainWindow());
  ASSERT_NO_FATAL_FAILURE(chooseAccount(1));
  openTab(3, L"FP_ConfigSel");
  choose(control(L"FP_ConfigSel"), 0);
  click(control(L"FP_Install"));
  expectDialog("Warning", "Вы уверены что хотите установить этот конфиг?", L"Yes");
  expectDialog("Information", "Конфиг был успешно установлен!", L"OK");
  EXPECT_EQ(readBytes(library_.path() + kGame + L"cfg\\autoexec.cfg"),
            readBytes(shippedDataFolder() + L"brackenhall.cfg"));
}

TEST_F(TodaysSteamTest, TheFpsInstallNamesTheVpkWhoseAutoexecTheGameRunsAndADamagedOneBesideIt) {
  // A pack shaped as the widely used config pack, which runs the player's
  // cfg\overrides\autoexec.cfg; before it in the game's order, a download cut short.
  library_.makeFile(kGame + L"custom\\mastercomfig-base.vpk",
                    vpk::testing::VpkBytes(vpk::testing::PresetPackFiles()));
  // An empty file stands in for a cut-short download. The warning expected below calls it not a
  // VPK pack.
  library_.makeFile(kGame + L"custom\\Broken.vpk", "");
  // A custom folder with its own autoexec.cfg. No dialog names it, which expectNoDialog at the end
  // checks.
  library_.makeFile(kGame + L"custom\\zz_hud\\cfg\\autoexec.cfg", "exec hud\r\n");
  ASSERT_TRUE(launchToMainWindow());
  ASSERT_NO_FATAL_FAILURE(chooseAccount(1));
  openTab(3, L"FP_ConfigSel");
  choose(control(L"FP_ConfigSel"), 0);
  click(control(L"FP_Install"));
  expectDialog("Warning", "Вы уверены что хотите установить этот конфиг?", L"Yes");
  expectDialog("Information", "Конфиг был успешно установлен!", L"OK");
  // UTF-8 path of the game folder, used to build the full paths the warnings quote.
  const std::string game = utf8(library_.path() + kGame);
  expectDialog("Warning",
               "Пакет " + game + "custom\\Broken.vpk пропущен, файл повреждён: это не пакет VPK.",
               L"OK");
  expectDialog("Warning",
               "Внимание! Конфиг установлен, но не будет действовать, пока установлен пакет " + game +
                   "custom\\mastercomfig-base.vpk: игра выполняет autoexec.cfg из этого пакета, а он "
                   "загружает Ваши настройки из файла " + game + "cfg\\overrides\\autoexec.cfg, а не "
                   "установленный конфиг.",
               L"OK");
  expectNoDialog();
  // Despite the warnings, the shipped config is still written into cfg\autoexec.cfg.
  EXPECT_EQ(readBytes(library_.path() + kGame + L"cfg\\autoexec.cfg"),
            readBytes(shippedDataFolder() + L"brackenhall.cfg"));
}

TEST_F(TodaysSteamTest, CustomMapsGoFromTheDownloadsAndTheGamesOwnMapsStay) {
  for (const wchar_t* name : {L"maps\\ctf_2fort.bsp", L"maps\\pl_upward.bsp", L"download\\maps\\cp_orange.bsp",
                              L"download\\maps\\koth_lumber.bsp", L"download\\maps\\cp_orange.nav",
                              L"download\\readme.txt"})
    library_.makeFile(kGame + name, "data");
  ASSERT_TRUE(launchToMainWindow());
  ASSERT_NO_FATAL_FAILURE(chooseAccount(0));
  openTab(2, L"PS_RemCustMaps");
  click(control(L"PS_RemCustMaps"));
  expectDialog("Confirm",
               "Вы уверены, что хотите удалить все нестандартные карты? В следующий раз при заходе на сервер с такой "
               "картой, Вам придётся её скачать заново.",
               L"Yes");
  expectDialog("Information", "Все нестандартные карты были успешно удалены!", L"OK");
  EXPECT_EQ(library_.listing(kGame + L"download\\maps\\"), (std::vector<std::wstring>{L".", L".."}));
  EXPECT_TRUE(library_.exists(kGame + L"maps\\ctf_2fort.bsp"));
  EXPECT_TRUE(library_.exists(kGame + L"maps\\pl_upward.bsp"));
  EXPECT_TRUE(library_.exists(kGame + L"download\\readme.txt"));
}

TEST_F(TodaysSteamTest, TheLaunchOptionsOfTheChosenAccountAreShownAndSavedIntoItsFileWithABackup) {
  // Set before start-up, so the field has a value to show before any account is chosen.
  Registry::writeString(HKEY_CURRENT_USER, L"Software\\Valve\\Steam\\Apps\\440", L"LaunchOptions", L"-registry");
  program_ = std::make_unique<KestrelCopy>();
  launch(program_->executable());
  ASSERT_TRUE(app_->waitForMainWindow());
  HWND field = control(L"LaunchOptions");
  // With no account chosen yet, the field shows the registry's value.
  EXPECT_EQ(textOf(field), L"-registry");
  ASSERT_NO_FATAL_FAILURE(chooseAccount(1));
  EXPECT_TRUE(waitUntil([&] { return textOf(field) == L"-novid -console +exec \"my cfg\" -path C:\\tf2\\"; }))
      << show(textOf(field));
  // With no localconfig.vdf, the field shows no options at all. It does not fall back to the
  // registry's value.
  ASSERT_NO_FATAL_FAILURE(chooseAccount(0));  // no localconfig.vdf: no options of its own
  EXPECT_TRUE(waitUntil([&] { return textOf(field).empty(); })) << show(textOf(field));
  ASSERT_NO_FATAL_FAILURE(chooseAccount(1));

  ASSERT_NO_FATAL_FAILURE(saveLaunchOptions(L"-high +exec \"Кестрел\" C:\\cfg\\"));
  expectDialog("Information", "Изменения были успешно сохранены!", L"OK");
  EXPECT_EQ(registryLaunchOptions(), L"-high +exec \"Кестрел\" C:\\cfg\\");
  // The file gets the escaped form: inner quotes as `\"`, each backslash doubled, and the Cyrillic
  // word in UTF-8.
  EXPECT_EQ(borisConfig(), localConfigWith("\"-high +exec \\\"" + utf8(L"Кестрел") + "\\\" C:\\\\cfg\\\\\""));
  std::vector<std::wstring> beside = steam_.listing(L"userdata\\52079950\\config\\");
  // Sorted so the comparison does not depend on the order the listing returns.
  std::sort(beside.begin(), beside.end());
  // Only the edited file and the folder entries: the save leaves no backup or temporary file
  // beside it.
  EXPECT_EQ(beside, (std::vector<std::wstring>{L".", L"..", L"localconfig.vdf"}));

  // The copy is named after the account, out of the config backups' list.
  std::vector<std::wstring> backups;
  // The backup's name is the file's path under the Steam folder with dashes for separators, then a
  // dot and a suffix.
  for (const auto& name : program_->scratch().listing(L"BackUps\\LocalConfig\\"))
    if (name.starts_with(L"userdata-52079950-localconfig.vdf.")) backups.push_back(name);
  ASSERT_EQ(backups.size(), 1u);
  // 34 is the prefix's length: "userdata-" (9) plus "52079950-" (9) plus "localconfig.vdf." (16).
  // Everything after it must be digits.
  EXPECT_TRUE(std::all_of(backups[0].begin() + 34, backups[0].end(), iswdigit)) << show(backups[0]);
  // The backup holds the file as it was before the save.
  EXPECT_EQ(readBytes(program_->backupFolder() + L"LocalConfig\\" + backups[0]), localConfig_);
  for (const auto& name : program_->scratch().listing(L"BackUps\\"))
    EXPECT_FALSE(name.starts_with(L"localconfig")) << show(name);
}

TEST_F(TodaysSteamTest, WhileSteamRunsTheFileIsLeftAloneAndTheWarningSaysSo) {
  ASSERT_TRUE(launchToMainWindow());
  // Steam is started only now. At start-up the program would offer to end it.
  Program steam(steamStubExecutable(), L"");  // after start-up, which would offer to end it
  ASSERT_NO_FATAL_FAILURE(chooseAccount(1));
  ASSERT_NO_FATAL_FAILURE(saveLaunchOptions(L"-windowed"));
  expectDialog("Warning",
               "Графические настройки сохранены, а параметры запуска — нет: Steam запущен и при выходе "
               "перезапишет их. Закройте Steam и нажмите «Сохранить» ещё раз.",
               L"OK");
  expectNoDialog();
  // The registry still takes the new options, while the file is left as it was.
  EXPECT_EQ(registryLaunchOptions(), L"-windowed");
  EXPECT_EQ(borisConfig(), localConfig_);
}

// The field showed another account's options; this account's own cannot be read: it is emptied
// and locked, and a save leaves both the file and the registry's value alone.
TEST_F(TodaysSteamTest, ADamagedLocalConfigLocksTheFieldAndTheSaveLeavesItAndTheRegistryAlone) {
  // The text breaks off with no closing braces. Its third line opens the "Software" block, which
  // is the line and block the expected message names.
  const std::string damaged = "\"UserLocalConfigStore\"\n{\n\t\"Software\"\n\t{\n\t\t\"Other\"\t\t\"1\"\n";
  // Account 0's file, beside boris_2fort's intact one.
  const std::wstring aliceConfig = L"userdata\\39734273\\config\\localconfig.vdf";
  steam_.makeFile(aliceConfig, damaged);
  Registry::writeString(HKEY_CURRENT_USER, L"Software\\Valve\\Steam\\Apps\\440", L"LaunchOptions", L"-registry");
  const std::string where = "Файл " + utf8(steam_.path() + aliceConfig) +
                            " повреждён: в строке 3 у блока «Software» нет закрывающей скобки }.";
  ASSERT_TRUE(launchToMainWindow());
  HWND field = control(L"LaunchOptions");
  ASSERT_NO_FATAL_FAILURE(chooseAccount(1));
  // First the field shows another account's options, so the damaged file's effect shows as the
  // field being cleared.
  ASSERT_TRUE(waitUntil([&] { return textOf(field) == L"-novid -console +exec \"my cfg\" -path C:\\tf2\\"; }));
  // A plain selection rather than chooseAccount, because the error dialog that follows must be
  // answered here.
  choose(control(L"LoginSel"), 0);
  expectDialog("Kestrel", where, L"OK");
  // The field is emptied and disabled, so no options can be typed for this account.
  EXPECT_TRUE(waitUntil([&] { return textOf(field).empty() && !IsWindowEnabled(field); }))
      << show(textOf(field));
  click(control(L"SaveApply"));
  expectDialog("Confirm", "Сохранить сделанные Вами изменения?", L"Yes");
  // The save warning repeats the parse error, naming the file and its line.
  expectDialog("Warning",
               "Графические настройки сохранены, а параметры запуска — нет: их не удалось прочитать для "
               "этого логина. " + where,
               L"OK");
  expectNoDialog();
  EXPECT_EQ(readBytes(steam_.path() + aliceConfig), damaged);
  EXPECT_EQ(borisConfig(), localConfig_);
  // The registry keeps its value, because the options of this account could not be read.
  EXPECT_EQ(registryLaunchOptions(), L"-registry");
}

}  // namespace
}  // namespace kestrel::e2e
