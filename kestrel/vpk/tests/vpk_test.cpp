// The directory tree of a pack file: versions 1 and 2, bytes inline and after the tree, a
// multi-part pack's _dir.vpk, damaged files, and what is read to learn the tree.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "kestrel/platform/memory/memory_platform.h"
#include "kestrel/vpk/tests/sample_packs.h"
#include "kestrel/vpk/tests/vpk_writer.h"
#include "kestrel/vpk/vpk.h"

namespace kestrel::vpk {
namespace {

using namespace testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The path every error message is expected to quote.
const std::string kPack = "C:\\tf\\custom\\pack.vpk";

}  // namespace

// Lives in Entry's own namespace so that gtest finds it by argument lookup and prints failing
// entries field by field.
void PrintTo(const Entry& e, std::ostream* os) {
  *os << "{" << e.path << " crc " << e.crc << ", preload " << e.preloadSize << " at "
      << e.preloadOffset << ", archive " << e.archive << ", " << e.length << " at " << e.offset
      << "}";
}

namespace {

std::vector<std::string> PathsOf(const Directory& d) {
  std::vector<std::string> paths;
  for (const Entry& e : d.entries) paths.push_back(e.path);
  return paths;
}

// The ranges asked for, in order.
class RecordingFiles : public platform::MemoryFileSystem {
 public:
  // Records each range before serving it, so tests can check how much of a pack was read and in
  // what order.
  std::string readPart(std::string_view path, std::uint64_t offset, std::size_t size) override {
    reads.emplace_back(offset, size);
    return MemoryFileSystem::readPart(path, offset, size);
  }
  // Any whole-file read fails the test: the reader must fetch only the parts it needs.
  std::string readAll(std::string_view) override {
    ADD_FAILURE() << "a pack read whole";
    return {};
  }
  std::vector<std::pair<std::uint64_t, std::size_t>> reads;
};

// --- A tree assembled byte by byte from the format ------------------------------------------

TEST(VpkDirectory, AVersion1TreeGivesEachFileItsPathAndWhereItsBytesLie) {
  // Tree: "cfg" { "cfg" { autoexec: 2 preload bytes, 5 after the tree } " " { top } }
  //       " " (no extension) { " " { LICENSE, 3 bytes in part 1 } }
  const std::string tree = std::string("cfg\0cfg\0autoexec\0", 17) +
                           Fields(0x12345678, 2, 0x7FFF, 0, 5) + "ex" + std::string("\0", 1) +
                           std::string(" \0top\0", 6) + Fields(1, 0, 0x7FFF, 5, 2) +
                           std::string("\0\0", 2) + std::string(" \0 \0LICENSE\0", 12) +
                           Fields(2, 0, 1, 40, 3) + std::string("\0\0\0", 3);
  // 17 + 18 + 2 + 1 + 6 + 18 + 2 + 12 + 18 + 3 gives the 97-byte tree. After the tree come "ec
  // a\n" (autoexec's 5 bytes at offset 0) and "hi" (top's 2 bytes at offset 5).
  const std::string bytes = Header(1, static_cast<std::uint32_t>(tree.size())) + tree + "ec a\nhi";

  const Directory d = ParseDirectory(bytes, kPack);

  EXPECT_EQ(d.version, 1u);
  EXPECT_EQ(d.headerSize, 12u);
  // A version 1 header carries no data size, so dataSize stays empty and the data starts at 12 +
  // 97 = 109.
  EXPECT_EQ(d.treeSize, 97u);
  EXPECT_EQ(d.dataSize, std::nullopt);
  EXPECT_EQ(d.dataOffset(), 109u);
  // "cfg\0cfg\0autoexec\0" and the 18 bytes of fields lie between the header and the preload.
  EXPECT_THAT(d.entries,
              ElementsAre(Entry{"cfg/autoexec.cfg", 0x12345678, 12 + 17 + 18, 2, 0x7FFF, 0, 5},
                          Entry{"top.cfg", 1, 12 + 17 + 18 + 2 + 1 + 6 + 18, 0, 0x7FFF, 5, 2},
                          Entry{"LICENSE", 2, 12 + 97 - 3, 0, 1, 40, 3}));
}

TEST(VpkDirectory, TheBytesOfAFileComeFromThePreloadAndFromAfterTheTree) {
  platform::MemoryPlatform p;
  const std::string tree = std::string("cfg\0cfg\0autoexec\0", 17) +
                           Fields(0, 2, 0x7FFF, 0, 5) + "ex" + std::string("\0\0\0", 3);
  // The tree is 17 + 18 + 2 + 3 = 40 bytes, followed by the 5 bytes "ec a\n" that finish the file.
  p.files.addFile(kPack, Header(1, static_cast<std::uint32_t>(tree.size())) + tree + "ec a\n");

  const Directory d = ReadDirectory(p.files, kPack);
  ASSERT_EQ(d.entries.size(), 1u);
  // The 2 preload bytes "ex" come first, then the 5 after the tree: 7 in all.
  EXPECT_EQ(ReadInPackFile(p.files, kPack, d, d.entries[0], 7), "exec a\n");
  // A file larger than the limit gives no bytes at all rather than a cut one.
  EXPECT_EQ(ReadInPackFile(p.files, kPack, d, d.entries[0], 6), std::nullopt) << "over the limit";
}

// --- Packs written from a list of files -----------------------------------------------------

TEST(VpkDirectory, VersionsOneAndTwoReadAlikeAndTheBytesOfEachFileComeBack) {
  const std::vector<PackFile> files = {
      {"cfg/autoexec.cfg", "exec overrides/autoexec\r\n"},
      {"cfg/scout.cfg", "cl_autoreload 1\r\n", Kept::Preload},
      {"readme.txt", "read me"},
      {"materials/hud/a.vmt", "\"UnlitGeneric\" {}"},
      {"cfg/empty.cfg", ""},
      {"LICENSE", "MIT", Kept::Preload},
  };
  // The same list is written as each version; only the header fields checked below may differ.
  for (std::uint32_t version : {1u, 2u}) {
    SCOPED_TRACE(version);
    platform::MemoryPlatform p;
    p.files.addFile(kPack, VpkBytes(files, version));
    const Directory d = ReadDirectory(p.files, kPack);

    EXPECT_EQ(d.version, version);
    EXPECT_EQ(d.headerSize, version == 1 ? 12u : 28u);
    // Version 2 counts the bytes after the tree: 25 + 7 + 17 + 0 for autoexec, readme, a.vmt and
    // the empty file. Preload files add nothing.
    EXPECT_EQ(d.dataSize, version == 1 ? std::nullopt : std::optional<std::uint32_t>(49));
    // Grouped by extension, then folder, as the tree holds them.
    EXPECT_THAT(PathsOf(d), ElementsAre("cfg/autoexec.cfg", "cfg/scout.cfg", "cfg/empty.cfg",
                                        "readme.txt", "materials/hud/a.vmt", "LICENSE"));
    for (const PackFile& f : files) {
      const Entry* e = d.find(f.path);
      ASSERT_NE(e, nullptr) << f.path;
      EXPECT_TRUE(e->inPackFile()) << f.path;
      EXPECT_EQ(e->size(), f.bytes.size()) << f.path;
      EXPECT_EQ(e->crc, Crc32(f.bytes)) << f.path;
      EXPECT_EQ(ReadInPackFile(p.files, kPack, d, *e, 1 << 20), f.bytes) << f.path;
    }
    // "cl_autoreload 1\r\n" is 17 bytes, kept wholly in the tree.
    EXPECT_EQ(d.find("cfg/scout.cfg")->preloadSize, 17u);
    EXPECT_EQ(d.find("cfg/autoexec.cfg")->offset, 0u);
    // readme follows autoexec's 25 bytes; the empty file in between takes none.
    EXPECT_EQ(d.find("readme.txt")->offset, 25u);
  }
}

TEST(VpkDirectory, APathIsFoundWhateverItsLetterCaseAndSlashes) {
  const Directory d = ParseDirectory(VpkBytes({{"cfg/AutoExec.cfg", "x"}}), kPack);
  // Case and backslashes are ignored, but the whole path must match: a shorter, longer or
  // folderless path finds nothing.
  EXPECT_EQ(d.find("CFG\\autoexec.CFG"), &d.entries[0]);
  EXPECT_EQ(d.find("cfg/autoexec.cfg"), &d.entries[0]);
  EXPECT_EQ(d.find("cfg/autoexec.cf"), nullptr);
  EXPECT_EQ(d.find("cfg/autoexec.cfgx"), nullptr);
  EXPECT_EQ(d.find("autoexec.cfg"), nullptr);
}

TEST(VpkDirectory, AMultiPartPacksDirectoryNamesItsFilesButTheirBytesAreNotRead) {
  const std::vector<PackFile> files = {
      {"cfg/autoexec.cfg", "exec overrides/autoexec\r\n", Kept::InPart},
      {"cfg/scout.cfg", "exec overrides/scout\r\n", Kept::InPart},
      {"cfg/spy.cfg", "inline", Kept::Preload},
  };
  RecordingFiles fs;
  const std::string dir = "C:\\tf\\custom\\pack_dir.vpk";
  fs.addFile(dir, VpkBytes(files));
  fs.addFile("C:\\tf\\custom\\pack_000.vpk", PartBytes(files));
  const Directory d = ReadDirectory(fs, dir);

  // Every byte lies either in the part or inline, so nothing follows the tree.
  EXPECT_EQ(d.dataSize, 0u);
  const Entry* autoexec = d.find("cfg/autoexec.cfg");
  const Entry* scout = d.find("cfg/scout.cfg");
  ASSERT_TRUE(autoexec && scout);
  EXPECT_EQ(autoexec->archive, 0u);
  EXPECT_EQ(scout->archive, 0u);
  // Offsets count within the part file: scout follows autoexec's 25 bytes there.
  EXPECT_EQ(scout->offset, 25u);
  EXPECT_FALSE(autoexec->inPackFile());
  fs.reads.clear();
  // A part file's bytes are never fetched, even though the part exists here.
  EXPECT_EQ(ReadInPackFile(fs, dir, d, *autoexec, 1 << 20), std::nullopt);
  EXPECT_TRUE(fs.reads.empty()) << "a part was read";
  // A file whose bytes are all inline is read from the directory itself.
  EXPECT_EQ(ReadInPackFile(fs, dir, d, *d.find("cfg/spy.cfg"), 1 << 20), "inline");
}

TEST(VpkDirectory, OnlyTheHeaderAndTheTreeAreReadNotTheData) {
  struct Case {
    const char* what;
    std::vector<PackFile> files;
  };
  // Four megabytes after a tree of 104 bytes; and a tree of about 100 KB.
  std::vector<PackFile> manyFiles;
  // 2500 long paths push the tree to about 100 KB, past the 64 KiB first read, so a second read is
  // needed.
  for (int i = 0; i < 2500; ++i)
    manyFiles.push_back(
        {"materials/models/player/items/texture" + std::to_string(i) + ".vtf", "x"});
  // 4 << 20 bytes make the data far larger than the tree.
  manyFiles.push_back({"cfg/autoexec.cfg", std::string(4 << 20, 'd')});
  const Case cases[] = {
      {"a small tree",
       {{"cfg/autoexec.cfg", "exec a\r\n"}, {"sound/big.wav", std::string(4 << 20, 'w')}}},
      {"a large tree", manyFiles},
  };
  for (const Case& c : cases) {
    RecordingFiles fs;
    const std::string bytes = VpkBytes(c.files);
    fs.addFile(kPack, bytes);
    const Directory d = ReadDirectory(fs, kPack);
    EXPECT_EQ(d.entries.size(), c.files.size()) << c.what;
    // Two reads at most, starting at 0 and touching, so the directory is read as one growing
    // prefix.
    ASSERT_LE(fs.reads.size(), 2u) << c.what;
    std::uint64_t asked = 0;
    for (const auto& [offset, size] : fs.reads) {
      EXPECT_EQ(offset, asked) << c.what << ": the reads follow one another";
      asked += size;
    }
    // At most the first 64 KiB, or the header and the tree where they are longer.
    EXPECT_LE(asked, std::max<std::uint64_t>(64 * 1024, d.dataOffset())) << c.what;
    // Less than a quarter of a file of over 4 MB shows the bulk data was skipped.
    EXPECT_LT(asked, bytes.size() / 4) << c.what;
  }
}

TEST(VpkDirectory, SeveralFilesAreReadTogetherInAReadForThePreloadsAndOneForTheRest) {
  const std::vector<PackFile> files = {
      {"cfg/autoexec.cfg", "exec overrides/autoexec\r\n"},
      {"cfg/a.cfg", "alias a", Kept::Preload},
      {"cfg/huge.cfg", std::string(100000, 'w')},  // over the size asked for
      {"cfg/scout.cfg", "exec overrides/scout\r\n"},
      {"cfg/b.cfg", "alias b", Kept::Preload},
      {"cfg/part.cfg", "in a part", Kept::InPart},
  };
  RecordingFiles fs;
  fs.addFile(kPack, VpkBytes(files));
  const Directory d = ReadDirectory(fs, kPack);
  // The order is mixed on purpose: the results must come back in the order asked, whatever order
  // they are read in.
  const std::vector<const Entry*> wanted = {d.find("cfg/scout.cfg"), d.find("cfg/part.cfg"),
                                            d.find("cfg/a.cfg"), d.find("cfg/huge.cfg"),
                                            d.find("cfg/autoexec.cfg"), d.find("cfg/b.cfg")};
  const std::vector<std::optional<std::string>> expected = {
      "exec overrides/scout\r\n", std::nullopt, "alias a", std::nullopt,
      "exec overrides/autoexec\r\n", "alias b"};
  struct Case {
    std::size_t maxSpan;
    std::size_t reads;
  };
  // After the tree the large file lies between the two configs: they are within 200000 bytes
  // of each other, not 1000; the preload bytes lie close together in the tree.
  for (const Case& c : {Case{200000, 2}, Case{1000, 3}}) {
    fs.reads.clear();
    EXPECT_EQ(ReadInPackFiles(fs, kPack, d, wanted, 1000, c.maxSpan), expected) << c.maxSpan;
    EXPECT_EQ(fs.reads.size(), c.reads) << c.maxSpan;
  }
  fs.reads.clear();
  EXPECT_EQ(ReadInPackFiles(fs, kPack, d, {d.find("cfg/part.cfg"), d.find("cfg/huge.cfg")}, 1000,
                            200000),
            (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt}));
  // The only files asked for are in a part or over the limit, so the reader makes no read.
  EXPECT_TRUE(fs.reads.empty()) << "nothing to read, nothing read";
}

// --- Damaged and truncated files ------------------------------------------------------------

TEST(VpkDirectory, ADamagedFileIsAnErrorNamingTheFileAndWhatIsWrong) {
  const std::string a = std::string("cfg\0cfg\0a\0", 10);
  auto v1 = [](const std::string& tree) {
    return Header(1, static_cast<std::uint32_t>(tree.size())) + tree;
  };
  // 10 name bytes, 18 field bytes and 3 terminators make a 31-byte tree that parses. The cases
  // below damage it one way each.
  const std::string good = a + Fields(0, 0, 0x7FFF, 0, 1) + std::string("\0\0\0", 3);
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", "", "это не пакет VPK"},
      {"three bytes", "\x34\x12\xAA", "это не пакет VPK"},
      {"a header cut short", Header(1, 0).substr(0, 9), "пакет обрезан"},
      {"a version 2 header cut short", Header(2, 0).substr(0, 20), "пакет обрезан"},
      {"not a pack", "\"UnlitGeneric\"\r\n{\r\n}\r\n", "это не пакет VPK"},
      {"the signature byte-swapped", "\x55\xAA\x12\x34" + Le32(1) + Le32(0), "это не пакет VPK"},
      {"version 3", Le32(0x55AA1234) + Le32(3) + Le32(0), "пакет VPK неизвестной версии"},
      {"version 0", Le32(0x55AA1234) + Le32(0) + Le32(0), "пакет VPK неизвестной версии"},
      {"a tree past the end", Header(1, 500) + good, "пакет обрезан"},
      {"a tree larger than allowed", Header(2, 0xFFFFFFFF) + good,
       "список файлов пакета слишком велик"},
      {"a name without its NUL", v1("cfg"), "список файлов пакета повреждён"},
      {"a tree that stops before its end", v1(a + Fields(0, 0, 0x7FFF, 0, 1) + std::string("\0\0", 2)),
       "список файлов пакета повреждён"},
      {"an empty tree", v1(""), "список файлов пакета повреждён"},
      {"an entry cut short", v1(a + Fields(0, 0, 0x7FFF, 0, 1).substr(0, 17)),
       "список файлов пакета повреждён"},
      {"no terminator", v1(a + Fields(0, 0, 0x7FFF, 0, 1, 0x0000) + std::string("\0\0\0", 3)),
       "список файлов пакета повреждён"},
      {"preload bytes past the tree", v1(a + Fields(0, 1000, 0x7FFF, 0, 0) + std::string("\0\0\0", 3)),
       "список файлов пакета повреждён"},
      {"data past the data section",
       Header(2, static_cast<std::uint32_t>(good.size()), 1) + a + Fields(0, 0, 0x7FFF, 1, 1) +
           std::string("\0\0\0", 3) + "x",
       "список файлов пакета повреждён"},
  };
  for (const Case& c : cases) {
    platform::MemoryPlatform p;
    p.files.addFile(kPack, c.bytes);
    try {
      ReadDirectory(p.files, kPack);
      ADD_FAILURE() << c.what << ": read";
    } catch (const FormatError& e) {
      EXPECT_EQ(e.reason(), c.reason) << c.what;
      EXPECT_EQ(e.file(), kPack) << c.what;
      // The full message joins the file path and the reason, and adds a final full stop.
      EXPECT_EQ(std::string(e.what()),
                "Файл C:\\tf\\custom\\pack.vpk повреждён: " + std::string(c.reason) + ".")
          << c.what;
    }
  }
  // The good tree the damaged ones are made from reads.
  EXPECT_EQ(ParseDirectory(v1(good), kPack).entries.size(), 1u);
}

TEST(VpkDirectory, ATreeThatClaimsMoreThanTheFileHoldsIsNeverReadBeyondIt) {
  // 15 MB claimed, 40 bytes there: what is asked for is the first read, not the claim.
  RecordingFiles fs;
  // The header plus 12 bytes is 40; the claimed tree is 15 << 20 bytes.
  fs.addFile(kPack, Header(2, 15u << 20) + std::string(12, 'x'));
  EXPECT_THROW(ReadDirectory(fs, kPack), FormatError);
  // The failure is found from the first read's short result; the claimed size is never requested.
  ASSERT_EQ(fs.reads.size(), 1u);
}

TEST(VpkDirectory, BytesAfterTheTreeThatTheFileNoLongerHoldsAreAnError) {
  platform::MemoryPlatform p;
  const std::string whole = VpkBytes({{"cfg/autoexec.cfg", "exec overrides/autoexec\r\n"}}, 1);
  // Only the data's end is lost, so the tree still parses and the error comes when the bytes are
  // read.
  p.files.addFile(kPack, whole.substr(0, whole.size() - 3));  // a download cut short
  const Directory d = ReadDirectory(p.files, kPack);
  try {
    ReadInPackFile(p.files, kPack, d, d.entries[0], 1 << 20);
    ADD_FAILURE() << "read";
  } catch (const FormatError& e) {
    EXPECT_STREQ(e.what(),
                 "Файл C:\\tf\\custom\\pack.vpk повреждён: пакет обрезан, в нём не хватает данных "
                 "файла «cfg/autoexec.cfg».");
  }
  // Read together with others, and on their own.
  const std::string two = VpkBytes({{"cfg/a.cfg", "alias a"}, {"cfg/b.cfg", "alias b"}});
  // Dropping the last byte leaves a intact and cuts b short.
  p.files.addFile(kPack, two.substr(0, two.size() - 1));
  const Directory d2 = ReadDirectory(p.files, kPack);
  // With span 0 each file is read alone; with 1000 both share one read. Either way the error names
  // b, not a.
  for (std::size_t maxSpan : {0, 1000}) {
    try {
      ReadInPackFiles(p.files, kPack, d2, {&d2.entries[0], &d2.entries[1]}, 100, maxSpan);
      ADD_FAILURE() << "read";
    } catch (const FormatError& e) {
      EXPECT_EQ(e.reason(), "пакет обрезан, в нём не хватает данных файла «cfg/b.cfg»") << maxSpan;
    }
  }
}

TEST(VpkDirectory, AFileThatCannotBeReadIsThePlatformsError) {
  platform::MemoryPlatform p;
  // A missing file, and one whose reads fail, raise the platform's file error rather than a format
  // error.
  EXPECT_THROW(ReadDirectory(p.files, kPack), platform::FileError);
  p.files.addFile(kPack, VpkBytes({{"cfg/autoexec.cfg", "x"}}));
  p.files.failFile(kPack, platform::file_operation::Read);
  EXPECT_THROW(ReadDirectory(p.files, kPack), platform::FileError);
}

// --- A pack as players install it -----------------------------------------------------------

TEST(VpkDirectory, APackShapedAsTheWidelyUsedConfigPackListsItsFilesInTreeOrder) {
  platform::MemoryPlatform p;
  p.files.addFile(kPack, VpkBytes(PresetPackFiles()));
  const Directory d = ReadDirectory(p.files, kPack);
  EXPECT_EQ(d.version, 2u);
  EXPECT_THAT(PathsOf(d), ElementsAreArray(kPresetPackPaths));
  for (const Entry& e : d.entries) {
    // Every file of this pack lies in the one file, with nothing preloaded.
    EXPECT_EQ(e.archive, kThisFile) << e.path;
    EXPECT_EQ(e.preloadSize, 0u) << e.path;
  }
  EXPECT_EQ(ReadInPackFile(p.files, kPack, d, *d.find("cfg/listenserver.cfg"), 1 << 20),
            "mp_tournament 0\r\nexec overrides/listenserver.cfg\r\n");
}

}  // namespace
}  // namespace kestrel::vpk
