#pragma once
// Wide text for the Windows calls, UTF-8 for readable test output.
#include <string>
#include <string_view>

namespace kestrel::e2e {

std::string utf8(std::wstring_view text);
std::wstring wide(std::string_view utf8Text);
// A build-tree path as the test sees it ("/work/x" becomes "Z:\work\x"; Wine maps Z: to /).
std::wstring windowsPathOf(std::string_view hostPath);

}  // namespace kestrel::e2e
