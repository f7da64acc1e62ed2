/*
 * Keeps the preset table as a function-local static, built on the first call and shared by every
 * later one; BindTabControls checks each row's control name and item indexes against the bound
 * lists.
 */
#include "kestrel/graphics/presets.h"

namespace kestrel::graphics {

const std::vector<PresetRow>& presetTable() {
  // control,           maximum graphics, maximum performance
  static const std::vector<PresetRow> table = {
      {"ScreenType", 0, 0},
      {"ModelQuality", 2, 0},
      {"TextureQuality", 2, 0},
      {"ShaderQuality", 1, 0},
      {"WaterQuality", 1, 0},
      {"ShadowQuality", 1, 0},
      {"ColorCorrectionT", 1, 0},
      {"AntiAliasing", 0, 0},
      {"Filtering", 3, 1},
      {"VSync", 0, 0},
      {"MotionBlur", 0, 0},
      {"DxMode", 3, std::nullopt},
      {"HDR", 2, 0},
  };
  return table;
}

}  // namespace kestrel::graphics
