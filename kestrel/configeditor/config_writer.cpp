#include "kestrel/configeditor/config_writer.h"

namespace kestrel::configeditor {

std::vector<std::string> ConfigFileLines(const std::vector<ui::GridRow>& rows) {
  std::vector<std::string> lines;
  lines.reserve(rows.size() + 2);
  lines.emplace_back(kHeaderLine);
  lines.emplace_back();
  for (const ui::GridRow& row : rows) {
    std::string& line = lines.emplace_back();
    line.reserve(row.name.size() + 1 + row.value.size());
    line += row.name;
    line += ' ';
    line += row.value;
  }
  return lines;
}

}  // namespace kestrel::configeditor
