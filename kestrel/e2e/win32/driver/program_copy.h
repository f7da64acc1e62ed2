#pragma once
// A copy of kestrel.exe with the shipped data files beside it, in a scratch folder of a test's
// own: what the program writes beside itself (its backup folder) stays out of the build, and
// every test starts without one.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "kestrel/e2e/win32/driver/folder_fixture.h"
#include "kestrel/e2e/win32/driver/kestrel_app.h"

namespace kestrel::e2e {

// The source tree's data/ folder, which the build copies beside kestrel.exe.
std::wstring shippedDataFolder();
// The names of the shipped data files.
std::vector<std::wstring> shippedDataFiles();
// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> readBytes(const std::wstring& path);

// Copies kestrel.exe and the shipped data files into an existing folder (ending in a
// backslash).
void copyProgramInto(const std::wstring& folder);

class KestrelCopy {
 public:
  // `leaf` names the program folder (a blank in it is welcome: paths must survive it).
  explicit KestrelCopy(const std::wstring& leaf = L"Kestrel Program");

  // The program folder, ending in a backslash.
  const std::wstring& folder() const { return folder_.path(); }
  ExecutablePath executable() const { return {folder() + L"kestrel.exe"}; }
  // The backup folder the program makes beside itself.
  std::wstring backupFolder() const { return folder() + L"BackUps\\"; }
  ScratchFolder& scratch() { return folder_; }

 private:
  ScratchFolder folder_;
};

}  // namespace kestrel::e2e
