#pragma once
// A Windows file system in memory: drives, folders and files with attributes. A folder lists
// its entries in the order they were made (the real one is not sorted either), a non-root
// folder with "." and ".." first. Relative paths start at the working folder.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/platform/files.h"
#include "kestrel/platform/memory/fault_schedule.h"

namespace kestrel::platform {

// Bits for MemoryFileSystem::failFile.
namespace file_operation {
constexpr unsigned Read = 1;
constexpr unsigned Write = 2;
constexpr unsigned Delete = 4;
constexpr unsigned Copy = 8;  // the file as the source or the target of a copy
constexpr unsigned List = 16;  // a folder's listing, refused as without the rights to list it
constexpr unsigned All = Read | Write | Delete | Copy | List;
}  // namespace file_operation

// The steps of writeLinesAtomically and writeAllAtomically, for MemoryFileSystem::failAtomicWrite.
enum class AtomicWriteStep {
  CreateTemporary,  // the new file beside the old one cannot be made
  Write,            // the disk fills up half-way through the new file
  Replace,          // the old file cannot be replaced (in use)
};

class MemoryFileSystem : public FileSystem {
 public:
  struct Node;

  MemoryFileSystem();
  ~MemoryFileSystem() override;

  bool fileExists(std::string_view path) override;
  bool directoryExists(std::string_view path) override;
  std::optional<std::vector<DirectoryEntry>> list(std::string_view pattern) override;
  bool copyFile(std::string_view from, std::string_view to) override;
  bool deleteFile(std::string_view path) override;
  bool createDirectory(std::string_view path) override;
  std::string copyOrDeleteFailure() override { return copyOrDeleteFailure_; }
  FileFailure copyOrDeleteFailureKind() override { return copyOrDeleteFailureKind_; }
  std::vector<std::string> readLines(std::string_view path) override;
  std::string readAll(std::string_view path) override;
  std::string readPart(std::string_view path, std::uint64_t offset, std::size_t size) override;
  void writeLines(std::string_view path, const std::vector<std::string>& lines) override;
  void writeLinesAtomically(std::string_view path, const std::vector<std::string>& lines) override;
  void writeAllAtomically(std::string_view path, std::string_view text) override;
  std::optional<std::uint64_t> lastWriteTime(std::string_view path) override;

  // --- For tests: seeding, looking, failing.

  // Creates or replaces a file, making its missing folders. New files carry Archive, as on
  // Windows.
  void addFile(std::string_view path, std::string_view content,
               std::uint32_t attributes = attributes::Archive);
  // Makes a folder and its missing parents; attributes gain the Directory bit.
  void addFolder(std::string_view path, std::uint32_t attributes = attributes::Directory);
  // False when nothing is there. A folder keeps its Directory bit.
  bool setAttributes(std::string_view path, std::uint32_t attributes);
  std::optional<std::uint32_t> attributesOf(std::string_view path) const;
  std::optional<std::string> contents(std::string_view path) const;
  // Every write is stamped one second after the one before; a test may set a time itself.
  bool setLastWriteTime(std::string_view path, std::uint64_t time);
  // Where relative paths start, ending in a backslash; "C:\" at first.
  void setWorkingFolder(std::string_view folder);

  // A failing file fails the atomic writes at the replace when Write is among its operations.
  // Its failures are denials of access.
  void failFile(std::string_view path, unsigned operations = file_operation::All);
  // As another program holding the file or folder open without sharing it: it can still be
  // read, but not written, replaced, deleted or listed.
  void holdOpen(std::string_view path);
  // Every atomic write from now on fails at that step.
  void failAtomicWrite(AtomicWriteStep step) { atomicWriteFailure_ = step; }
  void clearFailures();
  // Counts this file system's failable operations and fails the one it is told to.
  void setFaultSchedule(FaultSchedule* schedule) { faults_ = schedule; }

  // Every folder (its full path ending in a backslash, mapped to "<folder>") and every file
  // (its full path, mapped to its content), drives excluded: the whole state a test compares.
  std::map<std::string, std::string> snapshot() const;

 private:
  std::vector<std::string> resolve(std::string_view path) const;
  Node* find(const std::vector<std::string>& parts) const;
  Node* makeFolders(const std::vector<std::string>& parts);
  bool fails(const std::vector<std::string>& parts, unsigned op) const;
  Node& fileForReading(std::string_view path);
  void written(Node& node);
  bool isHeld(const std::vector<std::string>& parts) const;
  // Remembers why a copy or deletion failed, and fails it.
  bool refuse(const FileError& why);

  std::unique_ptr<Node> root_;  // its children are the drives
  std::string workingFolder_ = "C:\\";
  std::uint64_t lastWrite_;  // the time the latest write was stamped with
  std::map<std::string, unsigned> failures_;  // folded full path -> operations
  std::optional<AtomicWriteStep> atomicWriteFailure_;
  unsigned temporaryCount_ = 0;
  std::set<std::string> held_;  // folded full paths
  std::string copyOrDeleteFailure_;
  FileFailure copyOrDeleteFailureKind_ = FileFailure::None;
  FaultSchedule* faults_ = nullptr;
};

}  // namespace kestrel::platform
