// The plugin's event handling and command text: random event sequences on a random server,
// with random console values and map names, through the real plugin library loaded by the test
// host. Every command fits the plugin's buffer, is the stop or a start of a recording under
// the directory and map of the moment, holds no quote, semicolon or line break taken from
// the inputs, and records a path that stays inside the game folder.
#include <cctype>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "host/engine_host.h"

namespace {

constexpr std::size_t kCommandBufferSize = 200;  // the plugin's, terminating zero included
const char kStop[] = "tv_stoprecord\n";
const char kStartPrefix[] = "tv_stoprecord;tv_record \"";
constexpr std::size_t kStartPrefixLength = sizeof kStartPrefix - 1;

bool safe(const std::string& text) {
  for (unsigned char c : text) {
    if (c == '"' || c == ';' || c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

// Inside the game folder: not absolute, no drive letter, no backslash, no ".." part.
bool inside(const std::string& path) {
  if (path.empty()) return true;
  if (path[0] == '/' || path.find('\\') != std::string::npos) return false;
  if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') return false;
  return ("/" + path + "/").find("/../") == std::string::npos;
}

// A start command records "<dir>/" (nothing when dir is empty), ten digits of the clock, "-"
// and the map, then "-<number>" (from 2) when that name was taken, between quotes.
void checkStart(const std::string& command, const std::string& dir, const std::string& map) {
  const std::string prefix = kStartPrefix + (dir.empty() ? "" : dir + "/");
  const std::string middle = "-" + map;
  const std::string end = "\"\n";
  FUZZ_REQUIRE(safe(dir) && safe(map));
  FUZZ_REQUIRE(command.size() >= prefix.size() + 10 + middle.size() + end.size());
  FUZZ_REQUIRE(command.compare(0, prefix.size(), prefix) == 0);
  for (std::size_t i = prefix.size(); i < prefix.size() + 10; ++i)
    FUZZ_REQUIRE(std::isdigit(static_cast<unsigned char>(command[i])));
  FUZZ_REQUIRE(command.compare(prefix.size() + 10, middle.size(), middle) == 0);
  FUZZ_REQUIRE(command.compare(command.size() - end.size(), end.size(), end) == 0);
  const std::string number = command.substr(prefix.size() + 10 + middle.size(),
                                            command.size() - end.size() - (prefix.size() + 10 + middle.size()));
  if (!number.empty()) {
    FUZZ_REQUIRE(number.size() >= 2 && number[0] == '-' && number[1] != '0');
    for (std::size_t i = 1; i < number.size(); ++i)
      FUZZ_REQUIRE(std::isdigit(static_cast<unsigned char>(number[i])));
  }
  FUZZ_REQUIRE(inside(command.substr(kStartPrefixLength, command.size() - kStartPrefixLength - end.size())));
}

// A console value or map name as the engine holds it: a C string.
std::string cString(std::string text) { return text.substr(0, text.find('\0')); }

// Loaded once: a load per input would keep the host's record of requests growing, and every
// input would then pay for a leak search.
EngineHost& host() {
  static EngineHost instance(LANTERNFLY_PLUGIN_PATH);
  if (!instance.IsLoaded()) FUZZ_REQUIRE(instance.Load());
  return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  EngineHost& engine = host();

  const int maxClients = input.byte() % 34;
  engine.SetMaxClients(maxClients);
  for (int slot = 1; slot <= maxClients; ++slot) engine.SetSlot(slot, static_cast<SlotKind>(input.byte() % 7));
  FUZZ_REQUIRE(engine.SetVariable("tv_recorder_dir", cString(input.text())));
  FUZZ_REQUIRE(engine.SetVariable("tv_autorecord_match", cString(input.text())));
  // Each input starts on a new level: not recording, and waiting for the teams to be ready;
  // and with an empty game folder, so that it replays alone as it ran.
  engine.EmptyGameFolder();
  std::string map = cString(input.text());
  engine.ChangeLevel(map);

  while (!input.empty()) {
    engine.ClearOutputs();
    const int step = input.byte() % 9;
    bool mayStart = step == 3;
    switch (step) {
      case 0:
        engine.FireEvent("tournament_stateupdate", {{"namechange", input.byte() % 2},
                                                    {"readystate", static_cast<int>(input.byte()) - 128}});
        break;
      case 1: engine.FireEvent("teamplay_game_over"); break;
      case 2: engine.FireEvent("tf_game_over"); break;
      case 3: engine.FireEvent("teamplay_restart_round"); break;
      case 4:
        map = cString(input.text());
        engine.ChangeLevel(map);
        break;
      case 5: engine.SetVariable("tv_recorder_dir", cString(input.text())); break;
      case 6: engine.SetVariable("tv_autorecord_match", cString(input.text())); break;
      case 7:
        if (maxClients > 0) engine.DisconnectClient(1 + input.byte() % maxClients);
        break;
      case 8: {
        const std::string event = cString(input.text());
        mayStart = event == "teamplay_restart_round";
        engine.FireEvent(event, {{"readystate", static_cast<int>(input.byte())}});
        break;
      }
    }
    const std::vector<std::string> commands = engine.Commands();
    for (const std::string& command : commands) {
      FUZZ_REQUIRE(command.size() < kCommandBufferSize);
      // Only a round restart starts a recording, under the directory the console holds;
      // everything else may only stop one.
      if (mayStart && command != kStop)
        checkStart(command, *engine.GetVariable("tv_recorder_dir"), map);
      else
        FUZZ_REQUIRE(command == kStop);
    }
    FUZZ_REQUIRE(commands.size() <= 1);
  }
  return 0;
}
