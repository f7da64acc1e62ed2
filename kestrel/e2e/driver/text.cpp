/*
 * Converts between UTF-16 and UTF-8 with the Windows API. Each call first asks for the output
 * length, then fills a buffer of exactly that size. Empty input returns empty without calling the
 * API. windowsPathOf turns slashes into backslashes and gives a path that starts at the root the
 * drive Z:; for example, /tmp/x becomes Z:\tmp\x.
 */
#include "kestrel/e2e/driver/text.h"

#include <windows.h>

namespace kestrel::e2e {

std::string utf8(std::wstring_view text) {
  if (text.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                              nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                      nullptr, nullptr);
  return out;
}

std::wstring wide(std::string_view utf8Text) {
  if (utf8Text.empty()) return {};
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8Text.data(), static_cast<int>(utf8Text.size()),
                              nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8Text.data(), static_cast<int>(utf8Text.size()), out.data(),
                      n);
  return out;
}

std::wstring windowsPathOf(std::string_view hostPath) {
  std::wstring path = wide(hostPath);
  for (auto& c : path)
    if (c == L'/') c = L'\\';
  if (!path.empty() && path[0] == L'\\') path = L"Z:" + path;
  return path;
}

}  // namespace kestrel::e2e
