// The files shipped beside the program, read by the editor's own rules: every hint is found
// for its own name, and every setting of the FPS configs comes back from the line parser as
// the line it was and has a hint of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kestrel/configeditor/line_parser.h"
#include "kestrel/configeditor/variable_hints.h"
#include "kestrel/platform/text_lines.h"

namespace kestrel::configeditor {
namespace {

std::string shippedFile(const std::string& name) {
  std::ifstream in(std::string(KESTREL_DATA_DIR) + "/" + name, std::ios::binary);
  if (!in) ADD_FAILURE() << "cannot read " << name;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Every line of a text file ends in CR LF, also the last.
void expectCrLfLines(const std::string& name, const std::string& text) {
  ASSERT_FALSE(text.empty()) << name;
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << name;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << name << " at byte " << i;
    if (text[i] == '\r') EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << name << " at byte " << i;
  }
}

TEST(ShippedHintList, EveryNameShowsItsOwnDescription) {
  const std::string text = shippedFile("varlist.cv");
  expectCrLfLines("varlist.cv", text);
  const std::vector<std::string> lines = platform::splitLines(text);
  for (const std::string& line : lines) {
    const std::size_t equals = line.find('=');
    ASSERT_NE(equals, std::string::npos) << line;
    const std::string name = line.substr(0, equals);
    ASSERT_FALSE(name.empty()) << line;
    EXPECT_EQ(FindVariableHint(lines, name), line.substr(equals + 1)) << name;
  }
}

TEST(ShippedFpsConfigs, EverySettingComesBackFromTheParserAsItsLine) {
  for (const char* name : {"brackenhall.cfg", "pellmarfps.cfg", "pellmarhighfps.cfg", "druskhighfps.cfg"}) {
    const std::string text = shippedFile(name);
    expectCrLfLines(name, text);
    int settings = 0;
    for (const std::string& line : platform::splitLines(text)) {
      if (line.empty() || line.rfind("//", 0) == 0) continue;
      const auto entry = ParseConfigLine(line);
      ASSERT_TRUE(entry) << name << ": " << line;
      EXPECT_EQ(entry->name + " " + entry->value, line) << name;
      ++settings;
    }
    EXPECT_GT(settings, 0) << name;
  }
}

// F1 on any setting of an installed FPS config shows what it does: the two files name each
// setting alike.
TEST(ShippedFpsConfigs, EverySettingHasItsOwnLineInTheHintList) {
  const std::vector<std::string> hints = platform::splitLines(shippedFile("varlist.cv"));
  for (const char* name : {"brackenhall.cfg", "pellmarfps.cfg", "pellmarhighfps.cfg", "druskhighfps.cfg"}) {
    for (const std::string& line : platform::splitLines(shippedFile(name))) {
      const auto entry = ParseConfigLine(line);
      if (!entry) continue;
      const bool described = std::any_of(hints.begin(), hints.end(), [&](const std::string& hint) {
        return hint.rfind(entry->name + "=", 0) == 0;
      });
      EXPECT_TRUE(described) << name << ": " << entry->name;
    }
  }
}

TEST(ShippedFpsConfigs, EachHasADescription) {
  for (const char* name : {"brackenhall.txt", "pellmarfps.txt", "pellmarhighfps.txt", "druskhighfps.txt"}) {
    expectCrLfLines(name, shippedFile(name));
  }
}

}  // namespace
}  // namespace kestrel::configeditor
