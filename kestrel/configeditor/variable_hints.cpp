/*
 * Returns on the first line, in order, that contains `text` anywhere, so an earlier line whose
 * name or description contains it wins over the line of that name.
 */
#include "kestrel/configeditor/variable_hints.h"

namespace kestrel::configeditor {

std::optional<std::string> FindVariableHint(const std::vector<std::string>& lines,
                                            std::string_view text) {
  for (const std::string& line : lines) {
    if (line.find(text) == std::string::npos) continue;
    const std::size_t equals = line.find('=');
    return equals == std::string::npos ? line : line.substr(equals + 1);
  }
  return std::nullopt;
}

}  // namespace kestrel::configeditor
