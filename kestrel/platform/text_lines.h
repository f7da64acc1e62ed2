#pragma once
// How text files are cut into lines and put together again, shared by every file system.
// Bytes pass unchanged: only LF and the CR of a CR LF pair are line ends.
#include <string>
#include <string_view>
#include <vector>

namespace kestrel::platform {

// A line ends at LF or CR LF; a last line without a break counts; a lone CR stays in its line.
inline std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t lf = text.find('\n', start);
    std::size_t end = lf == std::string_view::npos ? text.size() : lf;
    std::size_t cut = end;
    if (lf != std::string_view::npos && cut > start && text[cut - 1] == '\r') --cut;
    lines.emplace_back(text.substr(start, cut - start));
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  return lines;
}

// Every line followed by CR LF.
inline std::string joinLinesCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace kestrel::platform
