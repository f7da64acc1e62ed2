#pragma once
// Pack files written from the public format, for the tests, the fuzz seeds and the benchmark:
// a list of files in, the bytes of a VPK out. Independent of the reader: its own layout code,
// and the byte helpers for tests that assemble a damaged tree by hand.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel::vpk::testing {

inline std::string Le16(std::uint16_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}
inline std::string Le32(std::uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }

// The fixed fields of one file in the tree, the terminator included.
inline std::string Fields(std::uint32_t crc, std::uint16_t preload, std::uint16_t archive,
                          std::uint32_t offset, std::uint32_t length,
                          std::uint16_t terminator = 0xFFFF) {
  return Le32(crc) + Le16(preload) + Le16(archive) + Le32(offset) + Le32(length) +
         Le16(terminator);
}

// A header for `tree` (its size as given, or the tree's own), then the tree; version 2 with
// `dataSize` bytes of data after the tree and no checksum or signature sections.
inline std::string Header(std::uint32_t version, std::uint32_t treeSize,
                          std::uint32_t dataSize = 0) {
  std::string h = Le32(0x55AA1234) + Le32(version) + Le32(treeSize);
  if (version == 2) h += Le32(dataSize) + Le32(0) + Le32(0) + Le32(0);
  return h;
}

inline std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Where a file's bytes go.
enum class Kept {
  AfterTree,  // archive 0x7FFF, after the tree in the pack file
  Preload,    // all of them inline in the tree
  InPart,     // in the numbered part _000.vpk of a multi-part pack (not in these bytes)
};

struct PackFile {
  std::string path;  // "cfg/autoexec.cfg"; no "/" for the root, no "." for no extension
  std::string bytes;
  Kept kept = Kept::AfterTree;
};

// The pack file: files grouped by extension, then by folder, each group in the order its
// first file comes in `files`. InPart files lie one after another in part 0, their bytes left
// out here (PartBytes gives them).
inline std::string VpkBytes(const std::vector<PackFile>& files, std::uint32_t version = 2) {
  struct Split {
    std::string extension, folder, name;
    const PackFile* file;
  };
  std::vector<Split> split;
  for (const PackFile& f : files) {
    const std::size_t slash = f.path.rfind('/');
    std::string folder = slash == std::string::npos ? " " : f.path.substr(0, slash);
    std::string base = slash == std::string::npos ? f.path : f.path.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    std::string extension = dot == std::string::npos ? " " : base.substr(dot + 1);
    std::string name = dot == std::string::npos ? base : base.substr(0, dot);
    split.push_back({extension, folder, name, &f});
  }
  std::vector<std::string> extensions;
  for (const Split& s : split) {
    bool seen = false;
    for (const std::string& e : extensions) seen |= e == s.extension;
    if (!seen) extensions.push_back(s.extension);
  }
  std::string tree, data;
  std::uint32_t partOffset = 0;
  for (const std::string& extension : extensions) {
    tree += extension + '\0';
    std::vector<std::string> folders;
    for (const Split& s : split) {
      if (s.extension != extension) continue;
      bool seen = false;
      for (const std::string& f : folders) seen |= f == s.folder;
      if (!seen) folders.push_back(s.folder);
    }
    for (const std::string& folder : folders) {
      tree += folder + '\0';
      for (const Split& s : split) {
        if (s.extension != extension || s.folder != folder) continue;
        const std::string& bytes = s.file->bytes;
        const auto length = static_cast<std::uint32_t>(bytes.size());
        tree += s.name + '\0';
        switch (s.file->kept) {
          case Kept::AfterTree:
            tree += Fields(Crc32(bytes), 0, 0x7FFF, static_cast<std::uint32_t>(data.size()),
                           length);
            data += bytes;
            break;
          case Kept::Preload:
            tree += Fields(Crc32(bytes), static_cast<std::uint16_t>(length), 0x7FFF, 0, 0) + bytes;
            break;
          case Kept::InPart:
            tree += Fields(Crc32(bytes), 0, 0, partOffset, length);
            partOffset += length;
            break;
        }
      }
      tree += '\0';
    }
    tree += '\0';
  }
  tree += '\0';
  return Header(version, static_cast<std::uint32_t>(tree.size()),
                static_cast<std::uint32_t>(data.size())) +
         tree + data;
}

// Part 0 of a multi-part pack: the bytes of its InPart files, in order.
inline std::string PartBytes(const std::vector<PackFile>& files) {
  std::string part;
  for (const PackFile& f : files)
    if (f.kept == Kept::InPart) part += f.bytes;
  return part;
}

}  // namespace kestrel::vpk::testing
