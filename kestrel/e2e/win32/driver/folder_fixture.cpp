/*
 * Makes a scratch folder for one object in one process under a shared root, and removes it whole
 * afterwards. The constructor derives a run folder from the process id and a counter, clears
 * anything already at that path, and creates the leaf. makeFolder and makeFile build below the
 * leaf with createFolders. The destructor deletes the run folder with removeTree, then tries the
 * shared root, which only goes once it is empty.
 */
#include "kestrel/e2e/win32/driver/folder_fixture.h"

#include <stdexcept>

#include "kestrel/e2e/win32/driver/text.h"

namespace kestrel::e2e {

namespace {

// Short: the path shows whole in the program's Steam path label at every scale.
const std::wstring kRoot = L"C:\\KestrelTest\\";

// Letters only: digits would fail the program's path check.
std::wstring lettersOf(unsigned long long number) {
  // Writes the number in base 26 with the least significant letter first: 27 gives "bb" and 26
  // gives "ab". The do-while makes 0 give "a" rather than an empty string.
  std::wstring letters;
  do {
    letters += static_cast<wchar_t>(L'a' + number % 26);
    number /= 26;
  } while (number);
  return letters;
}

void createFolders(const std::wstring& path) {
  // The search starts at index 3 to skip the backslash of a drive root such as "C:\", and each
  // prefix is created in turn. A folder that already exists only makes CreateDirectoryW fail, and
  // that result is ignored.
  for (size_t at = path.find(L'\\', 3); at != std::wstring::npos; at = path.find(L'\\', at + 1))
    CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
  CreateDirectoryW(path.c_str(), nullptr);
}

void removeTree(const std::wstring& folder) {
  WIN32_FIND_DATAW entry;
  // `folder` must end in a backslash, as the recursive call below passes it.
  HANDLE find = FindFirstFileW((folder + L"*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = entry.cFileName;
      if (name == L"." || name == L"..") continue;
      std::wstring full = folder + name;
      // Attributes are cleared first so read-only files and folders can be deleted.
      SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) removeTree(full + L"\\");
      else DeleteFileW(full.c_str());
    } while (FindNextFileW(find, &entry));
    FindClose(find);
  }
  SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
  RemoveDirectoryW(folder.c_str());
}

}  // namespace

ScratchFolder::ScratchFolder(const std::wstring& leaf, const std::wstring& root)
    : root_(root.empty() ? kRoot : root) {
  static unsigned counter = 0;
  // The process id keeps parallel test processes apart, and the counter keeps two folders of one
  // process apart. removeTree clears whatever an earlier process with the same id left there.
  run_ = root_ + L"run" + lettersOf(GetCurrentProcessId()) + L"x" + lettersOf(++counter) + L"\\";
  path_ = run_ + leaf + L"\\";
  removeTree(run_);
  createFolders(path_.substr(0, path_.size() - 1));
}

ScratchFolder::~ScratchFolder() {
  removeTree(run_);
  RemoveDirectoryW(root_.c_str());  // only when no other run uses it
}

void ScratchFolder::makeFolder(const std::wstring& relative, DWORD attributes) {
  std::wstring full = path_ + relative;
  while (!full.empty() && full.back() == L'\\') full.pop_back();
  createFolders(full);
  if (attributes && !SetFileAttributesW(full.c_str(), attributes))
    throw std::runtime_error("cannot set attributes of " + utf8(full));
}

void ScratchFolder::makeFile(const std::wstring& relative, const std::string& bytes,
                            DWORD attributes) {
  std::wstring full = path_ + relative;
  size_t split = full.rfind(L'\\');
  createFolders(full.substr(0, split));
  HANDLE file = CreateFileW(full.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create " + utf8(full));
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  if (attributes && !SetFileAttributesW(full.c_str(), attributes))
    throw std::runtime_error("cannot set attributes of " + utf8(full));
}

bool ScratchFolder::exists(const std::wstring& relative) const {
  return GetFileAttributesW((path_ + relative).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::wstring> ScratchFolder::listing(const std::wstring& relative) const {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW((path_ + relative + L"*.*").c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return names;
  do names.emplace_back(entry.cFileName);
  while (FindNextFileW(find, &entry));
  FindClose(find);
  return names;
}

std::wstring gameConfigFolder(const std::wstring& account) {
  return L"steamapps\\" + account + L"\\team fortress 2\\tf\\cfg\\";
}

}  // namespace kestrel::e2e
