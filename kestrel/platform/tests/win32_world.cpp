// The contract world of the real platform: a scratch folder under the temporary folder, the
// registry branch of the tests under both roots and both views, and Steam.exe (the stub built
// beside this test) as the process to find and end.
#include <windows.h>

#include <map>

#include "kestrel/platform/tests/contract_world.h"
#include "kestrel/platform/win32/wide.h"
#include "kestrel/platform/win32/win32_platform.h"

namespace kestrel::platform::contract {

namespace {

using win32::widen;

// Only LocalMachine maps to HKEY_LOCAL_MACHINE; any other root value maps to HKEY_CURRENT_USER.
HKEY rootKey(RegistryRoot root) {
  return root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}
// LocalMachine is reached through the 32-bit view, which test 207 relies on. CurrentUser gets no
// view flag.
REGSAM viewOf(RegistryRoot root) {
  return root == RegistryRoot::LocalMachine ? KEY_WOW64_32KEY : 0;
}

// Opens Software in the given view and deletes the test branch there. RegDeleteKeyExW gets the
// same view explicitly. Both results are ignored, so a branch that is already gone, or a missing
// Software key, is not an error.
void removeBranch(HKEY root, REGSAM view) {
  HKEY software = nullptr;
  if (RegOpenKeyExW(root, L"Software", 0, KEY_ALL_ACCESS | view, &software) != ERROR_SUCCESS)
    return;
  // The branch is named relative to the opened Software key, so its "Software\" prefix is cut off.
  std::wstring branch = widen(kBranch).substr(wcslen(L"Software\\"));
  RegDeleteTreeW(software, branch.c_str());
  RegDeleteKeyExW(software, branch.c_str(), view, 0);
  RegCloseKey(software);
}

// Deletes the folder's contents depth first, then the folder. Failures are ignored, and a missing
// folder just makes both FindFirstFileW and RemoveDirectoryW fail quietly.
void removeFolder(const std::wstring& folder) {  // folder ends in a backslash
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = found.cFileName;
      // Skipping "." and ".." keeps the recursion from entering the folder itself or its parent.
      if (name == L"." || name == L"..") continue;
      std::wstring path = folder + name;
      // Clearing the attributes first means a read-only file, which setAttributes can make, does
      // not block DeleteFileW.
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        removeFolder(path + L"\\");
      else
        DeleteFileW(path.c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  // RemoveDirectoryW only removes an empty folder, which the loop above has made it.
  RemoveDirectoryW(folder.c_str());
}

class Win32World : public ContractWorld {
 public:
  // cleanUp runs before CreateDirectoryW so anything a run that did not finish left behind is gone
  // first. scratch_ ends in a backslash, as removeFolder requires.
  Win32World() {
    wchar_t temp[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, temp);
    scratch_ = std::wstring(temp) + L"kestrel-\x043a\x043e\x043d\x0442\x0440\x0430\x043a\x0442\\";
    cleanUp();
    CreateDirectoryW(scratch_.c_str(), nullptr);
  }

  // Held handles are closed first so the files they lock can be deleted. Started processes are
  // ended and waited for, up to five seconds each, before the scratch folder and the branches are
  // removed.
  ~Win32World() override {
    for (HANDLE file : held_) CloseHandle(file);
    for (auto& [id, process] : started_) {
      TerminateProcess(process.hProcess, 0);
      WaitForSingleObject(process.hProcess, 5000);
      CloseHandle(process.hProcess);
      CloseHandle(process.hThread);
    }
    cleanUp();
  }

  Registry& registry() override { return platform_.registry; }
  FileSystem& files() override { return platform_.files; }
  Processes& processes() override { return platform_.processes; }
  std::string scratchFolder() override { return win32::narrow(scratch_); }

  // Creates the key and any missing parents in the root's view. Both string types are stored as
  // UTF-16 with the terminating zero counted: "1" becomes 2 units, 4 bytes. Dword and Other store
  // the given bytes unchanged. The result of RegSetValueExW is ignored.
  void putValue(RegistryRoot root, std::string_view path, std::string_view name,
                RegistryValueType type, std::string_view data) override {
    HKEY key = nullptr;
    if (RegCreateKeyExW(rootKey(root), widen(path).c_str(), 0, nullptr, 0,
                        KEY_ALL_ACCESS | viewOf(root), nullptr, &key, nullptr) != ERROR_SUCCESS)
      throw std::runtime_error("cannot create the key for a test value");
    std::wstring text = widen(data);
    DWORD kind = REG_BINARY;
    const BYTE* bytes = reinterpret_cast<const BYTE*>(data.data());
    DWORD size = static_cast<DWORD>(data.size());
    if (type == RegistryValueType::String || type == RegistryValueType::ExpandString) {
      kind = type == RegistryValueType::String ? REG_SZ : REG_EXPAND_SZ;
      bytes = reinterpret_cast<const BYTE*>(text.c_str());
      size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    } else if (type == RegistryValueType::Dword) {
      kind = REG_DWORD;
    }
    RegSetValueExW(key, widen(name).c_str(), 0, kind, bytes, size);
    RegCloseKey(key);
  }

  // A key that cannot be opened gives an empty list. The loop ends at the first index that does
  // not succeed, normally the one past the last value.
  std::vector<std::string> valueNames(RegistryRoot root, std::string_view path) override {
    std::vector<std::string> names;
    HKEY key = nullptr;
    if (RegOpenKeyExW(rootKey(root), widen(path).c_str(), 0, KEY_READ | viewOf(root), &key) !=
        ERROR_SUCCESS)
      return names;
    // The buffer holds 16384 wide characters, the registry's longest value name of 16383 plus its
    // zero.
    wchar_t name[16384];
    for (DWORD i = 0;; ++i) {
      // This is reset on every pass because RegEnumValueW overwrites it with the length of the
      // name it returns.
      DWORD length = 16384;
      if (RegEnumValueW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) !=
          ERROR_SUCCESS)
        break;
      names.push_back(win32::narrow(std::wstring(name, length)));
    }
    RegCloseKey(key);
    return names;
  }

  // KEY_WOW64_64KEY opens the native view, so the check shows where 32-bit LocalMachine writes
  // really landed.
  bool machineKeyExistsNatively(std::string_view path) override {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, widen(path).c_str(), 0, KEY_READ | KEY_WOW64_64KEY,
                      &key) != ERROR_SUCCESS)
      return false;
    RegCloseKey(key);
    return true;
  }

  void writeBytes(std::string_view path, std::string_view bytes) override {
    // CREATE_ALWAYS truncates any existing file. The write result is not checked.
    HANDLE file = CreateFileW(widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot write a test file");
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
  }

  void setAttributes(std::string_view path, std::uint32_t attributes) override {
    // The directory bit is dropped from the request. When nothing else is left,
    // FILE_ATTRIBUTE_NORMAL is set instead; passing only FILE_ATTRIBUTE_DIRECTORY therefore sets
    // NORMAL.
    DWORD wanted = attributes & ~FILE_ATTRIBUTE_DIRECTORY;
    if (!SetFileAttributesW(widen(path).c_str(), wanted ? wanted : FILE_ATTRIBUTE_NORMAL))
      throw std::runtime_error("cannot set attributes: " + win32::errorText(GetLastError()));
  }

  bool replacesProtectedFiles() override {
    // True only when ntdll exports wine_get_version, that is, when running under Wine.
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
  }

  void holdOpen(std::string_view path) override {
    // Only reading is shared, so other opens for writing or deleting fail until the destructor
    // closes the handle.
    HANDLE file = CreateFileW(widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
      throw std::runtime_error("cannot open a test file: " + win32::errorText(GetLastError()));
    held_.push_back(file);
  }

  std::string refuseListing(std::string_view folder) override {
    // FILE_FLAG_BACKUP_SEMANTICS lets CreateFileW open a folder. Share mode 0 makes other opens of
    // it fail while the handle sits in held_.
    HANDLE handle = CreateFileW(widen(folder).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
      throw std::runtime_error("cannot open a test folder: " + win32::errorText(GetLastError()));
    held_.push_back(handle);
    return replacesProtectedFiles()  // Wine, whose texts are shorter
               ? "Sharing violation."
               : "The process cannot access the file because it is being used by another process.";
  }

  std::uint32_t startSteam() override {
    std::wstring exe = widen(platform_.environment.programFolder()) + L"Steam.exe";
    // The path is quoted and followed by 60, so the stub waits sixty seconds.
    std::wstring commandLine = L"\"" + exe + L"\" 60";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW needs a writable command line, which commandLine.data() gives it.
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
      throw std::runtime_error("cannot start Steam.exe: " + win32::errorText(GetLastError()));
    // The handles are kept by process id, so awaitExit and the destructor can reach them.
    started_[process.dwProcessId] = process;
    return process.dwProcessId;
  }

  void awaitExit(std::uint32_t id) override {
    // Only processes this world started are waited for, each up to ten seconds. Any other id
    // returns at once.
    if (auto it = started_.find(id); it != started_.end())
      WaitForSingleObject(it->second.hProcess, 10000);
  }

  Shell& shell() override { return platform_.shell; }
  std::string waitingProgram() override { return platform_.environment.programFolder() + "Steam.exe"; }
  void setLastWriteTime(std::string_view path, std::uint64_t time) override {
    HANDLE file = CreateFileW(widen(path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open a test file");
    // The 64-bit time is split into low and high halves: 0x100000002 becomes low 2, high 1.
    FILETIME written{static_cast<DWORD>(time), static_cast<DWORD>(time >> 32)};
    const bool set = SetFileTime(file, nullptr, nullptr, &written);
    // The handle is closed before any throw.
    CloseHandle(file);
    if (!set) throw std::runtime_error("cannot set a file's time");
  }

 private:
  void cleanUp() {
    removeFolder(scratch_);
    removeBranch(HKEY_CURRENT_USER, 0);
    // Both LocalMachine views are cleared: writes go to the 32-bit view, and the native view is
    // only checked.
    removeBranch(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY);
    removeBranch(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY);
  }

  Win32Platform platform_;
  std::wstring scratch_;
  // Maps each started process id to its handles, which are closed in the destructor.
  std::map<std::uint32_t, PROCESS_INFORMATION> started_;
  std::vector<HANDLE> held_;
};

}  // namespace

// Gives the contract tests the real Windows world.
std::unique_ptr<ContractWorld> makeContractWorld() { return std::make_unique<Win32World>(); }

}  // namespace kestrel::platform::contract
