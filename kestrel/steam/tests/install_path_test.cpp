/*
 * Tests how the Steam folder is read from the registry and chosen at start-up, using an in-memory
 * registry so each test sets exactly the keys and values it needs. ReadSteamInstallPath is checked
 * for the machine-wide InstallPath value, the current user's SteamPath fallback, the
 * "NOTINSTALLED" result and the error on a value of the wrong type. IsUsableSteamFolder and
 * UsableSteamFolder decide whether a read path is one to act in. DetermineSteamFolder shows that a
 * parsed -path switch replaces the registry altogether, and several tests check that reading
 * leaves the registry unchanged.
 */
#include "kestrel/steam/install_path.h"

#include <gtest/gtest.h>

#include "kestrel/platform/memory/memory_registry.h"
#include "kestrel/steam/command_line.h"
#include "kestrel/steam/steam_folder.h"

namespace kestrel::steam {
namespace {

using platform::RegistryRoot;
using platform::RegistryValueType;

// The key as callers name it under LocalMachine; the thirty-two-bit view test shows it is stored
// under Wow6432Node, so setValue and the reader both go through that view.
constexpr const char* kSteamKey = "Software\\Valve\\Steam";

// Each test gets a fresh, empty in-memory registry; setInstallPath writes the machine-wide value
// the reader consults first.
class InstallPath : public testing::Test {
 protected:
  // Overwrites any earlier InstallPath, so one test can change the value several times and read
  // after each change.
  void setInstallPath(RegistryValueType type, std::string_view data) {
    registry.setValue(RegistryRoot::LocalMachine, kSteamKey, "InstallPath", type, data);
  }
  platform::MemoryRegistry registry;
};

// The backslash is appended unconditionally, so a value already ending in one comes back with two:
// "C:\\Steam\\" reads as "C:\\Steam\\\\".
TEST_F(InstallPath, AppendsOneBackslashWhateverTheValueEndsWith) {
  setInstallPath(RegistryValueType::String, "C:\\Program Files\\Steam");
  EXPECT_EQ(ReadSteamInstallPath(registry), "C:\\Program Files\\Steam\\");
  setInstallPath(RegistryValueType::String, "C:\\Steam\\");
  EXPECT_EQ(ReadSteamInstallPath(registry), "C:\\Steam\\\\");
}

// An ExpandString value is returned with its %ProgramFiles% reference unexpanded; only the
// trailing backslash is added.
TEST_F(InstallPath, TakesAnExpandableStringAsStored) {
  setInstallPath(RegistryValueType::ExpandString, "%ProgramFiles%\\Steam");
  EXPECT_EQ(ReadSteamInstallPath(registry), "%ProgramFiles%\\Steam\\");
}

// The keyExists check proves the read opened the key without creating it.
TEST_F(InstallPath, MissingKeyIsNotInstalledAndIsNotCreated) {
  EXPECT_EQ(ReadSteamInstallPath(registry), "NOTINSTALLED");
  EXPECT_FALSE(registry.keyExists(RegistryRoot::LocalMachine, kSteamKey));
}

// A key without InstallPath reads as an empty value plus the appended backslash, "\\"; the value
// list proves the read added no InstallPath.
TEST_F(InstallPath, MissingValueGivesABackslashAndWritesNothing) {
  registry.setValue(RegistryRoot::LocalMachine, kSteamKey, "Other", RegistryValueType::String, "x");
  EXPECT_EQ(ReadSteamInstallPath(registry), "\\");
  EXPECT_EQ(registry.valueNames(RegistryRoot::LocalMachine, kSteamKey),
            std::vector<std::string>{"Other"});
}

// SteamPath is stored with forward slashes; the reader turns each into a backslash and adds a
// trailing one only when missing, so "D:/Steam/" gives "D:\\Steam\\" and not the doubled ending
// InstallPath gets.
TEST_F(InstallPath, WithoutInstallPathTodaysSteamPathOfTheCurrentUserComesBeforeNotInstalled) {
  auto steamPath = [&](std::string_view path) {
    registry.setValue(RegistryRoot::CurrentUser, kSteamKey, "SteamPath", RegistryValueType::String, path);
  };
  steamPath("c:/program files (x86)/steam");
  EXPECT_EQ(ReadSteamInstallPath(registry), "c:\\program files (x86)\\steam\\");
  steamPath("D:/Steam/");
  EXPECT_EQ(ReadSteamInstallPath(registry), "D:\\Steam\\");
  // Falling back to the user's value still leaves the machine key uncreated.
  EXPECT_FALSE(registry.keyExists(RegistryRoot::LocalMachine, kSteamKey));

  // The machine's key without its value: still the user's path.
  registry.setValue(RegistryRoot::LocalMachine, kSteamKey, "Other", RegistryValueType::String, "x");
  // Unlike the test with no SteamPath, where this key alone gives "\\", here the missing
  // InstallPath falls through to the user's path.
  EXPECT_EQ(ReadSteamInstallPath(registry), "D:\\Steam\\");
  // InstallPath, where there is one, wins.
  setInstallPath(RegistryValueType::String, "C:\\Steam");
  EXPECT_EQ(ReadSteamInstallPath(registry), "C:\\Steam\\");

  // With neither value left, an empty SteamPath counts as absent and the result is "NOTINSTALLED".
  registry.deleteKeyTree(RegistryRoot::LocalMachine, kSteamKey);
  steamPath("");
  EXPECT_EQ(ReadSteamInstallPath(registry), "NOTINSTALLED");
}

// Writes through the fixture, then opens the raw store: the value sits under Wow6432Node and the
// plain key path does not exist.
TEST_F(InstallPath, IsReadFromTheThirtyTwoBitView) {
  setInstallPath(RegistryValueType::String, "C:\\Steam");
  auto native = registry.openNative(RegistryRoot::LocalMachine,
                                    "Software\\Wow6432Node\\Valve\\Steam");
  ASSERT_TRUE(native);
  EXPECT_EQ(native->readString("InstallPath"), "C:\\Steam");
  EXPECT_FALSE(registry.openNative(RegistryRoot::LocalMachine, kSteamKey));
}

// A DWORD InstallPath is not converted; reading it throws RegistryError, which the -path test
// below relies on never reaching.
TEST_F(InstallPath, ValueOfAnotherTypeIsAnError) {
  registry.setDword(RegistryRoot::LocalMachine, kSteamKey, "InstallPath", 5);
  EXPECT_THROW(ReadSteamInstallPath(registry), platform::RegistryError);
}

// Only a drive letter with a colon and a separator, or a share with a server and share name, is
// usable. Drive-relative "C:Steam\\", root-relative "\\Steam\\", bare relative names, unexpanded
// variables, the "NOTINSTALLED" marker, a digit as drive and malformed share prefixes are all
// rejected.
TEST(UsableSteamFolder, OnlyAFolderOnADriveOrAShareIsOneToActIn) {
  struct Case {
    const char* folder;
    bool usable;
  };
  const Case cases[] = {
      {"C:\\Program Files (x86)\\Steam\\", true},
      {"d:\\Steam\\\\", true},
      {"c:/program files/steam\\", true},
      {"C:\\", true},
      {"\\\\server\\games\\Steam\\", true},
      {"NOTINSTALLED", false},
      {"\\", false},  // the machine's key without a path
      {"", false},
      {"\\Steam\\", false},  // the root of the current drive
      {"\\\\", false},
      {"\\\\\\x\\", false},
      {"Steam\\", false},  // under the working folder
      {"%ProgramFiles%\\Steam\\", false},
      {"C:Steam\\", false},  // the working folder of drive C:
      {"1:\\Steam\\", false},
  };
  // Streaming the folder into the failure message names the case that failed.
  for (const Case& c : cases) EXPECT_EQ(IsUsableSteamFolder(c.folder), c.usable) << c.folder;
}

// UsableSteamFolder combines the read with the check: no key, a key without a path and an empty
// InstallPath (which reads as "\\") all give nullopt, while usable paths come back as read, the
// user's fallback included.
TEST_F(InstallPath, TheUsableFolderIsTheRegistrysOrNothing) {
  EXPECT_EQ(UsableSteamFolder(registry), std::nullopt);  // no key
  registry.setValue(RegistryRoot::LocalMachine, kSteamKey, "Other", RegistryValueType::String, "x");
  EXPECT_EQ(UsableSteamFolder(registry), std::nullopt);  // a key without a path
  setInstallPath(RegistryValueType::String, "");
  EXPECT_EQ(UsableSteamFolder(registry), std::nullopt);
  setInstallPath(RegistryValueType::String, "C:\\Steam");
  EXPECT_EQ(UsableSteamFolder(registry), "C:\\Steam\\");
  registry.deleteKeyTree(RegistryRoot::LocalMachine, kSteamKey);
  registry.setValue(RegistryRoot::CurrentUser, kSteamKey, "SteamPath", RegistryValueType::String,
                    "d:/steam");
  EXPECT_EQ(UsableSteamFolder(registry), "d:\\steam\\");
}

// Where the Steam folder comes from at start-up.
class SteamFolderSource : public InstallPath {
 protected:
  // Passes only the parsed path switch to DetermineSteamFolder, as start-up does.
  std::string folderFor(const char* commandLine) {
    return DetermineSteamFolder(ParseCommandLine(commandLine).path, registry);
  }
};

// Without -path the registry's read is returned unfiltered, "NOTINSTALLED" included.
TEST_F(SteamFolderSource, RegistryWithoutThePathSwitch) {
  setInstallPath(RegistryValueType::String, "C:\\Steam");
  EXPECT_EQ(folderFor("k.exe -login alice"), "C:\\Steam\\");
  registry.deleteKeyTree(RegistryRoot::LocalMachine, kSteamKey);
  EXPECT_EQ(folderFor("k.exe"), "NOTINSTALLED");
}

// The DWORD would throw if read, so getting no exception proves the registry is never consulted
// once the command line is parsed with these switches. A -path value is kept exactly, trailing
// backslash or not, while "/path" and -path with no value both give an empty folder.
TEST_F(SteamFolderSource, PathSwitchReplacesTheRegistryEvenWithoutAValue) {
  // A broken registry value would throw if it were read.
  registry.setDword(RegistryRoot::LocalMachine, kSteamKey, "InstallPath", 5);
  EXPECT_EQ(folderFor("k.exe -path D:\\Steam\\"), "D:\\Steam\\");
  EXPECT_EQ(folderFor("k.exe -path D:\\Steam"), "D:\\Steam");
  EXPECT_EQ(folderFor("k.exe /path D:\\Steam\\"), "");
  EXPECT_EQ(folderFor("k.exe -path"), "");
}

}  // namespace
}  // namespace kestrel::steam
