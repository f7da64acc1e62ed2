#include "kestrel/platform/win32/win32_shell.h"

#include <windows.h>
#include <shellapi.h>

#include "kestrel/platform/win32/system_library.h"
#include "kestrel/platform/win32/wide.h"

namespace kestrel::platform {

void Win32Shell::open(std::string_view file, std::string_view parameters) {
  static auto* shellExecute = win32::systemFunction<decltype(ShellExecuteW)>(L"shell32.dll",
                                                                             "ShellExecuteW");
  if (!shellExecute) return;  // as a failed ShellExecute: the shell shows nothing
  std::wstring wideParameters = win32::widen(parameters);
  shellExecute(static_cast<HWND>(owner_), L"open", win32::widen(file).c_str(),
               parameters.empty() ? nullptr : wideParameters.c_str(), nullptr, SW_SHOWNORMAL);
}

}  // namespace kestrel::platform
