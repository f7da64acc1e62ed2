#include "kestrel/steam/path_check.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrel::steam {
namespace {

TEST(SteamPathChars, AcceptsExactlyBlankColonBackslashAndLatinLetters) {
  for (int byte = 1; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const bool allowed = c == ' ' || c == ':' || c == '\\' || (c >= 'A' && c <= 'Z') ||
                         (c >= 'a' && c <= 'z');
    EXPECT_EQ(CheckSteamPathChars(std::string("C:\\") + c), allowed) << "byte " << byte;
  }
  EXPECT_FALSE(CheckSteamPathChars(std::string("C:\\a\0b", 6)));
}

TEST(SteamPathChars, TypicalFolders) {
  EXPECT_TRUE(CheckSteamPathChars(""));
  EXPECT_TRUE(CheckSteamPathChars("NOTINSTALLED"));
  EXPECT_TRUE(CheckSteamPathChars("C:\\Program Files\\Steam\\"));
  EXPECT_TRUE(CheckSteamPathChars("c:\\games\\steam\\"));
  EXPECT_FALSE(CheckSteamPathChars("C:\\Program Files (x86)\\Steam\\"));
  EXPECT_FALSE(CheckSteamPathChars("D:\\Steam2\\"));
  EXPECT_FALSE(CheckSteamPathChars("C:\\\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B\\Steam\\"));  // Cyrillic
}

}  // namespace
}  // namespace kestrel::steam
