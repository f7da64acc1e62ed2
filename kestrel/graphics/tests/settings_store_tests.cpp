// The two registry stores: the settings key's integers and Steam's launch options string.
#include <gtest/gtest.h>

#include <string>

#include "kestrel/graphics/game_settings.h"
#include "kestrel/graphics/launch_options.h"
#include "kestrel/graphics/tests/video_settings_tables.h"
#include "kestrel/platform/memory/memory_registry.h"

namespace kestrel::graphics {
namespace {

using testing::kSteamAppKey;
using testing::kVideoSettingsKey;

using platform::MemoryRegistry;
using platform::RegistryError;
using platform::RegistryRoot;
using platform::RegistryValueType;

// Runs f and returns the message of any RegistryError it throws, or "no error", so a call that
// should fail shows up in the comparison; other exceptions pass through.
template <class F>
std::string errorOf(F&& f) {
  try {
    f();
  } catch (const RegistryError& e) {
    return e.what();
  }
  return "no error";
}

// Each test gets its own empty in-memory registry.
class SettingsStore : public ::testing::Test {
 protected:
  MemoryRegistry registry;
};

// A missing value reads as 99, and the read itself creates the settings key without adding any
// value to it.
TEST_F(SettingsStore, MissingValueReadsAs99AndTheReadCreatesTheKey) {
  ASSERT_FALSE(registry.keyExists(RegistryRoot::CurrentUser, kVideoSettingsKey));
  EXPECT_EQ(ReadGameSetting(registry, "mat_vsync"), 99);
  EXPECT_TRUE(registry.keyExists(RegistryRoot::CurrentUser, kVideoSettingsKey));
  EXPECT_TRUE(registry.valueNames(RegistryRoot::CurrentUser, kVideoSettingsKey).empty());
}

// Writes a DWORD and reads it back, then changes it directly in the registry to show that each
// read goes to the registry; -7 shows a negative value coming back signed.
TEST_F(SettingsStore, WriteThenReadGoesThroughTheRegistryEachTime) {
  WriteGameSetting(registry, "ScreenWidth", 1280);
  auto key = registry.openReadOnly(RegistryRoot::CurrentUser, kVideoSettingsKey);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->valueType("ScreenWidth"), RegistryValueType::Dword);
  EXPECT_EQ(ReadGameSetting(registry, "ScreenWidth"), 1280);
  // Nothing is cached: a change made behind our back is what the next read sees.
  registry.setDword(RegistryRoot::CurrentUser, kVideoSettingsKey, "ScreenWidth", -7);
  EXPECT_EQ(ReadGameSetting(registry, "ScreenWidth"), -7);
  WriteGameSetting(registry, "ScreenWidth", 800);
  EXPECT_EQ(ReadGameSetting(registry, "ScreenWidth"), 800);
}

// The value exists, but a key that cannot be opened reads as if nothing were there: 99, not an
// error.
TEST_F(SettingsStore, KeyThatCannotBeOpenedReadsAs99) {
  registry.setDword(RegistryRoot::CurrentUser, kVideoSettingsKey, "mat_vsync", 1);
  registry.failKey(RegistryRoot::CurrentUser, kVideoSettingsKey);
  EXPECT_EQ(ReadGameSetting(registry, "mat_vsync"), 99);
}

// A string where a DWORD is expected throws rather than being converted, even though its text is a
// number.
TEST_F(SettingsStore, ValueOfAnotherTypeFailsWithItsName) {
  registry.setValue(RegistryRoot::CurrentUser, kVideoSettingsKey, "mat_vsync", RegistryValueType::String,
                    "1");
  EXPECT_EQ(errorOf([&] { ReadGameSetting(registry, "mat_vsync"); }),
            "Invalid data type for 'mat_vsync'");
}

TEST_F(SettingsStore, RefusedWriteFailsWithItsName) {
  registry.failValueWrite(RegistryRoot::CurrentUser, kVideoSettingsKey, "mat_hdr_level");
  EXPECT_EQ(errorOf([&] { WriteGameSetting(registry, "mat_hdr_level", 2); }),
            "Failed to set data for 'mat_hdr_level'");
}

// Unlike a read, a write to a key that cannot be opened throws.
TEST_F(SettingsStore, WriteToAKeyThatCannotBeOpenedFailsRatherThanPassingUnnoticed) {
  registry.failKey(RegistryRoot::CurrentUser, kVideoSettingsKey);
  EXPECT_EQ(errorOf([&] { WriteGameSetting(registry, "MotionBlur", 1); }),
            "Failed to set data for 'MotionBlur'");
}

// For the launch options the default is the empty text rather than 99, and the read creates
// Steam's key.
TEST_F(SettingsStore, LaunchOptionsMissingReadAsEmptyAndTheReadCreatesTheKey) {
  EXPECT_EQ(ReadLaunchOptions(registry), "");
  EXPECT_TRUE(registry.keyExists(RegistryRoot::CurrentUser, kSteamAppKey));
}

// An empty text is still written as a String value, and it reads back empty.
TEST_F(SettingsStore, LaunchOptionsRoundTripAsAStringEvenWhenEmpty) {
  WriteLaunchOptions(registry, "-novid -console");
  EXPECT_EQ(ReadLaunchOptions(registry), "-novid -console");
  WriteLaunchOptions(registry, "");
  auto key = registry.openReadOnly(RegistryRoot::CurrentUser, kSteamAppKey);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->valueType("LaunchOptions"), RegistryValueType::String);
  EXPECT_EQ(ReadLaunchOptions(registry), "");
}

// Three cases on one registry. clearFailures lifts the refused write before failKey, so the last
// two checks see only the key that cannot be opened: the read gives empty and no type error
// despite the stored DWORD 5, and the write throws.
TEST_F(SettingsStore, LaunchOptionsFailures) {
  registry.setDword(RegistryRoot::CurrentUser, kSteamAppKey, "LaunchOptions", 5);
  EXPECT_EQ(errorOf([&] { ReadLaunchOptions(registry); }), "Invalid data type for 'LaunchOptions'");

  registry.failValueWrite(RegistryRoot::CurrentUser, kSteamAppKey, "LaunchOptions");
  EXPECT_EQ(errorOf([&] { WriteLaunchOptions(registry, "-novid"); }),
            "Failed to set data for 'LaunchOptions'");

  registry.clearFailures();
  registry.failKey(RegistryRoot::CurrentUser, kSteamAppKey);
  EXPECT_EQ(ReadLaunchOptions(registry), "");
  EXPECT_EQ(errorOf([&] { WriteLaunchOptions(registry, "-novid"); }),
            "Failed to set data for 'LaunchOptions'");
}

}  // namespace
}  // namespace kestrel::graphics
