#pragma once
// The directory tree of a VPK, the game's pack file: which files a pack holds, where the bytes
// of each lie, and the bytes of a small file the pack keeps in itself. Only the header and the
// tree are read, by ranged reads, never the whole pack; knows nothing of what the files are for.
//
// The format, little-endian: the signature 0x55AA1234, the version and the tree's size in
// bytes; version 2 adds the sizes of four sections that follow the tree (the data kept in this
// file, two of checksums, one of signatures), 28 bytes against version 1's 12. Then the tree:
// for each extension, each folder path within it, each file name within that (NUL-ended
// strings; an empty one ends its level; " " stands for no extension and for the root): the
// CRC32 (4), the number of preload bytes (2), the archive index (2), the offset (4) and length
// (4) of the rest of the bytes in that archive, the terminator 0xFFFF (2), then the preload
// bytes themselves. Archive 0x7FFF is this file, from the end of the tree on; any other index n
// is the numbered part <name>_<nnn>.vpk beside a multi-part pack's <name>_dir.vpk.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/platform/files.h"

namespace kestrel::vpk {

inline constexpr std::uint32_t kSignature = 0x55AA1234;
// The archive index of bytes kept after the tree in the pack file itself.
inline constexpr std::uint16_t kThisFile = 0x7FFF;
// Larger trees are refused rather than read: the game's own largest hold a few megabytes.
inline constexpr std::uint32_t kMaxTreeSize = 16u << 20;

// A pack file that is not one, or whose sizes and offsets do not fit together. The text names
// the file and what is wrong with it, for the user.
class FormatError : public std::runtime_error {
 public:
  FormatError(std::string_view file, std::string reason);
  const std::string& file() const { return file_; }
  // What is wrong, without the file's name: "пакет обрезан".
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  std::string reason_;
};

struct Entry {
  // As stored, folders separated by "/": "cfg/autoexec.cfg"; a file at the root has none.
  std::string path;
  std::uint32_t crc = 0;
  std::uint64_t preloadOffset = 0;  // where the preload bytes lie, from the start of the file
  std::uint16_t preloadSize = 0;
  std::uint16_t archive = 0;  // kThisFile, or the number of the part that holds the rest
  std::uint32_t offset = 0;   // of the rest within its archive (kThisFile: from the tree's end)
  std::uint32_t length = 0;   // of the rest

  // Every byte of the file lies in the pack file itself: in the tree, or after it.
  bool inPackFile() const { return archive == kThisFile || length == 0; }
  std::uint64_t size() const { return std::uint64_t(preloadSize) + length; }
  bool operator==(const Entry&) const = default;
};

struct Directory {
  std::uint32_t version = 0;     // 1 or 2
  std::uint32_t headerSize = 0;  // 12 or 28
  std::uint32_t treeSize = 0;
  // Version 2: the size of the data kept after the tree.
  std::optional<std::uint32_t> dataSize;
  std::vector<Entry> entries;  // in tree order

  // Where archive kThisFile begins in the pack file.
  std::uint64_t dataOffset() const { return std::uint64_t(headerSize) + treeSize; }
  // The entry of `path`, ASCII letter case ignored and "\" taken for "/"; null when none.
  const Entry* find(std::string_view path) const;
};

// The header and the tree from the first bytes of a pack file (`bytes` may hold more). Throws
// FormatError naming `file` when the signature or the version is not a VPK's, when the tree
// does not end within its size or within `bytes`, or when an entry does not fit in it.
Directory ParseDirectory(std::string_view bytes, std::string_view file);

// The header and the tree of the pack file at `path`, read in at most two ranged reads. Throws
// FormatError as ParseDirectory does, and the platform's FileError when the file cannot be read.
Directory ReadDirectory(platform::FileSystem& files, const std::string& path);

// The bytes of `entry` of the pack file at `path` whose tree is `directory`, when all of them
// lie in that file and there are at most `maxSize`; nothing otherwise (a multi-part pack's
// parts are not read). Throws FormatError when the bytes run past the end of the file, and the
// platform's FileError when it cannot be read.
std::optional<std::string> ReadInPackFile(platform::FileSystem& files, const std::string& path,
                                          const Directory& directory, const Entry& entry,
                                          std::size_t maxSize);

// ReadInPackFile for several entries of `directory` at once, in the order given, each nothing
// where ReadInPackFile gives nothing: the preload bytes of all of them in one ranged read, and
// their bytes after the tree in another, where each of those spans is at most `maxSpan` bytes
// (else one read per entry), so a pack's configs cost two reads and not one each. Throws
// FormatError for the first of them whose bytes run past the end of the file, and the
// platform's FileError when the file cannot be read.
std::vector<std::optional<std::string>> ReadInPackFiles(platform::FileSystem& files,
                                                        const std::string& path,
                                                        const Directory& directory,
                                                        const std::vector<const Entry*>& entries,
                                                        std::size_t maxSize, std::size_t maxSpan);

}  // namespace kestrel::vpk
