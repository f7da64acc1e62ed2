// The real seam on what the system itself wrote, not on anything this project made: the
// listing of the system folder and the enumeration of a key the system keeps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "kestrel/platform/win32/win32_platform.h"

namespace kestrel::platform {
namespace {

using ::testing::Contains;

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

TEST(Win32SystemInput, TheSystemFolderListsWholeAcrossManyFindNextCalls) {
  Win32Platform platform;
  const std::string system = platform.environment.windowsFolder() + "system32\\";
  const auto entries = platform.files.list(system + "*.dll");
  ASSERT_TRUE(entries.has_value());
  std::vector<std::string> names;
  for (const auto& e : *entries) names.push_back(lower(e.name));
  // Hundreds of libraries: the listing runs to its true end, not to the first odd entry.
  EXPECT_GT(names.size(), 100u);
  EXPECT_THAT(names, Contains("kernel32.dll"));
  EXPECT_THAT(names, Contains("user32.dll"));
}

// The user's desktop settings: values and sub-keys the system wrote, the numbers as strings.
TEST(Win32SystemInput, KeysTheSystemKeepsNameTheirValuesAndSubKeys) {
  Win32Platform platform;
  auto panel = platform.registry.openReadOnly(RegistryRoot::CurrentUser, "Control Panel");
  ASSERT_NE(panel, nullptr);
  std::vector<std::string> subKeys;
  for (const auto& name : panel->subKeyNames()) subKeys.push_back(lower(name));
  EXPECT_THAT(subKeys, Contains("desktop"));
  EXPECT_THAT(subKeys, Contains("mouse"));

  auto desktop = platform.registry.openReadOnly(RegistryRoot::CurrentUser, "Control Panel\\Desktop");
  ASSERT_NE(desktop, nullptr);
  std::vector<std::string> values;
  for (const auto& name : desktop->valueNames()) values.push_back(lower(name));
  EXPECT_GT(values.size(), 5u);
  EXPECT_THAT(values, Contains("wheelscrolllines"));
  EXPECT_FALSE(desktop->readString("WheelScrollLines").empty());
}

}  // namespace
}  // namespace kestrel::platform
