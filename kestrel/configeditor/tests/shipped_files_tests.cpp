// The files shipped beside the program, read by the editor's own rules: every hint is found
// for its own name, and every setting of the FPS configs comes back from the line parser as
// the line it was and has a hint of its own. The list of the names today's game knows is read
// as the editor reads it: every hint and every FPS setting is on it, and no FPS config sets
// what a player cannot set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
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

std::string lowerAscii(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The names of console_names.txt by their lower-case spelling, each with its flag words.
std::map<std::string, std::set<std::string>> shippedConsoleNames() {
  std::map<std::string, std::set<std::string>> names;
  for (const std::string& line : platform::splitLines(shippedFile("console_names.txt"))) {
    if (line.rfind("//", 0) == 0) continue;
    const std::size_t tab = line.find('\t');
    std::set<std::string> flags;
    if (tab != std::string::npos) {
      std::istringstream words(line.substr(tab + 1));
      for (std::string word; words >> word;) flags.insert(word);
    }
    names[lowerAscii(line.substr(0, tab))] = flags;
  }
  return names;
}

bool hasFlag(const std::set<std::string>& flags, const char* flag) { return flags.count(flag) > 0; }

const char* const kFpsConfigs[] = {"brackenhall", "pellmarfps", "pellmarhighfps", "druskhighfps"};

TEST(ShippedConsoleNames, IsAsciiCrLfWithItsHeaderFirstThenSortedNamesAndKnownFlags) {
  const std::string text = shippedFile("console_names.txt");
  expectCrLfLines("console_names.txt", text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    ASSERT_TRUE(byte < 0x80 && (byte >= 0x20 || byte == '\t' || byte == '\r' || byte == '\n'))
        << "byte " << i;
  }
  const std::vector<std::string> lines = platform::splitLines(text);
  std::size_t first = 0;
  while (first < lines.size() && lines[first].rfind("//", 0) == 0) ++first;
  ASSERT_GT(first, 0u) << "no header";
  std::string header;
  for (std::size_t i = 0; i < first; ++i) header += lines[i] + "\n";
  EXPECT_NE(header.find("scripts/console-names.py"), std::string::npos);
  for (const char* source : {"ValveSoftware/source-sdk-2013", "mastercomfig/mastercomfig",
                             "dgibbs64/Valve-Server-cvarlist", "SteamDatabase/GameTracking-TF2"})
    EXPECT_NE(header.find(source), std::string::npos) << source;

  const std::set<std::string> flagWords = {"cheat", "devonly", "hidden"};
  std::string previous;
  for (std::size_t i = first; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    ASSERT_NE(line.rfind("//", 0), 0u) << "header line among the names: " << line;
    const std::size_t tab = line.find('\t');
    const std::string name = line.substr(0, tab);
    ASSERT_FALSE(name.empty()) << "line " << i + 1;
    EXPECT_EQ(name.find_first_of(" /\""), std::string::npos) << name;
    if (tab != std::string::npos) {
      const std::string flags = line.substr(tab + 1);
      EXPECT_FALSE(flags.empty()) << name;
      EXPECT_EQ(flags.find("  "), std::string::npos) << name;
      EXPECT_NE(flags.front(), ' ') << name;
      EXPECT_NE(flags.back(), ' ') << name;
      EXPECT_EQ(flags.find('\t'), std::string::npos) << name;
      std::istringstream words(flags);
      for (std::string word; words >> word;) EXPECT_TRUE(flagWords.count(word)) << name << ": " << word;
    }
    // Strictly ascending in lower case: sorted, and no name twice in any letter case.
    EXPECT_LT(previous, lowerAscii(name)) << "line " << i + 1;
    previous = lowerAscii(name);
  }
}

// What the list is for, from the measured facts: names of today's game on it (commands of
// +/- pairs each, names only the server's code takes), names removed or never there not.
TEST(ShippedConsoleNames, HoldsTodaysNamesOnlyWithTheirFlags) {
  const auto names = shippedConsoleNames();
  for (const char* known : {"cl_spraydisable", "+attack", "-attack", "slot4", "voice_menu_1",
                            "dropitem", "hud_medichealtargetmarker", "sv_cheats", "r_lod", "rate",
                            "voicemenu", "build", "bind", "alias", "wait", "fov_desired",
                            "windows_speaker_config", "tf_casual_welcome_hide", "messagemode2",
                            "disguiseteam"})
    EXPECT_TRUE(names.count(known)) << known;
  for (const char* unknown : {"cl_playerspraydisable", "vr_reset_home_pos",
                              "tf_casual_welcome_hide_forever", "tf_comp_welcome_hide_forever",
                              "replay_togglereplaytips", "+showroundinfo"})
    EXPECT_FALSE(names.count(unknown)) << unknown;
  ASSERT_TRUE(names.count("cl_threaded_bone_setup"));
  EXPECT_TRUE(hasFlag(names.at("cl_threaded_bone_setup"), "devonly"));
  ASSERT_TRUE(names.count("noclip"));
  EXPECT_TRUE(hasFlag(names.at("noclip"), "cheat"));
  ASSERT_TRUE(names.count("fps_max"));
  EXPECT_TRUE(names.at("fps_max").empty());
}

TEST(ShippedHintList, EveryNameIsOneTodaysGameKnows) {
  const auto names = shippedConsoleNames();
  for (const std::string& line : platform::splitLines(shippedFile("varlist.cv"))) {
    const std::string name = line.substr(0, line.find('='));
    EXPECT_TRUE(names.count(lowerAscii(name))) << name;
  }
}

// A player installs an FPS config to get what it says: each setting is one the game takes
// from a player's file, and one that needs sv_cheats is named in the config's description.
TEST(ShippedFpsConfigs, EverySettingIsOnePlayersCanSet) {
  const auto names = shippedConsoleNames();
  for (const char* config : kFpsConfigs) {
    const std::string description = shippedFile(std::string(config) + ".txt");
    for (const std::string& line : platform::splitLines(shippedFile(std::string(config) + ".cfg"))) {
      const auto entry = ParseConfigLine(line);
      if (!entry) continue;
      const auto known = names.find(lowerAscii(entry->name));
      ASSERT_NE(known, names.end()) << config << ": " << entry->name << " is not a name of today's game";
      EXPECT_FALSE(hasFlag(known->second, "devonly")) << config << ": " << entry->name;
      EXPECT_FALSE(hasFlag(known->second, "hidden")) << config << ": " << entry->name;
      if (hasFlag(known->second, "cheat"))
        EXPECT_NE(description.find(entry->name), std::string::npos)
            << config << ".txt does not name the cheat-protected " << entry->name;
    }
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
  for (const char* config : kFpsConfigs) {
    const std::string name = std::string(config) + ".cfg";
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
