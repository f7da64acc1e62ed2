#pragma once
// The file system over the wide Windows API; UTF-8 paths are widened at each call.
#include "kestrel/platform/files.h"

namespace kestrel::platform {

class Win32FileSystem : public FileSystem {
 public:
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

 private:
  // Keeps the system's text and the kind of the error when a copy or deletion failed;
  // `changed` is the file it would have replaced or deleted. Gives `succeeded`.
  bool settle(bool succeeded, std::string_view changed);

  std::string copyOrDeleteFailure_;
  FileFailure copyOrDeleteFailureKind_ = FileFailure::None;
};

}  // namespace kestrel::platform
