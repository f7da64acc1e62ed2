#pragma once
// A hand-written-looking game config of any length, the same every time: cvars with values,
// binds and aliases with quoted commands, comments, echo lines, tabs and Russian text in UTF-8,
// as today's game writes it.
#include <cstddef>
#include <string>
#include <vector>

namespace kestrel::configeditor::bench {

inline std::vector<std::string> SampleConfigLines(std::size_t count) {
  static const char* const kLines[] = {
      "// ---- network ----",
      "rate 196608",
      "cl_cmdrate 66",
      "cl_updaterate 66",
      "cl_interp 0 // lowest",
      "cl_interp_ratio 1",
      "echo \"network settings loaded\"",
      "bind \"MOUSE4\" \"+voicerecord\"",
      "bind F5 \"say Всем привет!\"",
      "alias \"+jumpduck\" \"+jump; +duck\"",
      "alias \"-jumpduck\" \"-jump; -duck\"",
      "\tfps_max 120\t// cap",
      "mat_picmip -1",
      "",
      "name \"Пироман из Тулы\"",
      "exec \"classes/scout.cfg\"",
      "say_team  \"Медик,   сюда!\"",
      "viewmodel_fov 90",
      "hud_fastswitch 1",
      "bind w \"+forward\"",
  };
  constexpr std::size_t kKinds = sizeof kLines / sizeof kLines[0];
  std::vector<std::string> lines;
  lines.reserve(count);
  for (std::size_t i = 0; i < count; ++i) lines.emplace_back(kLines[i % kKinds]);
  return lines;
}

}  // namespace kestrel::configeditor::bench
