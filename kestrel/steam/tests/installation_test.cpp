// The two layouts: which accounts an installation offers, where the game folder of an account
// is, and where today's Steam keeps an account's launch options.
#include <gtest/gtest.h>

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

constexpr char kSteam[] = "C:\\Program Files (x86)\\Steam\\";

std::string manifestWithInstallDir(const std::string& dir) {
  std::string text = kAppManifest440;
  const std::string from = "\"installdir\"\t\t\"Team Fortress 2\"";
  return text.replace(text.find(from), from.size(), "\"installdir\"\t\t\"" + dir + "\"");
}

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
  const auto users = ReadLoginUsers(files, kSteam);
  ASSERT_EQ(users.size(), 3u);
  EXPECT_EQ(users[0].accountId, 39734273u);
  EXPECT_EQ(users[1].accountId, 52079950u);
  EXPECT_EQ(users[2].accountId, 22202u);
}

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

TEST_F(Installation, TodaysGameInTheSteamFoldersOwnLibrary) {
  today();
  file(std::string(kSteam) + "steamapps\\appmanifest_440.acf", kAppManifest440);
  const GameFolder g = game("boris_2fort");
  EXPECT_EQ(g.kind, Kind::Shared);
  EXPECT_EQ(g.path, "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Team Fortress 2\\tf\\");
}

TEST_F(Installation, TodaysGameInASecondLibraryOfTheNewFormatInTheFolderTheManifestNames) {
  today();
  file(std::string(kSteam) + "config\\libraryfolders.vdf", kLibraryFoldersNew);
  file("D:\\SteamLibrary\\steamapps\\appmanifest_440.acf", manifestWithInstallDir("TF2 Moved"));
  EXPECT_EQ(LibraryFolders(files, kSteam), (Names{kSteam, "D:\\SteamLibrary\\"}));
  const GameFolder g = game("alice_tf");
  EXPECT_EQ(g.kind, Kind::Shared);
  EXPECT_EQ(g.path, "D:\\SteamLibrary\\steamapps\\common\\TF2 Moved\\tf\\");
  EXPECT_EQ(g.configFolder(), "D:\\SteamLibrary\\steamapps\\common\\TF2 Moved\\tf\\cfg\\");
}

TEST_F(Installation, TodaysGameInALibraryOfTheOldFormat) {
  today();
  file(std::string(kSteam) + "steamapps\\libraryfolders.vdf", kLibraryFoldersOld);
  file("E:\\Games\\SteamLibrary\\steamapps\\appmanifest_440.acf", kAppManifest440);
  EXPECT_EQ(LibraryFolders(files, kSteam), (Names{kSteam, "E:\\Games\\SteamLibrary\\"}));
  EXPECT_EQ(game("carol").path, "E:\\Games\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\");
}

TEST_F(Installation, TheConfigCopyOfLibraryFoldersComesFirstAndEachLibraryOnce) {
  today();
  file(std::string(kSteam) + "config\\libraryfolders.vdf", kLibraryFoldersNew);
  file(std::string(kSteam) + "steamapps\\libraryfolders.vdf",
       "\"libraryfolders\"\n{\n\t\"1\"\t\t\"e:/games/steamlibrary\"\n\t\"2\"\t\t\"d:\\\\steamlibrary\\\\\"\n}\n");
  file("D:\\SteamLibrary\\steamapps\\appmanifest_440.acf", kAppManifest440);
  file("E:\\Games\\SteamLibrary\\steamapps\\appmanifest_440.acf", manifestWithInstallDir("Other"));
  EXPECT_EQ(LibraryFolders(files, kSteam), (Names{kSteam, "D:\\SteamLibrary\\", "e:\\games\\steamlibrary\\"}));
  EXPECT_EQ(game("alice_tf").path, "D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\");
}

TEST_F(Installation, AGameInNoLibraryIsNotFoundAndTheRoomIsWarnedWithWhatWasLookedFor) {
  today();
  file(std::string(kSteam) + "config\\libraryfolders.vdf", kLibraryFoldersNew);
  // A manifest that names no folder does not count.
  file("D:\\SteamLibrary\\steamapps\\appmanifest_440.acf", "\"AppState\"\n{\n\t\"appid\"\t\t\"440\"\n}\n");
  const GameFolder g = game("alice_tf");
  EXPECT_EQ(g.kind, Kind::NotFound);
  EXPECT_FALSE(g.found());
  EXPECT_EQ(g.path, "");

  ui::ScriptedDialogs dialogs;
  EXPECT_EQ(GameFolderToActOn(files, dialogs, kSteam, "alice_tf"), std::nullopt);
  EXPECT_EQ(dialogs.shown(),
            std::vector<ui::DialogRecord>{ui::message(
                ui::MessageKind::Warning, ui::MessageButtons::Ok,
                "Игра Team Fortress 2 не найдена: файла steamapps\\appmanifest_440.acf нет ни в одной "
                "библиотеке Steam (C:\\Program Files (x86)\\Steam\\, D:\\SteamLibrary\\), нет и папки "
                "C:\\Program Files (x86)\\Steam\\steamapps\\alice_tf\\team fortress 2\\tf\\. Установите "
                "игру через Steam (или проверьте целостность её файлов) и повторите попытку.")});
}

TEST_F(Installation, AnOldLayoutFolderInsideTodaysInstallationIsAnAccountWithItsOwnGameFolder) {
  today();
  file(std::string(kSteam) + "steamapps\\appmanifest_440.acf", kAppManifest440);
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

TEST_F(Installation, ADamagedFileOfSteamsIsAnErrorNamingItAndTheLine) {
  today();
  file(std::string(kSteam) + "config\\libraryfolders.vdf", "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n");
  try {
    game("alice_tf");
    FAIL() << "no error";
  } catch (const keyvalues::ParseError& e) {
    EXPECT_STREQ(e.what(),
                 "Ошибка в файле C:\\Program Files (x86)\\Steam\\config\\libraryfolders.vdf, строка 3: "
                 "не хватает закрывающей скобки } у блока \"0\".");
  }
}

TEST_F(Installation, TodaysAccountKeepsItsLaunchOptionsInItsUserdataFolder) {
  const std::string boris = "C:\\Program Files (x86)\\Steam\\userdata\\52079950\\config\\localconfig.vdf";
  EXPECT_EQ(LocalConfigPath(files, kSteam, "boris_2fort"), std::nullopt);  // the layout of before 2013
  today();
  files.addFolder(std::string(kSteam) + "steamapps\\olduser\\team fortress 2");
  EXPECT_EQ(LocalConfigPath(files, kSteam, "boris_2fort"), boris);
  EXPECT_EQ(LocalConfigPath(files, kSteam, "BORIS_2FORT"), boris);
  EXPECT_EQ(LocalConfigPath(files, kSteam, "olduser"), std::nullopt);

  EXPECT_EQ(ReadAccountLaunchOptions(files, boris), "");  // no file yet
  file(boris, LocalConfig(3));
  EXPECT_EQ(ReadAccountLaunchOptions(files, boris), "-novid -console +exec \"my cfg\" -path C:\\tf2\\");
  file(boris, "\"UserLocalConfigStore\"\n{\n\t\"friends\"\n\t{\n\t}\n}\n");
  EXPECT_EQ(ReadAccountLaunchOptions(files, boris), "");
}

TEST_F(Installation, WritingAnAccountsLaunchOptionsChangesOnlyThatValueOrMakesItsBlocks) {
  const std::string path = "C:\\x\\localconfig.vdf";
  const std::string text = LocalConfig(5);
  std::string expected = text;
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
