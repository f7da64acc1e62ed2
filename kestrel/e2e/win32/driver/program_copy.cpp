/*
 * Copies the built kestrel.exe and the files of the source data folder into a test's scratch
 * folder, and reads files back as bytes.
 */
#include "kestrel/e2e/win32/driver/program_copy.h"

#include <stdexcept>

#include "kestrel/e2e/win32/driver/text.h"

namespace kestrel::e2e {

std::wstring shippedDataFolder() { return windowsPathOf(KESTREL_DATA_DIR) + L"\\"; }

std::vector<std::wstring> shippedDataFiles() {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW((shippedDataFolder() + L"*").c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    // Folders, "." and ".." among them, are skipped, so only files are listed.
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(entry.cFileName);
  } while (FindNextFileW(find, &entry));
  FindClose(find);
  return names;
}

std::optional<std::string> readBytes(const std::wstring& path) {
  // Sharing for writing as well lets a file that another process still holds open be read.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  CloseHandle(file);
  return bytes;
}

namespace {

void copy(const std::wstring& from, const std::wstring& to) {
  if (!CopyFileW(from.c_str(), to.c_str(), FALSE))
    throw std::runtime_error("cannot copy " + utf8(from) + " to " + utf8(to));
}

}  // namespace

void copyProgramInto(const std::wstring& folder) {
  // The program, and the data files as the build put them beside it.
  const std::wstring built = kestrelExecutable();
  // Keeps everything up to the last slash or backslash, so "D:\b\kestrel.exe" gives "D:\b\". A
  // bare name gives an empty folder, because npos + 1 is 0.
  const std::wstring builtFolder = built.substr(0, built.find_last_of(L"\\/") + 1);
  copy(built, folder + L"kestrel.exe");
  for (const std::wstring& name : shippedDataFiles()) copy(builtFolder + name, folder + name);
}

// folder_ is built first, so the scratch folder exists before the copy.
KestrelCopy::KestrelCopy(const std::wstring& leaf) : folder_(leaf) { copyProgramInto(folder()); }

}  // namespace kestrel::e2e
