/*
 * Reads a VPK's header and directory tree and returns the bytes of files kept inside the pack
 * itself. ReadDirectory makes one ranged read of kFirstRead bytes, and a second only when the
 * header says the tree runs past it, then hands the bytes to ParseDirectory. ParseDirectory checks
 * the header and gives the tree's span to TreeReader, which walks the extension, folder and name
 * levels and appends one Entry per file. ReadInPackFiles then locates each file's bytes from its
 * Entry and the Directory's dataOffset. Every format failure is thrown as a FormatError naming the
 * file.
 */
#include "kestrel/vpk/vpk.h"

#include <algorithm>
#include <cstdint>

#include "kestrel/vpk/messages.h"

namespace kestrel::vpk {

namespace {

constexpr std::size_t kVersion1Header = 12;
constexpr std::size_t kVersion2Header = 28;
// Each file's fixed fields in the tree: CRC, preload size, archive, offset, length, terminator.
constexpr std::size_t kEntryFields = 18;
constexpr std::uint16_t kTerminator = 0xFFFF;
// The first read takes the header and, for nearly every pack, its whole tree.
constexpr std::size_t kFirstRead = 64 * 1024;

// Little-endian: the bytes 0x34 0x12 give 0x1234. The unsigned char casts keep bytes above 0x7F
// from sign-extending. Callers must have checked that at + 1 lies within bytes.
std::uint16_t U16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t U32(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(U16(bytes, at)) |
         static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16;
}

// A name in a message: a damaged tree may hold one of any length.
std::string Shown(std::string_view name) {
  // A longer name keeps its first 120 characters plus "...", so a shown name never exceeds 123
  // characters.
  constexpr std::size_t kLongest = 120;
  if (name.size() <= kLongest) return std::string(name);
  return std::string(name.substr(0, kLongest)) + "...";
}

// Only ASCII A–Z are folded; every other byte, UTF-8 included, must match exactly.
char Folded(char c) {
  if (c == '\\') return '/';
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return c;
}

class TreeReader {
 public:
  TreeReader(std::string_view tree, std::uint64_t treeOffset, std::string_view file)
      : tree_(tree), treeOffset_(treeOffset), file_(file) {}

  // Each level ends at an empty string, so a whole tree ends with three NULs in a row. Bytes after
  // that final NUL but within treeSize are never looked at.
  void read(Directory& directory) {
    for (;;) {
      const std::string_view extension = string();
      if (extension.empty()) break;
      for (;;) {
        const std::string_view folder = string();
        if (folder.empty()) break;
        for (;;) {
          const std::string_view name = string();
          if (name.empty()) break;
          directory.entries.push_back(entry(folder, name, extension, directory.dataSize));
        }
      }
    }
  }

 private:
  // The next NUL-ended string; every call takes at least one byte, so the tree is read once.
  std::string_view string() {
    // A tree whose closing empty strings are missing runs out here rather than reading past its
    // size.
    if (at_ >= tree_.size()) throw fail(messages::kTreeDamaged);
    const std::size_t end = tree_.find('\0', at_);
    if (end == std::string_view::npos)
      throw fail(messages::kTreeDamaged);
    const std::string_view text = tree_.substr(at_, end - at_);
    at_ = end + 1;
    return text;
  }

  Entry entry(std::string_view folder, std::string_view name, std::string_view extension,
              const std::optional<std::uint32_t>& dataSize) {
    Entry e;
    // " " stands for the root and for no extension, so neither a slash nor a dot is added. Folder
    // "cfg", name "autoexec" and extension "cfg" give "cfg/autoexec.cfg".
    if (folder != " ") e.path.append(folder).append("/");
    e.path.append(name);
    if (extension != " ") e.path.append(".").append(extension);
    // string() leaves at_ no further than tree_.size(), so this subtraction cannot wrap.
    if (tree_.size() - at_ < kEntryFields)
      throw fail(messages::kTreeDamaged);
    e.crc = U32(tree_, at_);
    e.preloadSize = U16(tree_, at_ + 4);
    e.archive = U16(tree_, at_ + 6);
    e.offset = U32(tree_, at_ + 8);
    e.length = U32(tree_, at_ + 12);
    if (U16(tree_, at_ + 16) != kTerminator)
      throw fail(messages::kTreeDamaged);
    at_ += kEntryFields;
    if (tree_.size() - at_ < e.preloadSize)
      throw fail(messages::kTreeDamaged);
    // treeOffset_ is the header size, which turns a position in the tree into an offset from the
    // start of the pack file.
    e.preloadOffset = treeOffset_ + at_;
    at_ += e.preloadSize;
    // Only version 2 records dataSize. The sum is done in 64 bits so it cannot wrap: offset
    // 0xFFFFFFF0 with length 0x20 gives 0x100000010, which is refused.
    if (dataSize && e.archive == kThisFile && e.length > 0 &&
        std::uint64_t(e.offset) + e.length > *dataSize)
      throw fail(messages::kTreeDamaged);
    return e;
  }

  FormatError fail(std::string reason) const { return FormatError(file_, std::move(reason)); }

  std::string_view tree_;
  std::uint64_t treeOffset_;
  std::string_view file_;
  std::size_t at_ = 0;
};

}  // namespace

FormatError::FormatError(std::string_view file, std::string reason)
    : std::runtime_error(messages::Damaged(file, reason)),
      file_(file),
      reason_(std::move(reason)) {}

const Entry* Directory::find(std::string_view path) const {
  for (const Entry& e : entries) {
    if (e.path.size() != path.size()) continue;
    if (std::equal(e.path.begin(), e.path.end(), path.begin(),
                   [](char a, char b) { return Folded(a) == Folded(b); }))
      return &e;
  }
  return nullptr;
}

Directory ParseDirectory(std::string_view bytes, std::string_view file) {
  auto fail = [&](std::string reason) { return FormatError(file, std::move(reason)); };
  // The signature is checked first, so a file shorter than four bytes reports kNotAPack rather
  // than kCutShort.
  const bool isPack = bytes.size() >= 4 && U32(bytes, 0) == kSignature;
  if (!isPack) throw fail(messages::kNotAPack);
  if (bytes.size() < kVersion1Header) throw fail(messages::kCutShort);
  Directory d;
  d.version = U32(bytes, 4);
  d.treeSize = U32(bytes, 8);
  if (d.version == 1) {
    d.headerSize = kVersion1Header;
  } else if (d.version == 2) {
    d.headerSize = kVersion2Header;
    if (bytes.size() < kVersion2Header)
      throw fail(messages::kCutShort);
    d.dataSize = U32(bytes, 12);
  } else {
    throw fail(messages::kUnknownVersion);
  }
  if (d.treeSize > kMaxTreeSize)
    throw fail(messages::kTreeTooLarge);
  // The checks above guarantee at least headerSize bytes, so this subtraction cannot wrap.
  if (bytes.size() - d.headerSize < d.treeSize)
    throw fail(messages::kCutShort);
  TreeReader(bytes.substr(d.headerSize, d.treeSize), d.headerSize, file).read(d);
  return d;
}

Directory ReadDirectory(platform::FileSystem& files, const std::string& path) {
  std::string bytes = files.readPart(path, 0, kFirstRead);
  // A tree longer than the first read: the rest of it, and no more than the format allows.
  if (bytes.size() == kFirstRead && U32(bytes, 0) == kSignature) {
    const std::uint32_t version = U32(bytes, 4);
    const std::uint32_t treeSize = U32(bytes, 8);
    const std::size_t header = version == 1 ? kVersion1Header : kVersion2Header;
    if ((version == 1 || version == 2) && treeSize <= kMaxTreeSize &&
        header + treeSize > bytes.size())
      bytes += files.readPart(path, bytes.size(), header + treeSize - bytes.size());
  }
  return ParseDirectory(bytes, path);
}

std::optional<std::string> ReadInPackFile(platform::FileSystem& files, const std::string& path,
                                          const Directory& directory, const Entry& entry,
                                          std::size_t maxSize) {
  // With maxSpan 0 no span is ever read as a whole, so the entry's bytes are read on their own.
  return ReadInPackFiles(files, path, directory, {&entry}, maxSize, 0).front();
}

std::vector<std::optional<std::string>> ReadInPackFiles(platform::FileSystem& files,
                                                        const std::string& path,
                                                        const Directory& directory,
                                                        const std::vector<const Entry*>& entries,
                                                        std::size_t maxSize, std::size_t maxSpan) {
  // Entries with bytes in numbered parts, or larger than maxSize, come back as nullopt.
  auto wanted = [&](const Entry& e) { return e.inPackFile() && e.size() <= maxSize; };
  // One range of the file read at once: [begin, end) of what the entries need there.
  struct Span {
    std::uint64_t begin = UINT64_MAX, end = 0;
    std::string bytes;
    bool read = false;
    // Empty ranges are skipped so they cannot widen the span. If nothing is covered, begin stays
    // UINT64_MAX above end, and the end > begin test below skips the read.
    void cover(std::uint64_t at, std::uint64_t size) {
      if (size == 0) return;
      begin = std::min(begin, at);
      end = std::max(end, at + size);
    }
  } preload, rest;
  for (const Entry* e : entries) {
    if (!wanted(*e)) continue;
    preload.cover(e->preloadOffset, e->preloadSize);
    rest.cover(directory.dataOffset() + e->offset, e->length);
  }
  for (Span* span : {&preload, &rest}) {
    if (span->end > span->begin && span->end - span->begin <= maxSpan) {
      span->bytes = files.readPart(path, span->begin, span->end - span->begin);
      span->read = true;
    }
  }
  // The bytes at [at, at + size) from the span when it was read, else read on their own; fewer
  // where the file ends.
  auto bytesAt = [&](const Span& span, std::uint64_t at, std::size_t size) {
    if (size == 0) return std::string();
    if (!span.read) return files.readPart(path, at, size);
    // at lies within the span because the same entry widened it. A read that stopped at the end of
    // the file may leave from past the bytes, or leave substr fewer than size bytes.
    const std::uint64_t from = at - span.begin;
    if (from >= span.bytes.size()) return std::string();
    return span.bytes.substr(static_cast<std::size_t>(from), size);
  };
  std::vector<std::optional<std::string>> contents;
  for (const Entry* e : entries) {
    if (!wanted(*e)) {
      contents.emplace_back();
      continue;
    }
    std::string bytes = bytesAt(preload, e->preloadOffset, e->preloadSize);
    // A short result means the file ended before the entry's bytes did. The first such entry, in
    // the given order, throws, and the contents gathered so far are discarded.
    bool whole = bytes.size() == e->preloadSize;
    if (e->length > 0) {
      const std::string after = bytesAt(rest, directory.dataOffset() + e->offset, e->length);
      whole = whole && after.size() == e->length;
      bytes += after;
    }
    if (!whole)
      throw FormatError(path, messages::DataMissing(Shown(e->path)));
    contents.push_back(std::move(bytes));
  }
  return contents;
}

}  // namespace kestrel::vpk
