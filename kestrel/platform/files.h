#pragma once
// The Windows file system with backslash paths (UTF-8 inside). Listings come in the
// platform's own order and are never sorted.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/platform/errors.h"

namespace kestrel::platform {

namespace attributes {
constexpr std::uint32_t ReadOnly = 0x01;
constexpr std::uint32_t Hidden = 0x02;
constexpr std::uint32_t System = 0x04;
constexpr std::uint32_t VolumeLabel = 0x08;
constexpr std::uint32_t Directory = 0x10;
constexpr std::uint32_t Archive = 0x20;
constexpr std::uint32_t Normal = 0x80;
}  // namespace attributes

struct DirectoryEntry {
  std::string name;
  std::uint32_t attributes = 0;
  bool operator==(const DirectoryEntry&) const = default;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // A directory is not a file.
  virtual bool fileExists(std::string_view path) = 0;
  virtual bool directoryExists(std::string_view path) = 0;

  // Lists a pattern such as "C:\Steam\steamapps\*.*", entries of every attribute, "." and ".."
  // included where the platform yields them (in a folder that is not a drive's root). Nothing
  // when there is nothing to list: the folder is missing, or no name matches the mask. Any
  // other failure (no rights to list the folder, the folder in use, a broken name, an error
  // part-way) throws FileError with the platform's text and the failure's kind: a folder that
  // cannot be read is not an empty one. Masks have Windows' wildcards: "*.*" takes every name, a dot in it or not.
  virtual std::optional<std::vector<DirectoryEntry>> list(std::string_view pattern) = 0;

  // Overwrites an existing target, though not a read-only or hidden one. False on failure.
  virtual bool copyFile(std::string_view from, std::string_view to) = 0;
  // A read-only file is not forced. False on failure.
  virtual bool deleteFile(std::string_view path) = 0;
  // False when the folder could not be made (it exists, or its parent does not).
  virtual bool createDirectory(std::string_view path) = 0;
  // The platform's own text for why the latest copyFile or deleteFile failed, for the user to
  // read ("Access is denied."); empty when it succeeded.
  virtual std::string copyOrDeleteFailure() = 0;
  // The same failure by its kind, for what the user is told to do; None when it succeeded. A
  // copy is ReadOnly when its target is a read-only file.
  virtual FileFailure copyOrDeleteFailureKind() = 0;

  // Text files hold bytes that pass unchanged. A line ends at LF or CR LF; a last line without
  // a break counts. Failures throw FileError with the platform's text.
  virtual std::vector<std::string> readLines(std::string_view path) = 0;
  virtual std::string readAll(std::string_view path) = 0;
  // Up to `size` bytes of a file from `offset` on, so a large file is never read whole to learn
  // a small part of it: fewer where the file ends first, none from its end on. Failures throw
  // FileError with the platform's text.
  virtual std::string readPart(std::string_view path, std::uint64_t offset, std::size_t size) = 0;
  // Creates or replaces the file (not a read-only, hidden or system one); each line is followed
  // by CR LF.
  virtual void writeLines(std::string_view path, const std::vector<std::string>& lines) = 0;

  // --- Replacing a file whole or not at all.

  // Writes the lines (each followed by CR LF) into a new file beside `path` and only once it
  // is complete puts it in the place of the old one, so a failure part-way (disk full, no
  // rights, the file in use) leaves the old file as it was and nothing beside it. Refuses the
  // files writeLines refuses (read-only, hidden, system) and a folder. Failures throw FileError
  // with the platform's text.
  virtual void writeLinesAtomically(std::string_view path,
                                    const std::vector<std::string>& lines) = 0;
  // The same for bytes written as they are, for files of other programs that must keep their
  // own line ends.
  virtual void writeAllAtomically(std::string_view path, std::string_view text) = 0;

  // --- When a file was last written: how a caller tells that another program wrote a file.
  // The time of the last write in 100-nanosecond steps since 1 January 1601 (UTC), as
  // Windows keeps it; nothing when there is no such file (a folder is not a file). A copy
  // keeps the time of its source.
  virtual std::optional<std::uint64_t> lastWriteTime(std::string_view path) = 0;
};

}  // namespace kestrel::platform
