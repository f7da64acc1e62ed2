/*
 * Checks that CheckSteamPathChars accepts a path only when all its bytes are ASCII. A sweep
 * appends each byte from 1 to 255 after "C:\" and expects failure exactly from 0x80 up. A table of
 * folders shows that empty, doubled-backslash and punctuated names pass while any non-ASCII
 * character fails.
 */
#include "kestrel/steam/path_check.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrel::steam {
namespace {

TEST(SteamPathChars, FailsExactlyOnBytesOutsideAscii) {
  for (int byte = 1; byte < 256; ++byte) {
    const bool allowed = byte < 0x80;
    EXPECT_EQ(CheckSteamPathChars(std::string("C:\\") + static_cast<char>(byte)), allowed)
        << "byte " << byte;
  }
}

TEST(SteamPathChars, TypicalFolders) {
  struct {
    const char* path;
    bool passes;
  } cases[] = {
      {"", true},
      {"NOTINSTALLED", true},
      {"C:\\Program Files\\Steam\\", true},
      {"C:\\Program Files\\Steam\\\\", true},  // a value that already ended in a backslash
      {"c:\\games\\steam\\", true},
      {"C:\\Program Files (x86)\\Steam\\", true},
      {"D:\\Steam2\\", true},
      {"E:\\Games\\Steam-1.0_old [backup]\\", true},
      {"C:\\Игры\\Steam\\", false},
      {"C:\\Spiele\\Übersicht\\Steam\\", false},
      {"C:\\\u00A0Steam\\", false},  // a no-break space
      {"C:\\\u4E2D\\Steam\\", false},
  };
  // Each non-ASCII character in these literals is stored as multi-byte UTF-8, so it brings in
  // bytes from 0x80 up.
  for (const auto& c : cases) EXPECT_EQ(CheckSteamPathChars(c.path), c.passes) << c.path;
}

}  // namespace
}  // namespace kestrel::steam
