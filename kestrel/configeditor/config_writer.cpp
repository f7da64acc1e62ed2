/*
 * Builds a save's lines from grid rows, header and a blank line first, and counts an old file's
 * lines a save would drop.
 */
#include "kestrel/configeditor/config_writer.h"

#include "kestrel/configeditor/line_parser.h"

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

std::size_t CountUnsavedLines(const std::vector<std::string>& lines) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A header is skipped only on the first line; comments and echo lines count, since a load
    // keeps only command lines as rows.
    if (i == 0 && lines[i] == kHeaderLine) continue;
    const LineKind kind = ClassifyConfigLine(lines[i]);
    count += kind == LineKind::Comment || kind == LineKind::Echo;
  }
  return count;
}

}  // namespace kestrel::configeditor
