// What the file system seam promises, on every implementation. The scratch folder's name is
// Cyrillic, so every case also shows that paths reach the system intact.
#include <functional>
#include <map>

#include "kestrel/platform/tests/contract_fixture.h"

namespace kestrel::platform::contract {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using namespace attributes;

// Test setup builds entries in the scratch folder through the world, which writes directly. The
// file system under test is used only where its own result is checked, as when a folder is
// created.
class FilesContract : public Contract {
 protected:
  // Names are appended to this with no separator, so the helpers rely on it ending in a backslash,
  // as the in-memory world's scratch folder does.
  std::string dir = world->scratchFolder();

  // Content goes in through the world and not through files, so setting up a case never depends on
  // the write path being tested. The default "x" makes the file non-empty.
  std::string file(std::string_view name, std::string_view content = "x") {
    std::string path = dir + std::string(name);
    world->writeBytes(path, content);
    return path;
  }
  // A failed creation marks the test failed but lets it go on, and the path is returned either
  // way.
  std::string folder(std::string_view name) {
    std::string path = dir + std::string(name);
    EXPECT_TRUE(files.createDirectory(path));
    return path;
  }
  // Name -> attributes; the order of a listing is the system's and not part of the promise.
  std::map<std::string, std::uint32_t> listed(std::string_view mask) {
    std::map<std::string, std::uint32_t> out;
    auto entries = files.list(dir + std::string(mask));
    // A listing that cannot start gives an empty map, so a test sees no entries rather than an
    // error. A FileError thrown by list still reaches the test.
    if (entries)
      for (const auto& e : *entries) out[e.name] = e.attributes;
    return out;
  }
  // Names come out in the map's byte order, so "." and ".." sort before letters. That is why
  // ElementsAre can list them first without depending on the system's order.
  std::vector<std::string> names(std::string_view mask) {
    std::vector<std::string> out;
    for (const auto& [name, attrs] : listed(mask)) out.push_back(name);
    return out;
  }
  template <typename F>
  static std::string fileErrorOf(F&& action) {
    try {
      action();
    } catch (const FileError& e) {
      return e.what();
    }
    return {};
  }
};

TEST_F(FilesContract, ListingShowsEveryEntryWithItsAttributes) {
  // Attributes are set whole, Archive included: Windows replaces a file's attributes with what
  // is set, while Wine shows Archive on every file whatever was set.
  file("plain.txt");
  // The returned path is used at once, so each setAttributes replaces the fresh file's whole set.
  world->setAttributes(file("hidden.txt"), Archive | Hidden);
  world->setAttributes(file("readonly.txt"), Archive | ReadOnly);
  world->setAttributes(file("system.txt"), Archive | System);
  file("noext");
  folder("folder");
  world->setAttributes(folder("hiddenfolder"), Hidden);

  auto all = listed("*.*");
  // Seven entries were made: five files and two folders.
  EXPECT_EQ(all.size(), 9u);  // with "." and ".."
  EXPECT_TRUE(all.count(".") && all.count(".."));
  EXPECT_EQ(all["plain.txt"], Archive);
  EXPECT_EQ(all["hidden.txt"], Archive | Hidden);
  EXPECT_EQ(all["readonly.txt"], Archive | ReadOnly);
  EXPECT_EQ(all["system.txt"], Archive | System);
  EXPECT_EQ(all["noext"], Archive);  // "*.*" finds a name without a dot
  EXPECT_EQ(all["folder"], Directory);  // exactly 16
  EXPECT_EQ(all["hiddenfolder"], Directory | Hidden);
  // For the dot entries only the Directory bit is checked. Their other bits are left to the
  // system.
  EXPECT_TRUE(all["."] & Directory);
  EXPECT_TRUE(all[".."] & Directory);

  // A lone "*" must give exactly the same names and attributes as "*.*".
  EXPECT_EQ(listed("*"), all);
}

TEST_F(FilesContract, ListingWithAMaskIgnoresLetterCase) {
  file("Map.BSP");
  file("other.bsp");
  file("map.bsp.txt");
  file("readme");

  EXPECT_THAT(names("*.bsp"), UnorderedElementsAre("Map.BSP", "other.bsp"));
  // A mask with no wildcard picks out the one name that equals it apart from letter case.
  EXPECT_THAT(names("MAP.bsp"), ElementsAre("Map.BSP"));
  EXPECT_THAT(names("readme"), ElementsAre("readme"));
  EXPECT_THAT(names("readme.*"), ElementsAre("readme"));  // ".*" also takes no extension
}

TEST_F(FilesContract, AListingThatFindsNothingCannotStart) {
  file("a.txt");
  // nullopt stands for three cases alike: a mask that matches nothing, a missing folder, and a
  // file used as a folder.
  EXPECT_EQ(files.list(dir + "*.bsp"), std::nullopt);
  EXPECT_EQ(files.list(dir + "missing\\*.*"), std::nullopt);
  EXPECT_EQ(files.list(dir + "a.txt\\*.*"), std::nullopt);
}

TEST_F(FilesContract, AFolderThatCannotBeListedIsAnErrorWithThePlatformsTextNotNothing) {
  // The trailing backslash lets each mask be appended directly.
  const std::string locked = folder("locked") + "\\";
  file("locked\\cp_a.bsp");
  file("beside.bsp");
  // The platform's own refusal text is kept so the thrown error can be compared with it exactly.
  const std::string text = world->refuseListing(locked);

  // Even a mask that would match nothing must throw here rather than give nullopt, so a refused
  // folder is never mistaken for an empty one.
  for (const char* mask : {"*.*", "*.bsp", "nothing.here"})
    EXPECT_EQ(fileErrorOf([&] { files.list(locked + mask); }), text) << mask;
  // The folder beside it lists as before.
  EXPECT_THAT(names("*.bsp"), ElementsAre("beside.bsp"));
}

TEST_F(FilesContract, AFolderIsNoFileAndAFileNoFolder) {
  std::string f = file("config.cfg");
  world->setAttributes(file("hidden.cfg"), Hidden);
  std::string d = folder("cfg");

  EXPECT_TRUE(files.fileExists(f));
  // A hidden file still exists, and its name is found whatever the case.
  EXPECT_TRUE(files.fileExists(dir + "HIDDEN.CFG"));
  EXPECT_FALSE(files.directoryExists(f));
  EXPECT_FALSE(files.fileExists(d));
  EXPECT_TRUE(files.directoryExists(d));
  // A trailing separator does not hide a folder.
  EXPECT_TRUE(files.directoryExists(d + "\\"));
  EXPECT_FALSE(files.fileExists(dir + "missing"));
  EXPECT_FALSE(files.directoryExists(dir + "missing"));
}

TEST_F(FilesContract, NamesIgnoreLetterCaseInLatinAndCyrillic) {
  file("Конфиг.cfg", "text");
  folder("Папка");

  EXPECT_TRUE(files.fileExists(dir + "кОНФИГ.CFG"));
  EXPECT_EQ(files.readAll(dir + "КОНФИГ.cfg"), "text");
  EXPECT_TRUE(files.directoryExists(dir + "ПАПКА"));
  // The name is taken even though it differs from "Папка" in case, so creation fails.
  EXPECT_FALSE(files.createDirectory(dir + "папка"));
  EXPECT_THAT(names("*.CFG"), ElementsAre("Конфиг.cfg"));  // the stored spelling
}

TEST_F(FilesContract, CreatingAFolderNeedsItsParentAndAFreeName) {
  EXPECT_TRUE(files.createDirectory(dir + "BackUps"));
  // A trailing backslash is accepted, and the parent made one line above is enough.
  EXPECT_TRUE(files.createDirectory(dir + "BackUps\\Registry\\"));
  EXPECT_FALSE(files.createDirectory(dir + "BackUps"));
  // Creation is not recursive: a missing parent makes it fail.
  EXPECT_FALSE(files.createDirectory(dir + "missing\\child"));
  EXPECT_TRUE(files.directoryExists(dir + "BackUps\\Registry"));
  // A new folder carries exactly the Directory attribute, with no Archive bit.
  EXPECT_EQ(listed("*.*")["BackUps"], Directory);
}

TEST_F(FilesContract, CopyReplacesAnExistingFile) {
  std::string from = file("autoexec.cfg", "new content");
  // The old content is longer, so a copy that overwrote in place without truncating would leave
  // its tail behind and fail the next check.
  std::string to = file("autoexec.cfg.backup", "old content that was longer");

  EXPECT_TRUE(files.copyFile(from, to));
  EXPECT_EQ(files.readAll(to), "new content");
  EXPECT_EQ(files.readAll(from), "new content");

  EXPECT_TRUE(files.copyFile(from, dir + "fresh.cfg"));
  EXPECT_EQ(files.readAll(dir + "fresh.cfg"), "new content");
}

TEST_F(FilesContract, CopyFailsWithoutSourceOrTargetFolder) {
  std::string from = file("a.cfg");
  EXPECT_FALSE(files.copyFile(dir + "missing.cfg", dir + "b.cfg"));
  EXPECT_FALSE(files.copyFile(from, dir + "missing\\a.cfg"));
  // A failed copy leaves no partial target behind.
  EXPECT_FALSE(files.fileExists(dir + "b.cfg"));
}

TEST_F(FilesContract, DeleteRemovesAFileButNotAReadOnlyOneNorAFolder) {
  std::string plain = file("plain.blob");
  std::string hidden = file("hidden.blob");
  world->setAttributes(hidden, Hidden);
  std::string locked = file("locked.blob");
  world->setAttributes(locked, ReadOnly);
  std::string d = folder("sub");

  EXPECT_TRUE(files.deleteFile(plain));
  EXPECT_TRUE(files.deleteFile(hidden));
  // A read-only file is refused while a hidden one goes, so only the read-only bit blocks
  // deletion.
  EXPECT_FALSE(files.deleteFile(locked));
  // A folder is refused as well.
  EXPECT_FALSE(files.deleteFile(d));
  EXPECT_FALSE(files.deleteFile(dir + "missing.blob"));

  // Only the refused file remains under the mask.
  EXPECT_THAT(names("*.blob"), ElementsAre("locked.blob"));
  EXPECT_TRUE(files.directoryExists(d));
}

TEST_F(FilesContract, AFailedCopyOrDeletionLeavesTheSystemsText) {
  std::string locked = file("locked.cfg");
  world->setAttributes(locked, ReadOnly);
  std::string plain = file("plain.cfg");
  const struct {
    const char* what;
    std::function<bool()> fails;
  } cases[] = {
      {"copy without a source", [&] { return files.copyFile(dir + "missing.cfg", dir + "b.cfg"); }},
      {"copy without a target folder",
       [&] { return files.copyFile(locked, dir + "missing\\b.cfg"); }},
      {"deletion of a read-only file", [&] { return files.deleteFile(locked); }},
      {"deletion of nothing", [&] { return files.deleteFile(dir + "missing.cfg"); }},
  };
  // A successful copy before each case must clear the stored failure text. That way the text
  // checked after the failing call belongs to that case and not to the one before. The copy
  // replaces copy.cfg each turn.
  for (const auto& c : cases) {
    ASSERT_TRUE(files.copyFile(plain, dir + "copy.cfg"));
    EXPECT_EQ(files.copyOrDeleteFailure(), "") << "after a copy that succeeded";
    EXPECT_FALSE(c.fails()) << c.what;
    EXPECT_THAT(files.copyOrDeleteFailure(), ::testing::Not(IsEmpty())) << c.what;
  }
  // A successful deletion clears the text just as a successful copy does.
  ASSERT_TRUE(files.deleteFile(dir + "copy.cfg"));
  EXPECT_EQ(files.copyOrDeleteFailure(), "") << "after a deletion that succeeded";
}

// What the user is told to do next depends on it: close a program, clear a file's read-only
// attribute, run as an administrator.
TEST_F(FilesContract, AFailureSaysWhatKindItIs) {
  std::string readOnly = file("readonly.cfg");
  world->setAttributes(readOnly, Archive | ReadOnly);
  std::string held = file("held.cfg");
  world->holdOpen(held);
  std::string plain = file("plain.cfg");
  const std::string locked = folder("locked") + "\\";
  // The returned text is not needed here. Only the kind of the later listing failure is checked.
  world->refuseListing(locked);
  // Gives the kind from a thrown FileError, or None if the action returns normally.
  auto failureOf = [](auto&& action) {
    try {
      action();
    } catch (const FileError& e) {
      return e.failure();
    }
    return FileFailure::None;
  };

  const struct {
    const char* what;
    std::function<bool()> fails;
    FileFailure kind;
  } cases[] = {
      {"deletion of nothing", [&] { return files.deleteFile(dir + "missing.cfg"); },
       FileFailure::NotFound},
      {"copy without a source", [&] { return files.copyFile(dir + "missing.cfg", dir + "b.cfg"); },
       FileFailure::NotFound},
      {"copy without a target folder", [&] { return files.copyFile(plain, dir + "none\\b.cfg"); },
       FileFailure::NotFound},
      {"deletion of a read-only file", [&] { return files.deleteFile(readOnly); },
       FileFailure::ReadOnly},
      {"deletion of a file held open", [&] { return files.deleteFile(held); }, FileFailure::InUse},
  };
  // The kind is read straight after each call. It is not cleared between cases, so each failing
  // call must set its own kind.
  for (const auto& c : cases) {
    EXPECT_FALSE(c.fails()) << c.what;
    EXPECT_EQ(files.copyOrDeleteFailureKind(), c.kind) << c.what;
  }
  // A successful copy resets the kind to None.
  ASSERT_TRUE(files.copyFile(plain, dir + "copy.cfg"));
  EXPECT_EQ(files.copyOrDeleteFailureKind(), FileFailure::None);

  EXPECT_EQ(failureOf([&] { files.readAll(dir + "missing.cfg"); }), FileFailure::NotFound);
  // A refused listing reports InUse, the same kind as a file held open.
  EXPECT_EQ(failureOf([&] { files.list(locked + "*.*"); }), FileFailure::InUse);
  // Atomic writes report their kind only by throwing, so failureOf is used here and not
  // copyOrDeleteFailureKind.
  EXPECT_EQ(failureOf([&] { files.writeLinesAtomically(readOnly, {"a"}); }), FileFailure::ReadOnly);
  EXPECT_EQ(failureOf([&] { files.writeLinesAtomically(held, {"a"}); }), FileFailure::InUse);
  if (!world->replacesProtectedFiles()) {  // Wine run as root replaces a read-only file
    EXPECT_FALSE(files.copyFile(plain, readOnly));
    EXPECT_EQ(files.copyOrDeleteFailureKind(), FileFailure::ReadOnly);
  }
}

TEST_F(FilesContract, LinesEndAtLfOrCrLf) {
  struct Case {
    const char* bytes;
    std::vector<std::string> lines;
  };
  // In these cases a final line ending adds no empty line, while text after the last ending still
  // forms a line. "\r\n\n" gives two empty lines, and "" gives none.
  const Case cases[] = {
      {"", {}},
      {"one\ntwo\n", {"one", "two"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\r\ntwo\nlast", {"one", "two", "last"}},
      {"\r\n\n", {"", ""}},
      {"a\rb\r\r\n", {"a\rb\r"}},  // a CR alone ends nothing
  };
  for (const auto& c : cases) {
    // The same path is rewritten for each case, so every read sees only that case's bytes.
    std::string path = file("lines.cfg", c.bytes);
    // PrintToString shows the control characters so a failing case can be told apart.
    EXPECT_EQ(files.readLines(path), c.lines) << "bytes: " << ::testing::PrintToString(c.bytes);
  }
}

TEST_F(FilesContract, WrittenLinesEndInCrLfAndReplaceTheFile) {
  std::string path = file("config.cfg", "a much longer old content than the new one");
  // CR LF follows every line, the last included. The empty middle line becomes a bare CR LF.
  files.writeLines(path, {"// Generated by Kestrel //", "", "sv_cheats 1"});
  EXPECT_EQ(files.readAll(path), "// Generated by Kestrel //\r\n\r\nsv_cheats 1\r\n");

  // No lines gives an empty file, not a lone CR LF.
  files.writeLines(dir + "new.cfg", {});
  EXPECT_EQ(files.readAll(dir + "new.cfg"), "");
}

TEST_F(FilesContract, AllByteValuesSurviveWritingAndReading) {
  std::string every;
  // The bytes run 0 to 255 in order, so byte 10 is LF and byte 13 is CR.
  for (int b = 0; b < 256; ++b) every += static_cast<char>(b);

  // One line holding NUL, LF and CR is written unchanged, with CR LF added only at its end.
  files.writeLines(dir + "bytes.cfg", {every});
  EXPECT_EQ(files.readAll(dir + "bytes.cfg"), every + "\r\n");

  world->writeBytes(dir + "raw.cfg", every);
  EXPECT_EQ(files.readAll(dir + "raw.cfg"), every);
  auto lines = files.readLines(dir + "raw.cfg");  // 10 ends the first line, no CR before it
  ASSERT_EQ(lines.size(), 2u);
  // Bytes 0 to 9 form the first line, and LF at index 10 is dropped.
  EXPECT_EQ(lines[0], every.substr(0, 10));
  // The second line runs from byte 11 to the end. Byte 13 stays in it because byte 14, not an LF,
  // follows it.
  EXPECT_EQ(lines[1], every.substr(11));
}

// The three failures are a missing file to read, a missing folder to read from, and a missing
// folder to write into. Each must throw with a non-empty text.
TEST_F(FilesContract, TextFileFailuresCarryTheSystemsText) {
  EXPECT_THAT(fileErrorOf([&] { files.readAll(dir + "missing.cfg"); }), ::testing::Not(IsEmpty()));
  EXPECT_THAT(fileErrorOf([&] { files.readLines(dir + "missing\\x.cfg"); }),
              ::testing::Not(IsEmpty()));
  EXPECT_THAT(fileErrorOf([&] { files.writeLines(dir + "missing\\x.cfg", {"a"}); }),
              ::testing::Not(IsEmpty()));
}

TEST_F(FilesContract, APartOfAFileIsReadFromItsOffsetAndEndsWhereTheFileEnds) {
  std::string every;
  for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
  const std::string path = file("pack_dir.vpk", every);
  struct Case {
    std::uint64_t offset;
    std::size_t size;
    std::string part;
  };
  // As a worked case, offset 250 with size 100 on the 256-byte file gives the 6 bytes from 250 to
  // 255.
  const Case cases[] = {
      {0, 4, every.substr(0, 4)},
      {10, 3, "\x0a\x0b\x0c"},  // LF and CR pass as they are
      {250, 100, every.substr(250)},  // fewer at the end
      {0, 256, every},
      {0, std::size_t(1) << 40, every},  // a size no file here has is no reason to fail
      {255, 1, "\xff"},
      {256, 1, ""},  // from the end on: nothing
      {std::uint64_t(1) << 33, 16, ""},  // past 4 GiB
      {100, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(files.readPart(path, c.offset, c.size), c.part) << c.offset << " + " << c.size;
  // The file is held open, yet a part can still be read from it, and its name is matched whatever
  // the case.
  world->holdOpen(path);  // as the game holds its packs
  EXPECT_EQ(files.readPart(dir + "PACK_DIR.VPK", 1, 2), "\x01\x02");
}

TEST_F(FilesContract, APartOfWhatIsNoFileIsAnErrorWithThePlatformsText) {
  const std::string f = folder("custom");
  // The four paths are a missing file, a missing folder, a folder, and a folder with a trailing
  // separator. None is a file, so each must throw with text.
  for (const std::string& path : {dir + "missing.vpk", dir + "missing\\x.vpk", f, f + "\\"})
    EXPECT_THAT(fileErrorOf([&] { files.readPart(path, 0, 28); }), ::testing::Not(IsEmpty()))
        << path;
}

TEST_F(FilesContract, ReadOnlyHiddenAndSystemFilesAreNotReplaced) {
  if (world->replacesProtectedFiles()) GTEST_SKIP() << "this platform replaces them (Wine)";
  std::string from = file("from.cfg", "new");
  // A fresh target is written each turn.
  for (auto protection : {ReadOnly, Hidden, System}) {
    std::string target = file("target.cfg", "keep");
    world->setAttributes(target, Archive | protection);

    // A plain rewrite must throw for each of the three protections.
    EXPECT_FALSE(fileErrorOf([&] { files.writeLines(target, {"a"}); }).empty()) << protection;
    if (protection != System) {  // CopyFile replaces a system file
      EXPECT_FALSE(files.copyFile(from, target)) << protection;
    }
    // The content survives both refusals.
    EXPECT_EQ(files.readAll(target), "keep") << protection;
    // Attributes go back to Archive so the next turn starts from a plain file.
    world->setAttributes(target, Archive);
  }
}

// --- Replacing a file whole or not at all ---------------------------------------------------

TEST_F(FilesContract, AtomicWriteReplacesTheWholeFileAndLeavesNothingBeside) {
  std::string path = file("config.cfg", "a much longer old content than the new one");
  files.writeLinesAtomically(path, {"// Generated by Kestrel //", "", "sv_cheats 1"});
  EXPECT_EQ(files.readAll(path), "// Generated by Kestrel //\r\n\r\nsv_cheats 1\r\n");

  files.writeLinesAtomically(dir + "new.cfg", {});
  EXPECT_EQ(files.readAll(dir + "new.cfg"), "");
  // Only the two files remain, so no temporary file was left beside them.
  EXPECT_THAT(names("*.*"), ElementsAre(".", "..", "config.cfg", "new.cfg"));
  // The replaced file carries exactly Archive afterwards.
  EXPECT_EQ(listed("*.*")["config.cfg"], Archive);
}

TEST_F(FilesContract, AtomicWriteOfBytesKeepsThemAsTheyAre) {
  std::string path = file("localconfig.vdf", "\"a\"\r\n{\r\n}\r\n");
  // The count 18 covers the whole literal. The NUL and the lone CR are appended after it, since a
  // NUL inside a literal would end a C string.
  const std::string bytes = std::string("\"a\"\n{\n\t\"b\"\t\t\"\xd0\x91\"\n}", 18) + '\0' + "\r";
  // The bytes are written as given: LF is not turned into CR LF, and nothing is added at the end.
  files.writeAllAtomically(path, bytes);
  EXPECT_EQ(files.readAll(path), bytes);
  EXPECT_THAT(names("*.*"), ElementsAre(".", "..", "localconfig.vdf"));
  world->setAttributes(path, Archive | ReadOnly);
  // A read-only target makes the atomic write throw.
  EXPECT_FALSE(fileErrorOf([&] { files.writeAllAtomically(path, "x"); }).empty());
  world->setAttributes(path, Archive);
  // The earlier content survives the refused write.
  EXPECT_EQ(files.readAll(path), bytes);
}

TEST_F(FilesContract, AtomicWriteRefusesWhatItMustNotReplaceAndLeavesEverythingAsItWas) {
  // Unlike a plain rewrite, which Wine lets through when it runs as root, on every platform.
  for (auto protection : {ReadOnly, Hidden, System}) {
    std::string target = file("target.cfg", "keep");
    world->setAttributes(target, Archive | protection);
    EXPECT_FALSE(fileErrorOf([&] { files.writeLinesAtomically(target, {"a"}); }).empty())
        << protection;
    // Attributes go back to Archive before the content is read and before the next turn writes the
    // target again.
    world->setAttributes(target, Archive);
    EXPECT_EQ(files.readAll(target), "keep") << protection;
  }
  std::string folderPath = folder("cfg");
  // A folder, with or without a trailing separator, and a path under a missing folder are all
  // refused.
  EXPECT_FALSE(fileErrorOf([&] { files.writeLinesAtomically(folderPath, {"a"}); }).empty());
  EXPECT_FALSE(fileErrorOf([&] { files.writeLinesAtomically(folderPath + "\\", {"a"}); }).empty());
  EXPECT_FALSE(
      fileErrorOf([&] { files.writeLinesAtomically(dir + "missing\\x.cfg", {"a"}); }).empty());
  // No temporary file is left in the scratch folder.
  EXPECT_THAT(names("*.*"), ElementsAre(".", "..", "cfg", "target.cfg"));
  // The cfg folder holds only its dots, so nothing was written inside it.
  EXPECT_THAT(names("cfg\\*.*"), ElementsAre(".", ".."));
}

TEST_F(FilesContract, AtomicWriteOfAFileInUseFailsAndTheFileStaysWhole) {
  std::string target = file("config.cfg", "keep");
  // The target is held open, so it cannot be replaced.
  world->holdOpen(target);
  EXPECT_FALSE(fileErrorOf([&] { files.writeLinesAtomically(target, {"a"}); }).empty());
  EXPECT_EQ(files.readAll(target), "keep");
  // Nothing was left beside the held file.
  EXPECT_THAT(names("*.*"), ElementsAre(".", "..", "config.cfg"));
}

// Windows' file times of two moments long past.
constexpr std::uint64_t k2010 = 129114298050000000ULL;  // 23 February 2010, 20:16:45 UTC
// This value is larger than k2010, so the tests can tell the two settings apart.
constexpr std::uint64_t k2011 = 129431000000000000ULL;

TEST_F(FilesContract, TheTimeOfTheLastWriteIsReadAsSet) {
  std::string path = file("TF2_Options.reg");
  world->setLastWriteTime(path, k2010);
  EXPECT_EQ(files.lastWriteTime(path), k2010);
  world->setLastWriteTime(path, k2011);
  // The time is read back through a path whose case differs from the stored name.
  EXPECT_EQ(files.lastWriteTime(dir + "tf2_options.REG"), k2011);

  EXPECT_EQ(files.lastWriteTime(dir + "missing.reg"), std::nullopt);
  // A folder has no write time here and gives nullopt rather than an error.
  EXPECT_EQ(files.lastWriteTime(folder("Registry")), std::nullopt);
}

TEST_F(FilesContract, AWriteMakesTheTimeLaterAndACopyKeepsItsSourcesTime) {
  std::string path = file("config.cfg", "old");
  world->setLastWriteTime(path, k2010);
  files.writeLines(path, {"new"});
  auto rewritten = files.lastWriteTime(path);
  ASSERT_TRUE(rewritten);
  // A plain rewrite sets a time later than the one set before it.
  EXPECT_GT(*rewritten, k2010);
  world->setLastWriteTime(path, k2010);
  files.writeLinesAtomically(path, {"newer"});
  rewritten = files.lastWriteTime(path);
  ASSERT_TRUE(rewritten);
  EXPECT_GT(*rewritten, k2010);

  std::string shipped = file("brackenhall.cfg", "shipped");
  world->setLastWriteTime(shipped, k2011);
  ASSERT_TRUE(files.copyFile(shipped, path));
  // A copy takes its source's write time, not the time the copy was made.
  EXPECT_EQ(files.lastWriteTime(path), k2011);
}

}  // namespace
}  // namespace kestrel::platform::contract
