// Deleting by mask on the in-memory file system: what goes, what stays, and in which order the
// system is asked.
#include "kestrel/repair/delete_files_by_mask.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kestrel/platform/memory/memory_file_system.h"

namespace kestrel::repair {
namespace {

using ::testing::ElementsAre;
using namespace platform::attributes;

constexpr char kMaps[] = "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\maps\\";

// The in-memory file system that also writes down its listings and deletions, in order.
class RecordingFiles : public platform::MemoryFileSystem {
 public:
  std::optional<std::vector<platform::DirectoryEntry>> list(std::string_view pattern) override {
    calls.push_back("list " + std::string(pattern));
    return MemoryFileSystem::list(pattern);
  }
  bool deleteFile(std::string_view path) override {
    calls.push_back("delete " + std::string(path));
    // Another program takes this file away just before the first deletion.
    if (!vanishBeforeFirstDelete.empty())
      MemoryFileSystem::deleteFile(std::exchange(vanishBeforeFirstDelete, {}));
    return MemoryFileSystem::deleteFile(path);
  }
  std::vector<std::string> calls;
  std::string vanishBeforeFirstDelete;
};

class DeleteByMask : public ::testing::Test {
 protected:
  std::string at(const std::string& name) const { return kMaps + name; }
  void add(const std::string& name, std::uint32_t attributes = Archive) {
    files.addFile(at(name), "data", attributes);
  }
  // Names left directly in the maps folder, in listing order.
  std::vector<std::string> left(const std::string& folder = kMaps) {
    std::vector<std::string> names;
    if (auto entries = files.list(folder + "*.*"))
      for (const auto& e : *entries)
        if (e.name != "." && e.name != "..") names.push_back(e.name);
    return names;
  }

  RecordingFiles files;
};

TEST_F(DeleteByMask, DeletesMatchingFilesOfEveryAttributeButReadOnlyAndNeverASubFolder) {
  add("cp_a.bsp");
  add("koth_x.BSP");
  add("koth_x.nav");
  add("readme.txt");
  add("hidden.bsp", Archive | Hidden);
  add("system.bsp", Archive | System | Hidden);
  add("locked.bsp", Archive | ReadOnly);
  files.addFolder(at("graphs"));
  add("graphs\\inside.bsp");
  files.addFolder(at("folder.bsp"));

  EXPECT_EQ(DeleteFilesByMask(files, at("*.bsp")).count, 1u);  // the read-only file stays

  EXPECT_EQ(left(), (std::vector<std::string>{"koth_x.nav", "readme.txt", "locked.bsp", "graphs",
                                              "folder.bsp"}));
  EXPECT_EQ(left(at("graphs\\")), std::vector<std::string>{"inside.bsp"});
  EXPECT_EQ(files.attributesOf(at("locked.bsp")), Archive | ReadOnly);  // not forced
}

TEST_F(DeleteByMask, ListsEverythingFirstThenDeletesInListingOrder) {
  add("b.bsp");
  add("notes");
  files.addFolder(at("folder.bsp"));  // never asked to be deleted
  add("a.bsp");
  add("c.BSP");
  files.calls.clear();

  EXPECT_EQ(DeleteFilesByMask(files, at("*.bsp")).count, 0u);

  EXPECT_THAT(files.calls,
              ElementsAre("list " + at("*.*"), "delete " + at("b.bsp"), "delete " + at("a.bsp"),
                          "delete " + at("c.BSP")));
}

TEST_F(DeleteByMask, AnEmptyMaskIsStarDotStarWhichWantsADot) {
  add("autoexec.cfg");
  add("valve.rc");
  add("notes");

  EXPECT_EQ(DeleteFilesByMask(files, kMaps).count, 0u);
  EXPECT_EQ(left(), std::vector<std::string>{"notes"});
}

// Counted with why they stayed, for what the user is told to do.
TEST_F(DeleteByMask, FilesThatCannotBeDeletedAreCountedWithWhyAndTheRestStillGo) {
  add("in_use_1.bsp");
  add("gone.bsp");
  add("in_use_2.bsp");
  files.holdOpen(at("in_use_1.bsp"));
  files.holdOpen(at("in_use_2.bsp"));

  Leftovers left1 = DeleteFilesByMask(files, at("*.bsp"));
  EXPECT_EQ(left1.count, 2u);
  EXPECT_EQ(left1.readOnly, 0u);
  EXPECT_FALSE(left1.accessDenied);
  EXPECT_EQ(left(), (std::vector<std::string>{"in_use_1.bsp", "in_use_2.bsp"}));

  add("locked.bsp", Archive | ReadOnly);
  add("refused.bsp");
  files.failFile(at("refused.bsp"), platform::file_operation::Delete);
  Leftovers left2 = DeleteFilesByMask(files, at("*.bsp"));
  EXPECT_EQ(left2.count, 4u);
  EXPECT_EQ(left2.readOnly, 1u);
  EXPECT_TRUE(left2.accessDenied);
}

TEST_F(DeleteByMask, NothingHappensWithoutAFolderToActOn) {
  add("cp_a.bsp");
  files.setWorkingFolder(kMaps);  // a path without a folder part must not reach it
  struct Case {
    const char* why;
    std::string path;
  };
  const Case cases[] = {
      {"empty path", ""},
      {"no folder part", "*.bsp"},
      {"missing folder", std::string(kMaps) + "missing\\*.bsp"},
      {"a file named as the folder", at("cp_a.bsp") + "\\*.*"},
      {"Steam not installed", "NOTINSTALLEDsteamapps\\alice\\team fortress 2\\tf\\maps\\*.bsp"},
  };
  for (const Case& c : cases) {
    files.calls.clear();
    EXPECT_EQ(DeleteFilesByMask(files, c.path).count, 0u) << c.why;
    EXPECT_THAT(files.calls, ::testing::IsEmpty()) << c.why;
  }
  EXPECT_EQ(left(), std::vector<std::string>{"cp_a.bsp"});
}

TEST_F(DeleteByMask, TheNotInstalledBaseIsAFolderUnderTheWorkingFolder) {
  // A folder that happens to be there under the sentinel's name is acted on like any other.
  files.setWorkingFolder("C:\\Work\\");
  const std::string folder = "C:\\Work\\NOTINSTALLEDsteamapps\\alice\\team fortress 2\\tf\\maps\\";
  files.addFile(folder + "cp_a.bsp", "data");
  files.addFile(folder + "cp_a.nav", "data");

  EXPECT_EQ(DeleteFilesByMask(files, "NOTINSTALLEDsteamapps\\alice\\team fortress 2\\tf\\maps\\*.bsp").count, 0u);
  EXPECT_EQ(left(folder), std::vector<std::string>{"cp_a.nav"});
}

TEST_F(DeleteByMask, AFolderThatCannotBeListedIsAFailureNotAnEmptyFolder) {
  add("cp_a.bsp");
  files.failFile(kMaps, platform::file_operation::List);
  files.calls.clear();

  try {
    DeleteFilesByMask(files, at("*.bsp"));
    ADD_FAILURE() << "a refused listing went unreported";
  } catch (const platform::FileError& e) {
    EXPECT_STREQ(e.what(), "Access is denied.");
    EXPECT_EQ(e.failure(), platform::FileFailure::AccessDenied);
  }
  EXPECT_THAT(files.calls, ElementsAre("list " + at("*.*")));  // nothing deleted
  files.clearFailures();
  EXPECT_EQ(left(), std::vector<std::string>{"cp_a.bsp"});
}

TEST_F(DeleteByMask, AFileThatVanishedMeanwhileCountsAsGone) {
  // Listed, then gone before its turn: the failed delete leaves nothing behind.
  add("a.bsp");
  add("b.bsp");
  files.vanishBeforeFirstDelete = at("b.bsp");

  EXPECT_EQ(DeleteFilesByMask(files, at("*.bsp")).count, 0u);
  EXPECT_THAT(files.calls, ElementsAre("list " + at("*.*"), "delete " + at("a.bsp"),
                                       "delete " + at("b.bsp")));
  EXPECT_EQ(left(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kestrel::repair
