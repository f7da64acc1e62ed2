#pragma once
// The registry editor of the test prefix replaced by a recording stand-in for one test. The
// shell finds "regedit.exe" in the Windows folder (not beside the program), so the stand-in
// takes the place of the real one there; the real one is put back when this goes, also when
// the test failed. The prefix is shared by every Windows test program of a run: a stand-in
// left by a run that was killed is taken away by restoreRealRegistryEditor().
#include <windows.h>

#include <string>
#include <vector>

#include "kestrel/e2e/win32/driver/folder_fixture.h"

namespace kestrel::e2e {

// The registry editor's path in the Windows folder.
std::wstring registryEditorPath();
// Puts the real editor back if a stand-in is in its place.
void restoreRealRegistryEditor();

class RegistryEditorStandIn {
 public:
  // `standIn` is the built stand-in program. Throws when the swap cannot be made.
  explicit RegistryEditorStandIn(const std::wstring& standIn);
  ~RegistryEditorStandIn();
  RegistryEditorStandIn(const RegistryEditorStandIn&) = delete;
  RegistryEditorStandIn& operator=(const RegistryEditorStandIn&) = delete;

  // For programs started from now on (they inherit this process's environment).
  void setDelayMs(DWORD delay);
  void setExitCode(int code);

  // The whole command lines the stand-in was started with, in order.
  std::vector<std::wstring> commandLines() const;

 private:
  ScratchFolder logFolder_{L"RegistryEditor"};
};

// What a command line holds after its first (program) token and the one blank after it.
std::wstring argumentsOf(const std::wstring& commandLine);
// The program token of a command line, without quotes.
std::wstring programOf(const std::wstring& commandLine);

}  // namespace kestrel::e2e
