/*
 * Converts text between UTF-8 and UTF-16 with the platform helpers, and turns host paths into Wine
 * drive paths.
 */
#include "kestrel/e2e/win32/driver/text.h"

#include <windows.h>

#include "kestrel/platform/win32/wide.h"

namespace kestrel::e2e {

std::string utf8(std::wstring_view text) { return kestrel::win32::narrow(text); }

std::wstring wide(std::string_view utf8Text) { return kestrel::win32::widen(utf8Text); }

std::wstring windowsPathOf(std::string_view hostPath) {
  std::wstring path = wide(hostPath);
  for (auto& c : path)
    if (c == L'/') c = L'\\';
  // Only a path that starts from the root gets the drive letter; a relative path stays as it is.
  if (!path.empty() && path[0] == L'\\') path = L"Z:" + path;
  return path;
}

}  // namespace kestrel::e2e
