/*
 * Splits a command line into words and looks up the two switches in them. ParseCommandLine builds
 * the word list once and passes it to FindSwitch, once for path and once for login.
 */
#include "kestrel/steam/command_line.h"

#include "kestrel/steam/ascii.h"

namespace kestrel::steam {
namespace {
// Blank and the C0 control characters separate words.
bool isSeparator(char c) { return static_cast<unsigned char>(c) <= 0x20; }
}  // namespace

// A quote toggles a mode rather than ending the word, so a"b c"d yields the one word ab cd. An
// unmatched quote runs the word to the end of the line, and "" alone yields an empty word.
std::vector<std::string> CommandLineParameters(std::string_view commandLine) {
  std::vector<std::string> words;
  size_t i = 0;
  while (true) {
    while (i < commandLine.size() && isSeparator(commandLine[i])) ++i;
    if (i >= commandLine.size()) break;
    std::string word;
    bool quoted = false;
    for (; i < commandLine.size() && (quoted || !isSeparator(commandLine[i])); ++i) {
      if (commandLine[i] == '"') {
        quoted = !quoted;
      } else {
        word += commandLine[i];
      }
    }
    words.push_back(std::move(word));
  }
  // The first word is the program's own name.
  if (!words.empty()) words.erase(words.begin());
  return words;
}

// Presence and value are found separately. -Path or /PATH marks the switch present, but only the
// exact -path takes the next word as its value. For {-Path, D:\}, present is true and value is
// empty.
Switch FindSwitch(const std::vector<std::string>& parameters, std::string_view name) {
  Switch result;
  const std::string upperName = AsciiUpper(name);
  for (const auto& p : parameters) {
    if (p.size() == name.size() + 1 && (p[0] == '-' || p[0] == '/') &&
        AsciiUpper(std::string_view(p).substr(1)) == upperName) {
      result.present = true;
      break;
    }
  }
  // The last parameter is never the switch: no value could follow it.
  const std::string exact = "-" + std::string(name);
  // Written as i + 1 < size rather than i < size - 1, which would wrap around for an empty list.
  for (size_t i = 0; i + 1 < parameters.size(); ++i) {
    if (parameters[i] == exact) {
      result.value = parameters[i + 1];
      break;
    }
  }
  return result;
}

CommandLineSwitches ParseCommandLine(std::string_view commandLine) {
  const auto parameters = CommandLineParameters(commandLine);
  return CommandLineSwitches{FindSwitch(parameters, "path"), FindSwitch(parameters, "login")};
}

}  // namespace kestrel::steam
