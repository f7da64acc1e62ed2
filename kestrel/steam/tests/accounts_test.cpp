/*
 * Tests which entries of "steamapps\" count as account folders and how the login switch replaces
 * that listing. Each parameterised entry sits beside a known account, so the expected list is
 * never empty. The in-memory file system supplies folders with attributes, a working folder, and
 * paths that cannot be listed. Offered accounts are checked to be shown as their logins, and
 * refused logins are checked by their exact message.
 */
#include "kestrel/steam/accounts.h"

#include <gtest/gtest.h>

#include "kestrel/platform/memory/memory_file_system.h"
#include "kestrel/steam/command_line.h"
#include "kestrel/steam/steam_folder.h"

namespace kestrel::steam {
namespace {

namespace attr = platform::attributes;
using Names = std::vector<std::string>;

// Each test gets its own empty in-memory file system.
class AccountFolders : public testing::Test {
 protected:
  platform::MemoryFileSystem files;
};

// One entry to place under steamapps: its name, its attributes, whether it is made as a folder or
// a file, and whether it must be listed as an account.
struct EntryCase {
  const char* name;
  std::uint32_t attributes;
  bool folder;
  bool isAccount;
};

class AccountEntry : public testing::TestWithParam<EntryCase> {};

// Each entry alone beside a known account, since the file system folds letter case.
TEST_P(AccountEntry, IsAnAccountOnlyAsAPlainFolderWithAnotherName) {
  // A fresh file system per case; alice is made first, and because listing keeps creation order
  // she comes first in the expected list.
  platform::MemoryFileSystem files;
  const auto& e = GetParam();
  const std::string apps = "C:\\Steam\\steamapps\\";
  files.addFolder(apps + "alice");
  if (e.folder) {
    files.addFolder(apps + e.name, e.attributes);
  } else {
    files.addFile(apps + e.name, "", e.attributes);
  }
  Names expected{"alice"};
  if (e.isAccount) expected.push_back(e.name);
  EXPECT_EQ(ListAccountFolders(files, "C:\\Steam\\"), expected);
}

// Steam's own folder names are dropped only in the spellings marked false, so "Common", "Media"
// and "Music" stay accounts. Any folder that carries an attribute besides Directory is dropped,
// and so is any file.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccountEntry,
    testing::Values(EntryCase{"bob", attr::Directory, true, true},
                    EntryCase{"common", attr::Directory, true, false},
                    EntryCase{"Common", attr::Directory, true, true},  // names compare with case
                    EntryCase{"media", attr::Directory, true, false},
                    EntryCase{"Media", attr::Directory, true, true},
                    EntryCase{"SourceMods", attr::Directory, true, false},
                    EntryCase{"sourcemods", attr::Directory, true, false},
                    EntryCase{"downloading", attr::Directory, true, false},
                    EntryCase{"shadercache", attr::Directory, true, false},
                    EntryCase{"temp", attr::Directory, true, false},
                    EntryCase{"workshop", attr::Directory, true, false},
                    EntryCase{"compatdata", attr::Directory, true, false},
                    EntryCase{"music", attr::Directory, true, false},
                    EntryCase{"Music", attr::Directory, true, true},
                    EntryCase{"bob", attr::Directory | attr::Hidden, true, false},
                    EntryCase{"bob", attr::Directory | attr::ReadOnly, true, false},
                    EntryCase{"bob", attr::Directory | attr::System, true, false},
                    EntryCase{"bob", attr::Directory | attr::Archive, true, false},
                    EntryCase{"bob", attr::Directory | 0x800, true, false},  // compressed
                    EntryCase{"x.gcf", attr::Archive, false, false},
                    EntryCase{"plain", attr::Normal, false, false}));

TEST_F(AccountFolders, ComeInListingOrderNotSorted) {
  // "common" is made but skipped; the others keep creation order, and Mike's capital letter does
  // not move him.
  for (const char* name : {"zed", "common", "alice", "Mike"}) {
    files.addFolder(std::string("C:\\Steam\\steamapps\\") + name);
  }
  EXPECT_EQ(ListAccountFolders(files, "C:\\Steam\\"), (Names{"zed", "alice", "Mike"}));
}

TEST_F(AccountFolders, NothingWhenTheFolderCannotBeListed) {
  // A missing folder and the "NOTINSTALLED" folder both give an empty list, not an error.
  EXPECT_EQ(ListAccountFolders(files, "C:\\Nowhere\\"), Names{});
  EXPECT_EQ(ListAccountFolders(files, "NOTINSTALLED"), Names{});
}

TEST_F(AccountFolders, EmptySteamFolderListsRelativeToTheWorkingFolder) {
  // With an empty Steam folder, "steamapps\carol" is a relative path, so it resolves against the
  // working folder.
  files.addFolder("C:\\Work\\steamapps\\carol");
  files.setWorkingFolder("C:\\Work\\");
  EXPECT_EQ(ListAccountFolders(files, ""), Names{"carol"});
}

// A command line and the logins expected from AccountsToOffer, in order.
struct OfferCase {
  const char* commandLine;
  Names accounts;
};

class AccountsOffered : public testing::TestWithParam<OfferCase> {};

// Every offered account, whether it comes from the listing or from the switch, is shown as its
// login.
TEST_P(AccountsOffered, LoginSwitchReplacesTheListing) {
  platform::MemoryFileSystem files;
  files.addFolder("C:\\Steam\\steamapps\\alice");
  files.addFolder("C:\\Steam\\steamapps\\bob");
  Names logins;
  for (const Account& account :
       AccountsToOffer(ParseCommandLine(GetParam().commandLine).login, files, "C:\\Steam\\")) {
    EXPECT_EQ(account.shown(), account.login);
    logins.push_back(account.login);
  }
  EXPECT_EQ(logins, GetParam().accounts);
}

// "/LOGIN carol" marks the switch present without a value, since only the exact "-login" takes
// one. As a result nothing is offered and the folders are not listed.
INSTANTIATE_TEST_SUITE_P(Cases, AccountsOffered,
                         testing::Values(OfferCase{"k.exe", {"alice", "bob"}},
                                         OfferCase{"k.exe -login carol", {"carol"}},
                                         OfferCase{"k.exe -login", {}},
                                         OfferCase{"k.exe /LOGIN carol", {}}));

// The login of -login is put into paths: one that is not a plain folder name stops start-up.
TEST(LoginSwitch, ThatIsNoFolderNameIsRefusedWithAClearError) {
  platform::MemoryFileSystem files;
  // Each login is quoted on the command line so it reaches AccountsToOffer verbatim. The cases are
  // a parent-folder climb, a forward slash, a drive, a trailing dot and a wildcard.
  for (const char* login : {"..\\..\\Victim", "a/b", "C:", "x.", "*"}) {
    try {
      AccountsToOffer(ParseCommandLine(std::string("k.exe -login \"") + login + "\"").login, files,
                      "C:\\Steam\\");
      // Reached only when no exception was thrown for this login.
      ADD_FAILURE() << login << " was taken";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), "Логин «" + std::string(login) +
                              "», указанный после -login, не может быть именем папки. Запустите "
                              "Kestrel без -login и выберите логин в списке.");
    }
  }
}

}  // namespace
}  // namespace kestrel::steam
