// What the registry seam promises, on every implementation.
#include <algorithm>

#include "kestrel/platform/tests/contract_fixture.h"

namespace kestrel::platform::contract {
namespace {

using ::testing::UnorderedElementsAre;

// HKCU and HKLM are short aliases for the two roots, used by every test below.
constexpr auto HKCU = RegistryRoot::CurrentUser;
constexpr auto HKLM = RegistryRoot::LocalMachine;

// Runs the action and returns the message of the RegistryError it throws, or a fixed text when
// nothing is thrown. This lets one EXPECT_EQ catch both a wrong message and a missing throw.
// Exceptions of other types are not caught and pass on to the test.
template <typename F>
std::string errorOf(F&& action) {
  try {
    action();
  } catch (const RegistryError& e) {
    return e.what();
  }
  return "no RegistryError";
}

TEST_F(Contract, OpenWithCreationMakesTheKeyAndItsParentsAndTheyStayEmpty) {
  // These two checks prove the key is absent to begin with, so the checks after the creation show
  // that creation made it.
  EXPECT_FALSE(registry.keyExists(HKCU, branch("New\\Deep")));
  EXPECT_EQ(registry.openReadOnly(HKCU, branch("New\\Deep")), nullptr);

  ASSERT_NE(registry.openOrCreate(HKCU, branch("New\\Deep")), nullptr);

  EXPECT_TRUE(registry.keyExists(HKCU, branch("New")));
  EXPECT_TRUE(registry.keyExists(HKCU, branch("new\\DEEP")));  // names ignore letter case
  // The names are read through the world's own Windows calls, not through the seam under test.
  EXPECT_TRUE(world->valueNames(HKCU, branch("New\\Deep")).empty());
}

TEST_F(Contract, AKeyNamesItsValuesAndSubKeysAndDeletesAValueItIsAskedTo) {
  {
    auto key = registry.openOrCreate(HKCU, branch("Steam"));
    ASSERT_NE(key, nullptr);
    key->writeString("language", "german");
    key->writeString("AutoLoginUser", "alice");
    key->writeInteger("Число", 1);
  }
  ASSERT_NE(registry.openOrCreate(HKCU, branch("Steam\\Apps\\440")), nullptr);
  ASSERT_NE(registry.openOrCreate(HKCU, branch("Steam\\Пусто")), nullptr);

  auto readOnly = registry.openReadOnly(HKCU, branch("Steam"));
  ASSERT_NE(readOnly, nullptr);
  EXPECT_THAT(readOnly->valueNames(), UnorderedElementsAre("language", "AutoLoginUser", "Число"));
  EXPECT_THAT(readOnly->subKeyNames(), UnorderedElementsAre("Apps", "Пусто"));
  EXPECT_FALSE(readOnly->deleteValue("AutoLoginUser"));  // read-only refuses

  auto key = registry.openOrCreate(HKCU, branch("Steam"));
  ASSERT_NE(key, nullptr);
  EXPECT_TRUE(key->deleteValue("autologinuser"));  // names ignore letter case
  // Deleting a value that no longer exists gives false, not an error.
  EXPECT_FALSE(key->deleteValue("AutoLoginUser"));  // gone already
  EXPECT_TRUE(key->deleteValue("Число"));
  EXPECT_THAT(world->valueNames(HKCU, branch("Steam")), UnorderedElementsAre("language"));
  EXPECT_EQ(key->readString("language"), "german");
  // Deleting values leaves the sub-keys of the same key alone.
  EXPECT_THAT(key->subKeyNames(), UnorderedElementsAre("Apps", "Пусто"));  // untouched
}

TEST_F(Contract, ValuesWrittenAreReadBackWithTheirTypes) {
  {
    auto key = registry.openOrCreate(HKCU, branch("Values"));
    ASSERT_NE(key, nullptr);
    key->writeInteger("Negative", -5);
    key->writeString("Text", "C:\\Program Files\\Steam");
    key->writeString("Russian", "Русский");
    key->writeString("Empty", "");
    // The value is 1000 ASCII characters followed by one two-byte UTF-8 character, so a read that
    // stops early or splits that last character would not compare equal.
    key->writeString("Long", std::string(1000, 'x') + "ж");
    key->writeInteger("Replaced", 1);
    key->writeInteger("Replaced", 2);
  }
  auto key = registry.openReadOnly(HKCU, branch("Values"));
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->readInteger("Negative"), -5);
  EXPECT_EQ(key->readInteger("negative"), -5);
  EXPECT_EQ(key->valueType("Negative"), RegistryValueType::Dword);
  EXPECT_EQ(key->readString("Text"), "C:\\Program Files\\Steam");
  EXPECT_EQ(key->valueType("Text"), RegistryValueType::String);
  EXPECT_EQ(key->readString("Russian"), "Русский");
  EXPECT_TRUE(key->valueExists("Empty"));
  EXPECT_EQ(key->readString("Empty"), "");
  EXPECT_EQ(key->readString("Long"), std::string(1000, 'x') + "ж");
  EXPECT_EQ(key->readInteger("Replaced"), 2);
}

TEST_F(Contract, KeyAndValueNamesIgnoreLetterCaseInLatinAndCyrillic) {
  // This writes through the key that openOrCreate returns, with no null check.
  registry.openOrCreate(HKCU, branch("Ключ"))->writeString("Язык", "russian");

  auto key = registry.openReadOnly(HKCU, branch("КЛЮЧ"));
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->readString("яЗЫК"), "russian");
  EXPECT_THAT(world->valueNames(HKCU, branch("ключ")), UnorderedElementsAre("Язык"));
}

TEST_F(Contract, AnExpandableStringIsReadAsStored) {
  // The value is put straight in through the world as an expandable string. The test expects the
  // text back with "%SystemRoot%" not expanded.
  world->putValue(HKCU, branch("Values"), "InstallPath", RegistryValueType::ExpandString,
                  "%SystemRoot%\\Steam");
  auto key = registry.openReadOnly(HKCU, branch("Values"));
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->valueType("InstallPath"), RegistryValueType::ExpandString);
  EXPECT_EQ(key->readString("InstallPath"), "%SystemRoot%\\Steam");
}

// readString hides a missing value behind "", but readInteger throws. valueExists is the only way
// to tell a missing value from an empty one.
TEST_F(Contract, AMissingValueIsAbsentReadsAsEmptyTextAndCannotBeReadAsInteger) {
  auto key = registry.openOrCreate(HKCU, branch("Values"));
  ASSERT_NE(key, nullptr);
  EXPECT_FALSE(key->valueExists("Nothing"));
  EXPECT_EQ(key->valueType("Nothing"), RegistryValueType::Missing);
  EXPECT_EQ(key->readString("Nothing"), "");
  EXPECT_EQ(errorOf([&] { key->readInteger("Nothing"); }), "Не удалось прочитать значение «Nothing» из реестра.");
}

// The world stores the Other type as REG_BINARY. Every read of a type the reader does not expect
// throws, in both directions.
TEST_F(Contract, AValueOfAnotherTypeIsAnInvalidDataType) {
  world->putValue(HKCU, branch("Values"), "Text", RegistryValueType::String, "1");
  world->putValue(HKCU, branch("Values"), "Blob", RegistryValueType::Other, "\x01\x02\x03");
  auto key = registry.openOrCreate(HKCU, branch("Values"));
  ASSERT_NE(key, nullptr);
  key->writeInteger("Number", 7);

  EXPECT_EQ(key->valueType("Blob"), RegistryValueType::Other);
  EXPECT_EQ(errorOf([&] { key->readInteger("Text"); }), "Invalid data type for 'Text'");
  EXPECT_EQ(errorOf([&] { key->readInteger("Blob"); }), "Invalid data type for 'Blob'");
  EXPECT_EQ(errorOf([&] { key->readString("Number"); }), "Invalid data type for 'Number'");
  EXPECT_EQ(errorOf([&] { key->readString("Blob"); }), "Invalid data type for 'Blob'");
}

TEST_F(Contract, AWriteThroughAKeyOpenedForReadingIsRefused) {
  ASSERT_NE(registry.openOrCreate(HKCU, branch("Values")), nullptr);
  auto key = registry.openReadOnly(HKCU, branch("Values"));
  ASSERT_NE(key, nullptr);

  EXPECT_EQ(errorOf([&] { key->writeInteger("ScreenWidth", 1); }),
            "Failed to set data for 'ScreenWidth'");
  EXPECT_EQ(errorOf([&] { key->writeString("language", "russian"); }),
            "Failed to set data for 'language'");
  EXPECT_FALSE(key->valueExists("ScreenWidth"));
  EXPECT_FALSE(key->valueExists("language"));
}

TEST_F(Contract, DeletingATreeRemovesNestedKeysAndValuesAndLeavesTheParent) {
  for (const char* path : {"Tree\\a\\b\\c", "Tree\\a\\d", "Tree\\e"}) {
    auto key = registry.openOrCreate(HKCU, branch(path));
    ASSERT_NE(key, nullptr);
    key->writeInteger("n", 1);
    key->writeString("s", "x");
  }
  registry.openOrCreate(HKCU, branch("Tree"))->writeString("top", "y");
  registry.openOrCreate(HKCU, branch("Sibling"));

  // The upper-case "TREE" also checks that deleteKeyTree ignores letter case.
  EXPECT_TRUE(registry.deleteKeyTree(HKCU, branch("TREE")));

  EXPECT_FALSE(registry.keyExists(HKCU, branch("Tree")));
  EXPECT_FALSE(registry.keyExists(HKCU, branch("Tree\\a\\b\\c")));
  EXPECT_TRUE(registry.keyExists(HKCU, branch("Sibling")));
  // branch() with no argument is the branch all tests work under, and it must survive the
  // deletion.
  EXPECT_TRUE(registry.keyExists(HKCU, branch()));
}

TEST_F(Contract, DeletingAMissingKeyReportsFalseAndRaisesNothing) {
  EXPECT_FALSE(registry.deleteKeyTree(HKCU, branch("NotThere")));
  // Missing keys give false under both roots, including the 32-bit view of LocalMachine.
  EXPECT_FALSE(registry.deleteKeyTree(HKLM, branch("NotThere")));
}

TEST_F(Contract, LocalMachineIsTheThirtyTwoBitView) {
  {
    auto key = registry.openOrCreate(HKLM, branch("Valve\\Steam"));
    ASSERT_NE(key, nullptr);
    key->writeString("InstallPath", "C:\\Steam");
  }
  // Drops the first nine characters of kBranch, the length of "Software\", so the rest can be
  // placed under Wow6432Node, where 32-bit writes to LocalMachine land.
  std::string redirected = "Software\\Wow6432Node\\" + std::string(kBranch.substr(9));
  EXPECT_TRUE(world->machineKeyExistsNatively(redirected + "\\Valve\\Steam"));
  // The native 64-bit view must not hold the branch at its plain path.
  EXPECT_FALSE(world->machineKeyExistsNatively(branch()));
  EXPECT_TRUE(registry.keyExists(HKLM, branch("Valve\\Steam")));
  // The same path under CurrentUser stays absent, because the two roots are separate.
  EXPECT_FALSE(registry.keyExists(HKCU, branch("Valve\\Steam")));
  EXPECT_EQ(registry.openReadOnly(HKLM, branch("Valve\\Steam"))->readString("InstallPath"),
            "C:\\Steam");

  EXPECT_TRUE(registry.deleteKeyTree(HKLM, branch("Valve")));
  EXPECT_FALSE(world->machineKeyExistsNatively(redirected + "\\Valve"));
  // Deleting "Valve" removes only that sub-tree and keeps the redirected branch above it.
  EXPECT_TRUE(world->machineKeyExistsNatively(redirected));
}

}  // namespace
}  // namespace kestrel::platform::contract
