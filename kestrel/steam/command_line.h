#pragma once
// The program's two switches, "-path <folder>" and "-login <account>".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel::steam {

// The parameters of a whole command line (program name first, which is dropped): words split at
// blanks and control characters; double quotes group blanks into a word and are dropped; a
// backslash is an ordinary character.
std::vector<std::string> CommandLineParameters(std::string_view commandLine);

struct Switch {
  // Some parameter is the name after '-' or '/', in any letter case.
  bool present = false;
  // The parameter after the first one (of all but the last) that is exactly "-<name>".
  std::optional<std::string> value;
  bool operator==(const Switch&) const = default;
};

Switch FindSwitch(const std::vector<std::string>& parameters, std::string_view name);

struct CommandLineSwitches {
  Switch path;
  Switch login;
};

CommandLineSwitches ParseCommandLine(std::string_view commandLine);

}  // namespace kestrel::steam
