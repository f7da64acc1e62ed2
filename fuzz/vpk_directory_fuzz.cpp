// The VPK reader on any bytes: a pack either reads or is refused with a FormatError, never
// anything else; what reads holds together (every entry's preload bytes inside the tree, no
// more entries than the tree has room for, data inside a version 2 pack's data section);
// reading through the file system's ranged reads agrees with reading the bytes at once; the
// bytes of each file kept in the pack are exactly its preload bytes and its range after the
// tree, or a FormatError exactly when that range runs past the end, read alone or together
// with the others; find() finds each path.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "kestrel/platform/memory/memory_file_system.h"
#include "kestrel/vpk/vpk.h"

using kestrel::vpk::Directory;
using kestrel::vpk::Entry;
using kestrel::vpk::FormatError;

namespace {

const std::string kPath = "C:\\tf\\custom\\fuzz.vpk";
// Files larger than this are not read back: enough for every input the fuzzer makes.
constexpr std::size_t kMaxRead = 1 << 16;
constexpr std::size_t kMostEntriesChecked = 256;

char Folded(char c) {
  if (c == '\\') return '/';
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SamePath(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Folded(a[i]) != Folded(b[i])) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::optional<Directory> parsed;
  std::string refusal;
  try {
    parsed = kestrel::vpk::ParseDirectory(bytes, kPath);
  } catch (const FormatError& e) {
    refusal = e.what();
    FUZZ_REQUIRE(e.file() == kPath);
    FUZZ_REQUIRE(!e.reason().empty());
  }

  kestrel::platform::MemoryFileSystem files;
  files.addFile(kPath, bytes);
  try {
    const Directory read = kestrel::vpk::ReadDirectory(files, kPath);
    FUZZ_REQUIRE(parsed && read.entries == parsed->entries && read.treeSize == parsed->treeSize &&
                 read.version == parsed->version && read.dataSize == parsed->dataSize);
  } catch (const FormatError& e) {
    FUZZ_REQUIRE(!parsed && refusal == e.what());
  }
  if (!parsed) return 0;

  const Directory& d = *parsed;
  // Each entry read on its own, and the first that runs past the end.
  std::vector<const Entry*> checked;
  std::vector<std::optional<std::string>> alone;
  std::string firstCutShort;
  FUZZ_REQUIRE((d.version == 1 && d.headerSize == 12 && !d.dataSize) ||
               (d.version == 2 && d.headerSize == 28 && d.dataSize));
  FUZZ_REQUIRE(d.dataOffset() <= bytes.size());
  // Each entry takes at least a one-byte name, its NUL and 18 bytes of fields.
  FUZZ_REQUIRE(d.entries.size() * 20 <= d.treeSize);
  for (std::size_t i = 0; i < d.entries.size() && i < kMostEntriesChecked; ++i) {
    const Entry& e = d.entries[i];
    FUZZ_REQUIRE(!e.path.empty());
    FUZZ_REQUIRE(e.preloadOffset >= d.headerSize &&
                 e.preloadOffset + e.preloadSize <= d.dataOffset());
    if (d.dataSize && e.archive == kestrel::vpk::kThisFile && e.length > 0)
      FUZZ_REQUIRE(std::uint64_t(e.offset) + e.length <= *d.dataSize);
    const Entry* found = d.find(e.path);
    FUZZ_REQUIRE(found && found <= &e && SamePath(found->path, e.path));

    std::optional<std::string> contents;
    bool cutShort = false;
    try {
      contents = kestrel::vpk::ReadInPackFile(files, kPath, d, e, kMaxRead);
    } catch (const FormatError& error) {
      cutShort = true;
      if (firstCutShort.empty()) firstCutShort = error.what();
    }
    checked.push_back(&e);
    alone.push_back(contents);
    if (!e.inPackFile() || e.size() > kMaxRead) {
      FUZZ_REQUIRE(!contents && !cutShort);
      continue;
    }
    const std::uint64_t restAt = d.dataOffset() + e.offset;
    const bool pastTheEnd = e.length > 0 && restAt + e.length > bytes.size();
    FUZZ_REQUIRE(cutShort == pastTheEnd);
    if (cutShort) continue;
    std::string expected = bytes.substr(static_cast<std::size_t>(e.preloadOffset), e.preloadSize);
    if (e.length > 0) expected += bytes.substr(static_cast<std::size_t>(restAt), e.length);
    FUZZ_REQUIRE(contents == expected);
  }
  // Read together, in reads of the spans they lie in or one by one, they come out the same.
  for (std::size_t maxSpan : {std::size_t(0), std::size_t(64), kMaxRead}) {
    try {
      const auto together =
          kestrel::vpk::ReadInPackFiles(files, kPath, d, checked, kMaxRead, maxSpan);
      FUZZ_REQUIRE(firstCutShort.empty() && together == alone);
    } catch (const FormatError& e) {
      FUZZ_REQUIRE(firstCutShort == e.what());
    }
  }
  return 0;
}
