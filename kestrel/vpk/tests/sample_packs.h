#pragma once
// A config pack laid out as the widely used one that players install in tf\custom\ (a version
// 2 pack, every byte in the one file): its file list in its tree order, and the places where
// its configs run the player's own files from cfg\overrides\. The texts are short stand-ins of
// our own; what the tests need of the real pack is its shape and those exec lines.
#include <string>
#include <vector>

#include "kestrel/vpk/tests/vpk_writer.h"

namespace kestrel::vpk::testing {

// The nine classes, in the order the game's class configs are named.
inline const std::vector<std::string> kClasses = {"scout", "soldier", "pyro", "demoman",
                                                  "heavyweapons", "engineer", "medic",
                                                  "sniper", "spy"};

inline std::vector<PackFile> PresetPackFiles() {
  auto classConfig = [](const std::string& c) {
    return PackFile{"cfg/" + c + ".cfg",
                    "run_game_overrides\r\nclass_config_" + c + "\r\nexec app/" + c + ".cfg\r\n"};
  };
  // The class configs run the overrides through aliases the main config defines.
  std::string main = "// main settings\r\nfps_max 0\r\n";
  for (const std::string& c : kClasses)
    main += "alias class_config_" + c + "\"exec overrides/" + c + ".cfg\"\r\n";
  main +=
      "alias apply_overrides\"modules_c;exec overrides/autoexec.cfg;exec app/autoexec.cfg\"\r\n";
  return {
      {"texture_preload_list.txt", "// textures\r\n"},
      {"scripts/client_precache.txt", "// precache\r\n"},
      {"dxsupport_override.cfg", "\"dxsupport_override\"\r\n{\r\n}\r\n"},
      classConfig("sniper"),
      classConfig("spy"),
      classConfig("medic"),
      classConfig("heavyweapons"),
      classConfig("scout"),
      classConfig("demoman"),
      classConfig("soldier"),
      classConfig("engineer"),
      {"cfg/listenserver.cfg", "mp_tournament 0\r\nexec overrides/listenserver.cfg\r\n"},
      {"cfg/mtp.cfg", "// mtp\r\n"},
      {"cfg/autoexec.cfg",
       "exec comfig/define_presets.cfg;exec overrides/pre_comfig.cfg;exec comfig/comfig.cfg;"
       "exec comfig/echo.cfg;exec overrides/autoexec.cfg;exec comfig/finalize.cfg\r\n"},
      classConfig("pyro"),
      {"cfg/presets/medium.cfg", "// medium\r\n"},
      {"cfg/presets/ultra.cfg", "// ultra\r\n"},
      {"cfg/presets/none.cfg", "// none\r\n"},
      {"cfg/presets/low.cfg", "// low\r\n"},
      {"cfg/presets/very-low.cfg", "// very low\r\n"},
      {"cfg/presets/medium-high.cfg", "// medium high\r\n"},
      {"cfg/presets/medium-low.cfg", "// medium low\r\n"},
      {"cfg/presets/high.cfg", "// high\r\n"},
      {"cfg/comfig/mm_override.cfg", "alias game_overrides\r\n"},
      {"cfg/comfig/game_overrides.cfg", "game_overrides\r\nexec app/game_overrides.cfg\r\n"},
      {"cfg/comfig/define_presets.cfg", "alias preset\r\n"},
      {"cfg/comfig/comfig.cfg", main},
      {"cfg/comfig/echo.cfg", "echo loaded\r\n"},
      {"cfg/comfig/modules_run.cfg", "// modules\r\n"},
      {"cfg/comfig/addons.cfg", "// addons\r\n"},
      {"cfg/comfig/finalize.cfg", "// finalize\r\n"},
      {"cfg/comfig/module_levels.cfg", "// levels\r\n"},
      {"cfg/comfig/very_low_reset.cfg", "// reset\r\n"},
  };
}

// The pack's paths in its tree order, as the reader printed them for the real pack.
inline const std::vector<std::string> kPresetPackPaths = {
    "texture_preload_list.txt",     "scripts/client_precache.txt",
    "dxsupport_override.cfg",       "cfg/sniper.cfg",
    "cfg/spy.cfg",                  "cfg/medic.cfg",
    "cfg/heavyweapons.cfg",         "cfg/scout.cfg",
    "cfg/demoman.cfg",              "cfg/soldier.cfg",
    "cfg/engineer.cfg",             "cfg/listenserver.cfg",
    "cfg/mtp.cfg",                  "cfg/autoexec.cfg",
    "cfg/pyro.cfg",                 "cfg/presets/medium.cfg",
    "cfg/presets/ultra.cfg",        "cfg/presets/none.cfg",
    "cfg/presets/low.cfg",          "cfg/presets/very-low.cfg",
    "cfg/presets/medium-high.cfg",  "cfg/presets/medium-low.cfg",
    "cfg/presets/high.cfg",         "cfg/comfig/mm_override.cfg",
    "cfg/comfig/game_overrides.cfg", "cfg/comfig/define_presets.cfg",
    "cfg/comfig/comfig.cfg",        "cfg/comfig/echo.cfg",
    "cfg/comfig/modules_run.cfg",   "cfg/comfig/addons.cfg",
    "cfg/comfig/finalize.cfg",      "cfg/comfig/module_levels.cfg",
    "cfg/comfig/very_low_reset.cfg",
};

}  // namespace kestrel::vpk::testing
