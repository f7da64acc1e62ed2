// The command-line switches: any command line splits into words without a double quote; each
// word quoted again gives the same words back; the switches are what a plain search finds.
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "kestrel/steam/command_line.h"

using kestrel::steam::CommandLineParameters;
using kestrel::steam::ParseCommandLine;
using kestrel::steam::Switch;

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

Switch referenceSwitch(const std::vector<std::string>& words, const std::string& name) {
  Switch expected;
  for (const std::string& w : words) {
    if (w.size() != name.size() + 1 || (w[0] != '-' && w[0] != '/')) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size(); ++i) same = same && lower(w[i + 1]) == name[i];
    if (same) expected.present = true;
  }
  for (std::size_t i = 0; i + 1 < words.size() && !expected.value; ++i) {
    if (words[i] == "-" + name) expected.value = words[i + 1];
  }
  return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> words = CommandLineParameters(line);

  std::string quoted = "kestrel.exe";
  for (const std::string& w : words) {
    FUZZ_REQUIRE(w.find('"') == std::string::npos);
    quoted += " \"" + w + "\"";
  }
  FUZZ_REQUIRE(CommandLineParameters(quoted) == words);

  const auto switches = ParseCommandLine(line);
  FUZZ_REQUIRE(switches.path == referenceSwitch(words, "path"));
  FUZZ_REQUIRE(switches.login == referenceSwitch(words, "login"));
  return 0;
}
