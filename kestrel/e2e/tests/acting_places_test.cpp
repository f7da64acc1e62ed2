// Kestrel on today's Steam acts only in the game folder of the chosen account: a login spelled
// like Steam's shared folder is not given the shared game as its own, a manifest left behind
// by a move of the game loses to the library Steam counts the game in, an "installdir" that
// climbs out of steamapps\common\ is passed over, and removing all configs keeps the files the
// game ships itself.
#include "kestrel/e2e/tests/kestrel_fixture.h"
#include "kestrel/e2e/win32/driver/actions.h"
#include "kestrel/e2e/win32/driver/wait.h"
#include "kestrel/keyvalues/tests/steam_shaped_files.h"

namespace kestrel::e2e {
namespace {

// The game folder relative to a Steam library root, joined to each library's path by the tests.
const std::wstring kGame = L"steamapps\\common\\Team Fortress 2\\tf\\";

// Builds one numbered entry of libraryfolders.vdf for a scratch folder. The apps block lists app
// 440 only when countsTheGame is set; for example, libraryBlock("1", library_, true) gives an
// entry "1" whose apps hold "440". This is how each test says which library Steam counts the game
// in.
std::string libraryBlock(const char* number, const ScratchFolder& library, bool countsTheGame) {
  return std::string("\t\"") + number + "\"\n\t{\n\t\t\"path\"\t\t\"" + vdfPath(library.path()) +
         "\"\n\t\t\"apps\"\n\t\t{\n" + (countsTheGame ? "\t\t\t\"440\"\t\t\"31427262468\"\n" : "") +
         "\t\t}\n\t}\n";
}

// A minimal manifest for app 440. The caller's text goes into installdir as it stands, so the
// literal "..\\\\..\\\\Victim" puts doubled backslashes into the file.
std::string manifest(const std::string& installDir) {
  return "\"AppState\"\n{\n\t\"appid\"\t\t\"440\"\n\t\"installdir\"\t\t\"" + installDir + "\"\n}\n";
}

class ActingPlacesTest : public KestrelTest {
 protected:
  // Each test gets a registered scratch Steam folder before it writes any Steam files.
  void SetUp() override {
    KestrelTest::SetUp();
    registerScratchSteam();
  }
  // Writes a login list holding exactly one account, whose AccountName is login.
  void loginUsers(const std::string& login) {
    steam_.makeFile(L"config\\loginusers.vdf",
                    "\"users\"\n{\n\t\"76561198000000001\"\n\t{\n\t\t\"AccountName\"\t\t\"" + login +
                        "\"\n\t}\n}\n");
  }
  // Launches the program, picks the first account, opens tab 2 at the button and clicks it. It
  // then answers Yes to the confirmation and OK to the done message. The ASSERTs inside only end
  // this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void removeAnswering(const wchar_t* button, const std::string& question, const std::string& done) {
    ASSERT_TRUE(launchToMainWindow());
    ASSERT_NO_FATAL_FAILURE(chooseAccount(0));
    openTab(2, button);
    click(control(button));
    expectDialog("Confirm", question, L"Yes");
    expectDialog("Information", done, L"OK");
  }

  // Two more scratch folders, listed in libraryfolders.vdf as further Steam libraries.
  ScratchFolder library_{L"Library"};
  ScratchFolder games_{L"Games"};
};

// The only manifest sits in the Steam folder, so the game is the shared one under
// steamapps\common. Removing custom maps must take only download\maps and keep the maps the game
// ships.
TEST_F(ActingPlacesTest, ALoginCalledCommonGetsTheSharedGameAndItsOfficialMapsStay) {
  loginUsers("common");
  steam_.makeFile(L"steamapps\\appmanifest_440.acf", keyvalues::testing::kAppManifest440);
  for (const wchar_t* map : {L"maps\\ctf_2fort.bsp", L"maps\\pl_upward.bsp", L"download\\maps\\cp_orange.bsp"})
    steam_.makeFile(kGame + map, "map");
  ASSERT_NO_FATAL_FAILURE(removeAnswering(
      L"PS_RemCustMaps",
      "Вы уверены, что хотите удалить все нестандартные карты? В следующий раз при заходе на сервер с такой "
      "картой, Вам придётся её скачать заново.",
      "Все нестандартные карты были успешно удалены!"));
  EXPECT_TRUE(steam_.exists(kGame + L"maps\\ctf_2fort.bsp"));
  EXPECT_TRUE(steam_.exists(kGame + L"maps\\pl_upward.bsp"));
  EXPECT_FALSE(steam_.exists(kGame + L"download\\maps\\cp_orange.bsp"));
}

// Library 0, the Steam folder, does not count 440, and library 1 does. Both hold a manifest, but
// only the library has the game folder.
TEST_F(ActingPlacesTest, AStaleManifestLosesToTheLibrarySteamCountsTheGameIn) {
  loginUsers("alice_tf");
  steam_.makeFile(L"config\\libraryfolders.vdf",
                  "\"libraryfolders\"\n{\n" + libraryBlock("0", steam_, false) +
                      libraryBlock("1", library_, true) + "}\n");
  // Left in the Steam folder when the game moved to the library; its folder is gone.
  steam_.makeFile(L"steamapps\\appmanifest_440.acf", keyvalues::testing::kAppManifest440);
  library_.makeFile(L"steamapps\\appmanifest_440.acf", keyvalues::testing::kAppManifest440);
  library_.makeFile(kGame + L"materials\\temp\\1a2b3c4d.vtf", "spray");
  ASSERT_NO_FATAL_FAILURE(removeAnswering(L"PS_RemOldSpray", "Вы уверены, что хотите удалить кэш спреев?",
                                          "Содержимое кэша было успешно удалено!"));
  // The spray is gone only if the cache removal acted in the library and not in the Steam folder.
  EXPECT_FALSE(library_.exists(kGame + L"materials\\temp\\1a2b3c4d.vtf"));
}

// No library counts the game. library_ has a manifest whose installdir climbs out, and games_ has
// an ordinary manifest, so the game is expected to be found in games_.
TEST_F(ActingPlacesTest, AClimbingInstallDirIsPassedOverAndTheGamesOwnConfigsStay) {
  loginUsers("alice_tf");
  steam_.makeFile(L"config\\libraryfolders.vdf",
                  "\"libraryfolders\"\n{\n" + libraryBlock("0", steam_, false) +
                      libraryBlock("1", library_, false) + libraryBlock("2", games_, false) + "}\n");
  // From the library's steamapps\common\ two levels up: the library's own Victim folder.
  library_.makeFile(L"steamapps\\appmanifest_440.acf", manifest("..\\\\..\\\\Victim"));
  library_.makeFile(L"Victim\\tf\\cfg\\autoexec.cfg", "victim");
  games_.makeFile(L"steamapps\\appmanifest_440.acf", keyvalues::testing::kAppManifest440);
  const wchar_t* const players[] = {L"autoexec.cfg", L"config.cfg", L"scout.cfg"};
  const wchar_t* const games[] = {L"config_default.cfg", L"server_custom.cfg", L"mapcycle_default.txt",
                                  L"trusted_keys_base.txt", L"vscript_convar_allowlist.txt"};
  for (const wchar_t* name : players) games_.makeFile(kGame + L"cfg\\" + name, "mine");
  for (const wchar_t* name : games) games_.makeFile(kGame + L"cfg\\" + name, "the game's");
  ASSERT_NO_FATAL_FAILURE(removeAnswering(L"PS_RemOldCfgs",
                                          "Вы уверены, что хотите удалить все файлы конфигурации?",
                                          "Все файлы конфигурации были успешно удалены!"));
  for (const wchar_t* name : players) EXPECT_FALSE(games_.exists(kGame + L"cfg\\" + name)) << show(name);
  for (const wchar_t* name : games) EXPECT_TRUE(games_.exists(kGame + L"cfg\\" + name)) << show(name);
  // The victim's config is untouched, so the climbing installdir was never followed.
  EXPECT_TRUE(library_.exists(L"Victim\\tf\\cfg\\autoexec.cfg"));
}

// library_ counts the game, but its only manifest climbs out. The program finds no game and names
// both libraries in the order libraryfolders.vdf lists them.
TEST_F(ActingPlacesTest, WithOnlyTheClimbingManifestTheGameIsNotFoundThere) {
  loginUsers("alice_tf");
  steam_.makeFile(L"config\\libraryfolders.vdf",
                  "\"libraryfolders\"\n{\n" + libraryBlock("0", steam_, false) +
                      libraryBlock("1", library_, true) + "}\n");
  library_.makeFile(L"steamapps\\appmanifest_440.acf", manifest("..\\\\..\\\\Victim"));
  library_.makeFile(L"Victim\\tf\\cfg\\autoexec.cfg", "victim");
  ASSERT_TRUE(launchToMainWindow());
  ASSERT_NO_FATAL_FAILURE(chooseAccount(0));
  openTab(2, L"PS_RemOldCfgs");
  click(control(L"PS_RemOldCfgs"));
  expectDialog("Warning",
               "Игра Team Fortress 2 не найдена. Установите её в Steam (или проверьте в Steam "
               "целостность её файлов) и повторите попытку.\nKestrel искал её в библиотеках Steam: " +
                   utf8(steam_.path()) + ", " + utf8(library_.path()),
               L"OK");
  EXPECT_TRUE(library_.exists(L"Victim\\tf\\cfg\\autoexec.cfg"));
}

TEST_F(ActingPlacesTest, ALoginSwitchThatIsNoFolderNameStopsStartUp) {
  launch(L"-login ..\\..\\Victim");
  // Start-up shows the error before the window, which opens all the same.
  expectDialog("Kestrel",
               "Логин «..\\..\\Victim», указанный после -login, не может быть именем папки. "
               "Запустите Kestrel без -login и выберите логин в списке.",
               L"OK");
  ASSERT_TRUE(app_->waitForMainWindow());
  // No login is offered in the selector after the refused switch.
  EXPECT_TRUE(comboItems(control(L"LoginSel")).empty());
}

}  // namespace
}  // namespace kestrel::e2e
