#include "kestrel/e2e/win32/driver/registry_editor_standin.h"

#include <stdexcept>

#include "kestrel/e2e/win32/driver/program_copy.h"
#include "kestrel/e2e/win32/driver/text.h"

namespace kestrel::e2e {

namespace {

const wchar_t kLogVariable[] = L"KESTREL_REGEDIT_LOG";
const wchar_t kDelayVariable[] = L"KESTREL_REGEDIT_DELAY_MS";
const wchar_t kExitVariable[] = L"KESTREL_REGEDIT_EXIT";

std::wstring savedRealEditor() { return registryEditorPath() + L".kestrel-real"; }

bool exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

std::wstring registryEditorPath() {
  wchar_t folder[MAX_PATH];
  // The returned length excludes the terminating null, so the string holds just the folder.
  UINT n = GetWindowsDirectoryW(folder, MAX_PATH);
  return std::wstring(folder, n) + L"\\regedit.exe";
}

void restoreRealRegistryEditor() {
  if (!exists(savedRealEditor())) return;
  if (!MoveFileExW(savedRealEditor().c_str(), registryEditorPath().c_str(),
                   MOVEFILE_REPLACE_EXISTING))
    throw std::runtime_error("cannot put the real registry editor back");
}

RegistryEditorStandIn::RegistryEditorStandIn(const std::wstring& standIn) {
  restoreRealRegistryEditor();
  if (!CopyFileW(registryEditorPath().c_str(), savedRealEditor().c_str(), TRUE))
    throw std::runtime_error("cannot keep the real registry editor aside");
  if (!CopyFileW(standIn.c_str(), registryEditorPath().c_str(), FALSE)) {
    // Moves the copy kept aside back over the unchanged real editor, so no saved file is left
    // behind.
    restoreRealRegistryEditor();
    throw std::runtime_error("cannot put the stand-in registry editor in place");
  }
  SetEnvironmentVariableW(kLogVariable, (logFolder_.path() + L"calls.txt").c_str());
}

RegistryEditorStandIn::~RegistryEditorStandIn() {
  for (const wchar_t* name : {kLogVariable, kDelayVariable, kExitVariable})
    SetEnvironmentVariableW(name, nullptr);
  try {
    restoreRealRegistryEditor();
  } catch (const std::exception&) {
    // Nothing more can be done here; the next stand-in or real-editor test tries again.
  }
}

void RegistryEditorStandIn::setDelayMs(DWORD delay) {
  SetEnvironmentVariableW(kDelayVariable, std::to_wstring(delay).c_str());
}

void RegistryEditorStandIn::setExitCode(int code) {
  SetEnvironmentVariableW(kExitVariable, std::to_wstring(code).c_str());
}

std::vector<std::wstring> RegistryEditorStandIn::commandLines() const {
  std::vector<std::wstring> lines;
  const std::wstring text = wide(readBytes(logFolder_.path() + L"calls.txt").value_or(""));
  size_t start = 0;
  // Only lines ended by a newline are returned; a missing log reads as empty and gives none.
  for (size_t end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

std::wstring programOf(const std::wstring& commandLine) {
  if (!commandLine.empty() && commandLine[0] == L'"')
    return commandLine.substr(1, commandLine.find(L'"', 1) - 1);
  return commandLine.substr(0, commandLine.find(L' '));
}

std::wstring argumentsOf(const std::wstring& commandLine) {
  // In `"C:\x.exe" /s f` the closing quote is at 9, so end is 10 (the blank) and "/s f" is
  // returned. An unquoted line with no blank gives npos and nothing.
  size_t end = !commandLine.empty() && commandLine[0] == L'"' ? commandLine.find(L'"', 1) + 1
                                                               : commandLine.find(L' ');
  // One blank parts the program from its arguments; more would be part of them.
  if (end == std::wstring::npos || end >= commandLine.size()) return {};
  return commandLine.substr(end + 1);
}

}  // namespace kestrel::e2e
