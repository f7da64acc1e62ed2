#include "kestrel/platform/win32/win32_file_system.h"

#include <windows.h>

#include <algorithm>

#include "kestrel/platform/text_lines.h"
#include "kestrel/platform/win32/wide.h"

namespace kestrel::platform {

namespace {

using win32::widen;

DWORD attributesOf(std::string_view path) { return GetFileAttributesW(widen(path).c_str()); }

// What an error means for the user; `path`, when given, is the file the operation would have
// changed, whose read-only attribute is then the reason for a denial.
FileFailure failureOf(DWORD error, std::string_view path = {}) {
  switch (error) {
    case ERROR_SUCCESS:
      return FileFailure::None;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return FileFailure::NotFound;
    case ERROR_ACCESS_DENIED: {
      const DWORD a = path.empty() ? INVALID_FILE_ATTRIBUTES : attributesOf(path);
      const bool readOnlyFile = a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY) &&
                                !(a & FILE_ATTRIBUTE_DIRECTORY);
      return readOnlyFile ? FileFailure::ReadOnly : FileFailure::AccessDenied;
    }
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      return FileFailure::InUse;
    default:
      return FileFailure::Other;
  }
}

// A file that refuses to be replaced is denied to the user, or held open by another program
// without sharing its deletion; Windows says "access denied" for both, so the file is asked
// once more, for the right to delete it alone.
DWORD refusalOf(const std::wstring& path, DWORD error) {
  if (error != ERROR_ACCESS_DENIED) return error;
  HANDLE file = CreateFileW(path.c_str(), DELETE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return GetLastError() == ERROR_SHARING_VIOLATION ? ERROR_SHARING_VIOLATION : error;
  CloseHandle(file);
  return error;
}

FileError errorOf(DWORD error, std::string_view path = {}) {
  return FileError(win32::errorText(error), failureOf(error, path));
}

[[noreturn]] void throwLastError(std::string_view path = {}) { throw errorOf(GetLastError(), path); }

// Closes a file handle when it goes.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

// The errors of a listing that mean there is nothing to list: no such folder (or a file where
// a folder should be, which Wine calls an invalid name), a name no folder can have, no such
// drive or share, no matching name.
bool namesNothing(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_NO_MORE_FILES:
    case ERROR_DIRECTORY:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return true;
    default:
      return false;
  }
}

// Writes all of `text`; false with the system's error code left for GetLastError.
bool writeAll(HANDLE file, std::string_view text) {
  std::size_t done = 0;
  while (done < text.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 1u << 20));
    DWORD written = 0;
    if (!WriteFile(file, text.data() + done, chunk, &written, nullptr)) return false;
    done += written;
  }
  return true;
}

}  // namespace

bool Win32FileSystem::fileExists(std::string_view path) {
  DWORD a = attributesOf(path);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32FileSystem::directoryExists(std::string_view path) {
  DWORD a = attributesOf(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::vector<DirectoryEntry>> Win32FileSystem::list(std::string_view pattern) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(widen(pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (namesNothing(error)) return std::nullopt;
    throw errorOf(error);
  }
  std::vector<DirectoryEntry> entries;
  DWORD error = ERROR_SUCCESS;
  for (;;) {
    entries.push_back({win32::narrow(found.cFileName), found.dwFileAttributes});
    if (!FindNextFileW(search, &found)) {
      error = GetLastError();
      break;
    }
  }
  FindClose(search);
  // Only the end of the listing ends it well; anything else leaves entries unseen.
  if (error != ERROR_NO_MORE_FILES) throw errorOf(error);
  return entries;
}

bool Win32FileSystem::copyFile(std::string_view from, std::string_view to) {
  return settle(CopyFileW(widen(from).c_str(), widen(to).c_str(), FALSE) != 0, to);
}

bool Win32FileSystem::deleteFile(std::string_view path) {
  return settle(DeleteFileW(widen(path).c_str()) != 0, path);
}

bool Win32FileSystem::settle(bool succeeded, std::string_view changed) {
  const DWORD error = succeeded ? ERROR_SUCCESS : GetLastError();
  copyOrDeleteFailure_ = succeeded ? std::string() : win32::errorText(error);
  copyOrDeleteFailureKind_ = failureOf(error, changed);
  return succeeded;
}

bool Win32FileSystem::createDirectory(std::string_view path) {
  return CreateDirectoryW(widen(path).c_str(), nullptr) != 0;
}

std::vector<std::string> Win32FileSystem::readLines(std::string_view path) {
  return splitLines(readAll(path));
}

std::string Win32FileSystem::readAll(std::string_view path) {
  FileHandle file(CreateFileW(widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) throwLastError();
  std::string content;
  char buffer[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) throwLastError();
    if (got == 0) break;
    content.append(buffer, got);
  }
  return content;
}

std::string Win32FileSystem::readPart(std::string_view path, std::uint64_t offset,
                                      std::size_t size) {
  // Shared for writing too: a pack the game or Steam holds open is still read.
  FileHandle file(CreateFileW(widen(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) throwLastError();
  LARGE_INTEGER length;
  if (!GetFileSizeEx(file.get(), &length)) throwLastError();
  const auto fileSize = static_cast<std::uint64_t>(length.QuadPart);
  if (offset >= fileSize || size == 0) return {};
  // What a caller asks for is no measure of what is there: never more than the file holds.
  const std::size_t wanted =
      static_cast<std::size_t>(std::min<std::uint64_t>(size, fileSize - offset));
  LARGE_INTEGER at;
  at.QuadPart = static_cast<LONGLONG>(offset);
  if (!SetFilePointerEx(file.get(), at, nullptr, FILE_BEGIN)) throwLastError();
  std::string part(wanted, '\0');
  std::size_t done = 0;
  while (done < wanted) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(wanted - done, 1u << 20));
    DWORD got = 0;
    if (!ReadFile(file.get(), part.data() + done, chunk, &got, nullptr)) throwLastError();
    if (got == 0) break;  // the file shrank meanwhile
    done += got;
  }
  part.resize(done);
  return part;
}

void Win32FileSystem::writeLines(std::string_view path, const std::vector<std::string>& lines) {
  FileHandle file(CreateFileW(widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) throwLastError(path);
  if (!writeAll(file.get(), joinLinesCrLf(lines))) throwLastError();
}

void Win32FileSystem::writeLinesAtomically(std::string_view path,
                                           const std::vector<std::string>& lines) {
  writeAllAtomically(path, joinLinesCrLf(lines));
}

void Win32FileSystem::writeAllAtomically(std::string_view path, std::string_view text) {
  std::wstring target = widen(path);
  std::size_t cut = target.find_last_of(L"\\/");
  if (cut == std::wstring::npos || cut + 1 == target.size()) throw errorOf(ERROR_ACCESS_DENIED);
  // What a plain rewrite would refuse is refused here too, before anything is written: Windows
  // would refuse to replace a read-only file, but Wine run as root replaces it.
  DWORD old = GetFileAttributesW(target.c_str());
  if (old != INVALID_FILE_ATTRIBUTES &&
      (old & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
              FILE_ATTRIBUTE_SYSTEM)))
    throw errorOf(ERROR_ACCESS_DENIED, path);

  // The new file lies in the same folder, so putting it in place is a rename on one volume.
  std::wstring folder = target.substr(0, cut + 1);
  wchar_t temporary[MAX_PATH + 1];
  if (!GetTempFileNameW(folder.c_str(), L"kst", 0, temporary)) throwLastError();
  DWORD failure = ERROR_SUCCESS;
  {
    FileHandle file(CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid() || !writeAll(file.get(), text) ||
        !FlushFileBuffers(file.get()))
      failure = GetLastError();
  }
  if (failure == ERROR_SUCCESS &&
      !MoveFileExW(temporary, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    failure = refusalOf(target, GetLastError());
  if (failure != ERROR_SUCCESS) {
    DeleteFileW(temporary);
    throw errorOf(failure);
  }
}

std::optional<std::uint64_t> Win32FileSystem::lastWriteTime(std::string_view path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(widen(path).c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return std::nullopt;
  return (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
         data.ftLastWriteTime.dwLowDateTime;
}

}  // namespace kestrel::platform
