// Names of the in-memory platform compare as Windows compares them, and the file tree keeps
// the order in which entries were made.
#include <gtest/gtest.h>

#include "kestrel/platform/memory/memory_platform.h"
#include "kestrel/platform/memory/name_folding.h"

namespace kestrel::platform {
namespace {

TEST(MemoryNames, LetterCaseIsIgnoredForLatinAndCyrillic) {
  EXPECT_TRUE(sameName("SourceMods", "SOURCEMODS"));
  EXPECT_TRUE(sameName("Резервные Копии", "резервные копии"));
  EXPECT_TRUE(sameName("ЁЖИК Яя", "ёжик яЯ"));
  EXPECT_FALSE(sameName("common", "commons"));
  // Case folding pairs Ё with ё, as the line above shows, but е and ё stay different letters.
  EXPECT_FALSE(sameName("е", "ё"));
}

TEST(MemoryNames, MasksFollowWindowsWildcards) {
  struct Case {
    const char* name;
    const char* mask;
    bool matches;
  };
  // For example, "readme" matches "*.*" despite having no dot, and "readme.*" takes "readme" but
  // not "readmex". "?" stands for exactly one character.
  const Case cases[] = {
      {"readme", "*.*", true},      {"a.b.c", "*.*", true},     {"ctf_2fort.bsp", "*.bsp", true},
      {"x.BSP", "*.bsp", true},     {"x.bsp.old", "*.bsp", false}, {"x.bs", "*.bsp", false},
      {"sound.cache", "*.cache", true}, {"a.txt", "?.txt", true}, {"ab.txt", "?.txt", false},
      {"config.cfg", "config.cfg", true}, {"Дамп.CFG", "дамп.cfg", true}, {".", "*", true},
      {"..", "*.bsp", false},       {"readme", "readme.*", true}, {"readme.txt", "readme.*", true},
      {"readmex", "readme.*", false}, {"a.b", "a.b.*", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(matchesMask(c.name, c.mask), c.matches) << c.name << " vs " << c.mask;
}

TEST(MemoryNames, AListingKeepsTheOrderEntriesWereMadeIn) {
  MemoryFileSystem files;
  files.addFolder("C:\\Steam\\steamapps\\zed");
  files.addFile("C:\\Steam\\steamapps\\b.gcf", "");
  files.addFolder("C:\\Steam\\steamapps\\alice");
  // A name that differs only in case replaces the content but keeps the first spelling and its
  // place in the order.
  files.addFile("C:\\Steam\\steamapps\\B.GCF", "replaced, keeps its place");

  auto listing = files.list("C:\\Steam\\steamapps\\*.*");
  ASSERT_TRUE(listing.has_value());
  std::vector<std::string> names;
  for (const auto& e : *listing) names.push_back(e.name);
  // The order is the order of creation, not sorted.
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "zed", "b.gcf", "alice"}));
  auto root = files.list("C:\\*.*");
  ASSERT_TRUE(root.has_value());
  // C:\Steam appears as the root's first entry, made along with the nested folder.
  EXPECT_EQ(root->front().name, "Steam");  // a drive's root has no dots
}

TEST(MemoryNames, RelativePathsStartAtTheWorkingFolder) {
  MemoryFileSystem files;
  files.addFolder("D:\\games\\NOTINSTALLEDsteamapps\\alice");
  files.setWorkingFolder("D:\\games");

  // A relative path is resolved from the working folder.
  EXPECT_TRUE(files.directoryExists("NOTINSTALLEDsteamapps\\alice"));
  // The "x\.." segment collapses before the lookup.
  EXPECT_TRUE(files.directoryExists("D:\\games\\x\\..\\NOTINSTALLEDsteamapps"));
  // Another drive letter does not reach the same folder.
  EXPECT_FALSE(files.directoryExists("C:\\games\\NOTINSTALLEDsteamapps"));
}

}  // namespace
}  // namespace kestrel::platform
