// The two layouts: which accounts an installation offers, where the game folder of an account
// is, and where today's Steam keeps an account's launch options.
#include <gtest/gtest.h>

#include <functional>

#include "kestrel/keyvalues/key_values.h"
#include "kestrel/keyvalues/tests/steam_shaped_files.h"
#include "kestrel/platform/memory/memory_file_system.h"
#include "kestrel/steam/account_launch_options.h"
#include "kestrel/steam/accounts.h"
#include "kestrel/steam/game_folder.h"
#include "kestrel/steam/installation.h"
#include "kestrel/ui/headless/scripted_dialogs.h"

namespace kestrel::steam {
namespace {

using namespace keyvalues::testing;
using Kind = GameFolder::Kind;
using Names = std::vector<std::string>;

// Steam folder for most tests; it ends in a backslash because the path-building functions append
// "steamapps\\", "config\\" and so on directly to it.
constexpr char kSteam[] = "C:\\Program Files (x86)\\Steam\\";

// The sample must contain the installdir line exactly, both tabs included, or find returns npos
// and replace throws std::out_of_range.
std::string manifestWithInstallDir(const std::string& dir) {
  std::string text = kAppManifest440;
  const std::string from = "\"installdir\"\t\t\"Team Fortress 2\"";
  return text.replace(text.find(from), from.size(), "\"installdir\"\t\t\"" + dir + "\"");
}

// Holds an in-memory file system; tests that never call today() see only the older per-account
// layout.
class Installation : public ::testing::Test {
 protected:
  // Today's Steam folder with its own working folders under steamapps, and the three accounts.
  void today() {
    files.addFile(std::string(kSteam) + "config\\loginusers.vdf", kLoginUsers);
    for (const char* own : {"common", "downloading", "shadercache", "temp", "workshop", "sourcemods",
                            "compatdata", "music"})
      files.addFolder(std::string(kSteam) + "steamapps\\" + own);
  }
  void file(const std::string& path, const std::string& text) { files.addFile(path, text); }
  // A library's manifest naming `dir`, and the game folder it names.
  void install(const std::string& library, const std::string& dir = "Team Fortress 2") {
    file(library + "steamapps\\appmanifest_440.acf", manifestWithInstallDir(dir));
    files.addFolder(library + "steamapps\\common\\" + dir + "\\tf");
  }

  // Collects each account's display form, the login with the persona name in parentheses when
  // there is one, in the order ListAccounts returns them.
  Names shown() {
    Names names;
    for (const Account& a : ListAccounts(files, kSteam)) names.push_back(a.shown());
    return names;
  }
  GameFolder game(const std::string& account) { return FindGameFolder(files, kSteam, account); }

  platform::MemoryFileSystem files;
};

TEST_F(Installation, PartsLayoutListsAccountFoldersAndComposesTheirGameFolderUntested) {
  files.addFolder("C:\\Steam\\steamapps\\alice");
  files.addFolder("C:\\Steam\\steamapps\\common");
  files.addFolder("C:\\Steam\\steamapps\\shadercache");
  files.addFolder("C:\\Steam\\steamapps\\bob");
  // A libraryfolders.vdf alone does not make today's layout.
  files.addFile("C:\\Steam\\config\\libraryfolders.vdf", kLibraryFoldersNew);

  std::vector<Account> accounts = ListAccounts(files, "C:\\Steam\\");
  // Accounts of this layout carry an empty persona name.
  EXPECT_EQ(accounts, (std::vector<Account>{{"alice", ""}, {"bob", ""}}));
  const GameFolder alice = FindGameFolder(files, "C:\\Steam\\", "alice");
  EXPECT_EQ(alice.kind, Kind::PerAccount);
  EXPECT_EQ(alice.path, "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\");
  EXPECT_EQ(alice.configFolder(), "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\");
  EXPECT_EQ(FindGameFolder(files, "NOTINSTALLED", "alice").path,
            "NOTINSTALLEDsteamapps\\alice\\team fortress 2\\tf\\");
  EXPECT_EQ(FindGameFolder(files, "", "alice").path, "steamapps\\alice\\team fortress 2\\tf\\");
}

TEST_F(Installation, TodaysAccountsAreTheLoginsOfLoginUsersInFileOrder) {
  today();
  EXPECT_EQ(shown(), (Names{"alice_tf (Alice)", "boris_2fort (Борис)", "carol (carol \"the medic\")"}));
  // accountId comes from each block's key in loginusers.vdf.
  const auto users = ReadLoginUsers(files, kSteam);
  ASSERT_EQ(users.size(), 3u);
  EXPECT_EQ(users[0].accountId, 39734273u);
  EXPECT_EQ(users[1].accountId, 52079950u);
  EXPECT_EQ(users[2].accountId, 22202u);
}

// Blocks stay in file order whatever their Timestamp, a block without AccountName is dropped, and
// a key that is not a number leaves accountId as nullopt; so index 1 is the file's third block.
TEST_F(Installation, AccountsDoNotDependOnMostRecentAndSkipBlocksWithoutALogin) {
  file(std::string(kSteam) + "config\\loginusers.vdf",
       "\"users\"\n{\n"
       "\t\"76561198000000002\"\n\t{\n\t\t\"AccountName\"\t\t\"zed\"\n\t\t\"Timestamp\"\t\t\"1\"\n\t}\n"
       "\t\"76561198000000003\"\n\t{\n\t\t\"PersonaName\"\t\t\"no login\"\n\t}\n"
       "\t\"not-an-id\"\n\t{\n\t\t\"AccountName\"\t\t\"amy\"\n\t\t\"Timestamp\"\t\t\"9\"\n\t}\n"
       "}\n");
  EXPECT_EQ(shown(), (Names{"zed", "amy"}));
  EXPECT_EQ(ReadLoginUsers(files, kSteam)[1].accountId, std::nullopt);
}

// With the manifest in the Steam folder's own library and no libraryfolders.vdf, a login without a
// folder of its own gets the shared game folder.
TEST_F(Installation, TodaysGameInTheSteamFoldersOwnLibrary) {
  today();
  install(kSteam);
  const GameFolder g = game("boris_2fort");
  EXPECT_EQ(g.kind, Kind::Shared);
  EXPECT_EQ(g.path, "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Team Fortress 2\\tf\\");
}

// The Steam folder is listed first, then each library from config\\libraryfolders.vdf with a
// trailing backslash; the game path uses the manifest's installdir, not the game's usual name.
TEST_F(Installation, TodaysGameInASecondLibraryOfTheNewFormatInTheFolderTheManifestNames) {
  today();
  file(std::string(kSteam) + "config\\libraryfolders.vdf", kLibraryFoldersNew);
  install("D:\\SteamLibrary\\", "TF2 Moved");
  EXPECT_EQ(LibraryFolders(files, kSteam), (Names{kSteam, "D:\\SteamLibrary\\"}));
  const GameFolder g = game("alice_tf");
  EXPECT_EQ(g.kind, Kind::Shared);
  EXPECT_EQ(g.path, "D:\\SteamLibrary\\steamapps\\common\\TF2 Moved\\tf\\");
  EXPECT_EQ(g.configFolder(), "D:\\SteamLibrary\\steamapps\\common\\TF2 Moved\\tf\\cfg\\");
}

// The older format, kept under steamapps\\, also supplies libraries.
TEST_F(Installation, TodaysGameInALibraryOfTheOldFormat) {
  today();
  file(std::string(kSteam) + "steamapps\\libraryfolders.vdf", kLibraryFoldersOld);
  install("E:\\Games\\SteamLibrary\\");
  EXPECT_EQ(LibraryFolders(files, kSteam), (Names{kSteam, "E:\\Games\\SteamLibrary\\"}));
  EXPECT_EQ(game("carol").path, "E:\\Games\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\");
}

// Config's libraries come first; "d:\\\\steamlibrary\\\\" is taken as the D: library already
// listed despite case and the trailing separator, while "e:/games/steamlibrary" has its slashes
// turned into backslashes with its case kept.
TEST_F(Installation, TheConfigCopyOfLibraryFoldersComesFirstAndEachLibraryOnce) {
  today();
  file(std::string(kSteam) + "config\\libraryfolders.vdf", kLibraryFoldersNew);
  file(std::string(kSteam) + "steamapps\\libraryfolders.vdf",
       "\"libraryfolders\"\n{\n\t\"1\"\t\t\"e:/games/steamlibrary\"\n\t\"2\"\t\t\"d:\\\\steamlibrary\\\\\"\n}\n");
  EXPECT_EQ(LibraryFolders(files, kSteam), (Names{kSteam, "D:\\SteamLibrary\\", "e:\\games\\steamlibrary\\"}));
  // The master copy says D: holds the game; the older copy's plain strings count nothing.
  EXPECT_EQ(SteamLibraries(files, kSteam),
            (std::vector<Library>{{kSteam, false}, {"D:\\SteamLibrary\\", true},
                                  {"e:\\games\\steamlibrary\\", false}}));
}

// Which library holds the game when manifests outlive a move of the game, or name a folder
// that is not one: the steamapps\common\<installdir>\tf\ must exist, "installdir" must be
// one folder name, and among several, the library libraryfolders.vdf counts the game in wins.
struct LibraryCase {
  // Also the generated test's name, so it must be a valid identifier.
  const char* name;
  // Adds files on top of what today() wrote.
  std::function<void(platform::MemoryFileSystem&)> make;
  const char* gameFolder;  // "" when not found
};

// Each case starts from today's layout with the fixture's file system.
class WhichLibrary : public Installation, public ::testing::WithParamInterface<LibraryCase> {};

TEST_P(WhichLibrary, HoldsTheGame) {
  today();
  GetParam().make(files);
  // Only the path is compared, so an expected "" means not found.
  EXPECT_EQ(game("alice_tf").path, GetParam().gameFolder);
}

// Writes a manifest without its game folder, as a manifest left behind after the game moved would
// be.
void manifest(platform::MemoryFileSystem& f, const std::string& library, const std::string& dir) {
  f.addFile(library + "steamapps\\appmanifest_440.acf", manifestWithInstallDir(dir));
}
// A manifest and the tf folder it names: a library that really holds the game.
void gameFolder(platform::MemoryFileSystem& f, const std::string& library, const std::string& dir) {
  manifest(f, library, dir);
  f.addFolder(library + "steamapps\\common\\" + dir + "\\tf");
}
// Libraries C: (the Steam folder), D: and E:; `counts` is the one whose "apps" lists 440.
void libraries(platform::MemoryFileSystem& f, const std::string& counts) {
  // Backslashes are doubled as the file's escaping requires; every block lists another app, so
  // only `counts` decides which one lists 440, and an empty `counts` matches none.
  auto block = [&](const char* n, const std::string& path) {
    std::string escaped;
    for (char c : path) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return std::string("\t\"") + n + "\"\n\t{\n\t\t\"path\"\t\t\"" + escaped +
           "\"\n\t\t\"apps\"\n\t\t{\n" + (path == counts ? "\t\t\t\"440\"\t\t\"100\"\n" : "") +
           "\t\t\t\"228980\"\t\t\"1\"\n\t\t}\n\t}\n";
  };
  // Written under config, the copy read first.
  f.addFile(std::string(kSteam) + "config\\libraryfolders.vdf",
            "\"libraryfolders\"\n{\n" + block("0", "C:\\Program Files (x86)\\Steam") +
                block("1", "D:\\SteamLibrary") + block("2", "E:\\Games") + "}\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WhichLibrary,
    ::testing::Values(
        // A manifest left in the Steam folder after the game moved to D: (the stale one first).
        LibraryCase{"AStaleManifestFirstIsPassedOver",
                    [](auto& f) {
                      // The Steam folder's manifest is read first, but with no tf folder it is
                      // passed over for D:.
                      libraries(f, "D:\\SteamLibrary");
                      manifest(f, kSteam, "Team Fortress 2");
                      gameFolder(f, "D:\\SteamLibrary\\", "Team Fortress 2");
                    },
                    "D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\"},
        LibraryCase{"AStaleManifestAloneIsNoGame",
                    [](auto& f) {
                      // D: counts the game and has a manifest, yet without the folder nothing is
                      // found.
                      libraries(f, "D:\\SteamLibrary");
                      manifest(f, "D:\\SteamLibrary\\", "Team Fortress 2");
                    },
                    ""},
        // A copy restored by hand beside the one Steam counts: Steam's wins.
        LibraryCase{"TheLibraryThatCountsTheGameWins",
                    [](auto& f) {
                      // Both D: and E: hold the game; E:, which lists 440, wins although D: comes
                      // first.
                      libraries(f, "E:\\Games");
                      gameFolder(f, "D:\\SteamLibrary\\", "Team Fortress 2");
                      gameFolder(f, "E:\\Games\\", "Team Fortress 2");
                    },
                    "E:\\Games\\steamapps\\common\\Team Fortress 2\\tf\\"},
        LibraryCase{"NoneCountsItTheFirstWins",
                    [](auto& f) {
                      // No library counts the game, so library order decides: D: comes before E:
                      // whatever order the files were written in, and its own installdir "TF2" is
                      // used.
                      libraries(f, "");
                      gameFolder(f, "E:\\Games\\", "Team Fortress 2");
                      gameFolder(f, "D:\\SteamLibrary\\", "TF2");
                    },
                    "D:\\SteamLibrary\\steamapps\\common\\TF2\\tf\\"},
        LibraryCase{"TheOneThatCountsItButHasNoFolderDoesNotWin",
                    [](auto& f) {
                      // E: counts the game but holds only a manifest, so D:, whose folder exists,
                      // wins.
                      libraries(f, "E:\\Games");
                      gameFolder(f, "D:\\SteamLibrary\\", "Team Fortress 2");
                      manifest(f, "E:\\Games\\", "Team Fortress 2");
                    },
                    "D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\"},
        // An "installdir" that climbs out of steamapps\common\, even to a folder that exists.
        LibraryCase{"AnInstallDirThatClimbsOutIsIgnored",
                    [](auto& f) {
                      // Folders exist both at the literal climbing path and where it leads, yet
                      // neither is accepted, since installdir must be a single folder name.
                      libraries(f, "D:\\SteamLibrary");
                      manifest(f, "D:\\SteamLibrary\\", "..\\..\\..\\Victim");
                      f.addFolder("C:\\Victim\\tf\\cfg");
                      f.addFolder("D:\\SteamLibrary\\steamapps\\common\\..\\..\\..\\Victim\\tf");
                    },
                    ""},
        LibraryCase{"AnInstallDirWithASlashOrADriveIsIgnored",
                    [](auto& f) {
                      // "C:/Victim" has a separator and a drive, so D:'s manifest is skipped even
                      // though D: counts the game, and E: wins.
                      libraries(f, "D:\\SteamLibrary");
                      manifest(f, "D:\\SteamLibrary\\", "C:/Victim");
                      gameFolder(f, "E:\\Games\\", "Team Fortress 2");
                    },
                    "E:\\Games\\steamapps\\common\\Team Fortress 2\\tf\\"},
        // A relative library would be taken from the working folder.
        LibraryCase{"ARelativeLibraryIsLeftOut",
                    [](auto& f) {
                      // The library "SteamLibrary" is relative; although the game exists under the
                      // working folder, the library is dropped and the Steam folder has no
                      // manifest.
                      f.addFile(std::string(kSteam) + "config\\libraryfolders.vdf",
                                "\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"SteamLibrary\"\n\t}\n}\n");
                      f.setWorkingFolder("C:\\Work\\");
                      gameFolder(f, "C:\\Work\\SteamLibrary\\", "Team Fortress 2");
                    },
                    ""},
        LibraryCase{"ALibraryOnAShareCounts",
                    [](auto& f) {
                      // The share path is escaped as the file stores it; a share is a full path,
                      // so its library is searched.
                      f.addFile(std::string(kSteam) + "config\\libraryfolders.vdf",
                                "\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"\\\\\\\\nas\\\\games\"\n\t}\n}\n");
                      gameFolder(f, "\\\\nas\\games\\", "Team Fortress 2");
                    },
                    "\\\\nas\\games\\steamapps\\common\\Team Fortress 2\\tf\\"}),
    [](const auto& info) { return std::string(info.param.name); });

// What was passed over (a library that is no full path, a manifest naming no folder name or a
// folder that is gone) leaves the warning as short as ever: one line of where Kestrel looked.
TEST_F(Installation, WhatWasPassedOverIsNotTheGameAndTheWarningSaysWhereKestrelLooked) {
  // The Steam folder's manifest has no folder, D:'s installdir climbs out and the older copy adds
  // a relative "Games", so the warning lists only the three full-path libraries from config.
  today();
  libraries(files, "D:\\SteamLibrary");
  manifest(files, kSteam, "Team Fortress 2");
  manifest(files, "D:\\SteamLibrary\\", "..\\..\\Victim");
  file(std::string(kSteam) + "steamapps\\libraryfolders.vdf",
       "\"libraryfolders\"\n{\n\t\"1\"\t\t\"Games\"\n}\n");
  const GameFolder g = game("alice_tf");
  ASSERT_FALSE(g.found());
  // The not-found text, then one line of the searched libraries joined with ", ".
  EXPECT_EQ(GameNotFoundText(g),
            "Игра Team Fortress 2 не найдена. Установите её в Steam (или проверьте в Steam "
            "целостность её файлов) и повторите попытку.\nKestrel искал её в библиотеках Steam: "
            "C:\\Program Files (x86)\\Steam\\, D:\\SteamLibrary\\, E:\\Games\\");
}

TEST_F(Installation, AGameInNoLibraryIsNotFoundAndTheRoomIsWarnedWithWhatWasLookedFor) {
  today();
  file(std::string(kSteam) + "config\\libraryfolders.vdf", kLibraryFoldersNew);
  // A manifest that names no folder does not count.
  file("D:\\SteamLibrary\\steamapps\\appmanifest_440.acf", "\"AppState\"\n{\n\t\"appid\"\t\t\"440\"\n}\n");
  const GameFolder g = game("alice_tf");
  EXPECT_EQ(g.kind, Kind::NotFound);
  EXPECT_FALSE(g.found());
  // A game not found has an empty path.
  EXPECT_EQ(g.path, "");

  ui::ScriptedDialogs dialogs;
  // GameFolderToActOn shows the warning through the dialogs as one Warning with an OK button and
  // returns nullopt; here kLibraryFoldersNew names the Steam folder and D:.
  EXPECT_EQ(GameFolderToActOn(files, dialogs, kSteam, "alice_tf"), std::nullopt);
  EXPECT_EQ(dialogs.shown(),
            std::vector<ui::DialogRecord>{ui::message(
                ui::MessageKind::Warning, ui::MessageButtons::Ok,
                "Игра Team Fortress 2 не найдена. Установите её в Steam (или проверьте в Steam "
                "целостность её файлов) и повторите попытку.\nKestrel искал её в библиотеках Steam: "
                "C:\\Program Files (x86)\\Steam\\, D:\\SteamLibrary\\")});
}

// A steamapps subfolder that is not Steam's own counts as an account only if it holds team
// fortress 2\\tf, and is listed after the logins; "nogame" is not. A login with such a folder,
// matched in any letter case, gets it as its game folder spelled with the login's case; others get
// the shared one.
TEST_F(Installation, AnOldLayoutFolderInsideTodaysInstallationIsAnAccountWithItsOwnGameFolder) {
  today();
  install(kSteam);
  files.addFolder(std::string(kSteam) + "steamapps\\olduser\\team fortress 2\\tf\\cfg");
  files.addFolder(std::string(kSteam) + "steamapps\\ALICE_TF\\team fortress 2\\tf");
  files.addFolder(std::string(kSteam) + "steamapps\\nogame\\something");

  EXPECT_EQ(shown(), (Names{"alice_tf (Alice)", "boris_2fort (Борис)", "carol (carol \"the medic\")",
                            "olduser"}));
  EXPECT_EQ(game("olduser").kind, Kind::PerAccount);
  EXPECT_EQ(game("olduser").path, "C:\\Program Files (x86)\\Steam\\steamapps\\olduser\\team fortress 2\\tf\\");
  EXPECT_EQ(game("alice_tf").path, "C:\\Program Files (x86)\\Steam\\steamapps\\alice_tf\\team fortress 2\\tf\\");
  EXPECT_EQ(game("boris_2fort").path,
            "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Team Fortress 2\\tf\\");
}

// A login spelled like one of Steam's own folders, or one that is not a folder name, has no
// folder of its own: on today's Steam "common" would make the shared game its own.
struct LoginCase {
  const char* login;
  const char* todaysGameFolder;  // the shared game, never steamapps\<login>\...
  // The warning expected when the older layout is searched for this login.
  const char* oldLayoutWarning;
};

class LoginsThatNameNoFolder : public Installation, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LoginsThatNameNoFolder, HaveNoOwnGameFolder) {
  const LoginCase& c = GetParam();
  today();
  install(kSteam);
  // Decoys a login joined straight onto steamapps would reach; each case must still get the shared
  // folder.
  files.addFolder(std::string(kSteam) + "steamapps\\common\\team fortress 2\\tf\\maps");
  files.addFolder(std::string(kSteam) + "steamapps\\music\\team fortress 2\\tf");
  files.addFolder("C:\\Victim\\team fortress 2\\tf");
  const GameFolder today = game(c.login);
  EXPECT_EQ(today.kind, Kind::Shared);
  EXPECT_EQ(today.path, c.todaysGameFolder);

  // In the older layout the login is the only way to the game, so it must not be found and the
  // warning names which rule the login broke.
  platform::MemoryFileSystem old;
  old.addFolder("C:\\Steam\\steamapps\\common\\team fortress 2\\tf");
  const GameFolder before2013 = FindGameFolder(old, "C:\\Steam\\", c.login);
  EXPECT_FALSE(before2013.found());
  EXPECT_EQ(GameNotFoundText(before2013), c.oldLayoutWarning);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginsThatNameNoFolder,
    ::testing::Values(
        LoginCase{"common", "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Team Fortress 2\\tf\\",
                  "У логина «common» нет своей папки игры: так называется служебная папка Steam. "
                  "Выберите в списке другой логин."},
        LoginCase{"Common", "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Team Fortress 2\\tf\\",
                  "У логина «Common» нет своей папки игры: так называется служебная папка Steam. "
                  "Выберите в списке другой логин."},
        LoginCase{"MUSIC", "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Team Fortress 2\\tf\\",
                  "У логина «MUSIC» нет своей папки игры: так называется служебная папка Steam. "
                  "Выберите в списке другой логин."},
        LoginCase{"common.", "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Team Fortress 2\\tf\\",
                  "У логина «common.» нет своей папки игры: такое имя не может быть именем папки. "
                  "Выберите в списке другой логин."},
        LoginCase{"..\\..\\..\\Victim", "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Team Fortress 2\\tf\\",
                  "У логина «..\\..\\..\\Victim» нет своей папки игры: такое имя не может быть именем папки. "
                  "Выберите в списке другой логин."},
        LoginCase{"C:", "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Team Fortress 2\\tf\\",
                  "У логина «C:» нет своей папки игры: такое имя не может быть именем папки. "
                  "Выберите в списке другой логин."}));

TEST_F(Installation, TodaysAccountFoldersLeaveOutSteamsOwnInAnyLetterCase) {
  today();
  install(kSteam);
  // Steam's own folders are left out in any letter case, even when they hold a game folder.
  for (const char* folder : {"Common", "SHADERCACHE", "Music", "olduser"})
    files.addFolder(std::string(kSteam) + "steamapps\\" + folder + "\\team fortress 2\\tf");
  EXPECT_EQ(shown(), (Names{"alice_tf (Alice)", "boris_2fort (Борис)", "carol (carol \"the medic\")",
                            "olduser"}));
}

TEST_F(Installation, ADamagedFileOfSteamsIsAnErrorNamingItAndTheLine) {
  today();
  file(std::string(kSteam) + "config\\libraryfolders.vdf", "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n");
  try {
    game("alice_tf");
    // Reached only if no ParseError was thrown.
    FAIL() << "no error";
  } catch (const keyvalues::ParseError& e) {
    EXPECT_STREQ(e.what(),
                 "Файл C:\\Program Files (x86)\\Steam\\config\\libraryfolders.vdf повреждён: в "
                 "строке 3 у блока «0» нет закрывающей скобки }.");
  }
}

TEST_F(Installation, TodaysAccountKeepsItsLaunchOptionsInItsUserdataFolder) {
  const std::string boris = "C:\\Program Files (x86)\\Steam\\userdata\\52079950\\config\\localconfig.vdf";
  // Before today() there is no loginusers.vdf, so no account has a userdata folder.
  EXPECT_EQ(LocalConfigPath(files, kSteam, "boris_2fort"), std::nullopt);  // the layout of before 2013
  today();
  files.addFolder(std::string(kSteam) + "steamapps\\olduser\\team fortress 2");
  // The folder is named by the accountId ReadLoginUsers gave that login, which is matched ignoring
  // case; a folder account has no id, so gets nullopt.
  EXPECT_EQ(LocalConfigPath(files, kSteam, "boris_2fort"), boris);
  EXPECT_EQ(LocalConfigPath(files, kSteam, "BORIS_2FORT"), boris);
  EXPECT_EQ(LocalConfigPath(files, kSteam, "olduser"), std::nullopt);

  // A missing file and a file without the value both read as "".
  EXPECT_EQ(ReadAccountLaunchOptions(files, boris), "");  // no file yet
  file(boris, LocalConfig(3));
  EXPECT_EQ(ReadAccountLaunchOptions(files, boris), "-novid -console +exec \"my cfg\" -path C:\\tf2\\");
  file(boris, "\"UserLocalConfigStore\"\n{\n\t\"friends\"\n\t{\n\t}\n}\n");
  EXPECT_EQ(ReadAccountLaunchOptions(files, boris), "");
}

// WithAccountLaunchOptions returns new text: it swaps only the quoted value, escaping quotes and
// backslashes, and leaves everything else identical. Empty text gets the whole chain of blocks
// down to apps\\440 made with tabs, and damaged text throws rather than being rebuilt.
TEST_F(Installation, WritingAnAccountsLaunchOptionsChangesOnlyThatValueOrMakesItsBlocks) {
  const std::string path = "C:\\x\\localconfig.vdf";
  const std::string text = LocalConfig(5);
  std::string expected = text;
  // The stored value as it appears in the file, quotes and backslashes escaped.
  const std::string old = "\"-novid -console +exec \\\"my cfg\\\" -path C:\\\\tf2\\\\\"";
  expected.replace(expected.find(old), old.size(), "\"-dxlevel 95 \\\"q\\\"\"");
  EXPECT_EQ(WithAccountLaunchOptions(text, path, "-dxlevel 95 \"q\""), expected);

  EXPECT_EQ(WithAccountLaunchOptions("", path, "-novid"),
            "\"UserLocalConfigStore\"\n{\n\t\"Software\"\n\t{\n\t\t\"Valve\"\n\t\t{\n\t\t\t\"Steam\"\n"
            "\t\t\t{\n\t\t\t\t\"apps\"\n\t\t\t\t{\n\t\t\t\t\t\"440\"\n\t\t\t\t\t{\n"
            "\t\t\t\t\t\t\"LaunchOptions\"\t\t\"-novid\"\n\t\t\t\t\t}\n\t\t\t\t}\n\t\t\t}\n\t\t}\n\t}\n}\n");
  EXPECT_THROW(WithAccountLaunchOptions("\"UserLocalConfigStore\"\n{\n", path, "-novid"),
               keyvalues::ParseError);
}

}  // namespace
}  // namespace kestrel::steam
