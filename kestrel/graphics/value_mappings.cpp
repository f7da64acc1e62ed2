#include "kestrel/graphics/value_mappings.h"

#include <algorithm>

#include "kestrel/graphics/messages.h"

namespace kestrel::graphics {

const std::vector<ResolutionMapping>& resolutionMappings() {
  static const std::vector<ResolutionMapping> table = {
      {"Res_Hor", "ScreenWidth", 640, 1920, messages::kWidthRefused},
      {"Res_Vert", "ScreenHeight", 480, 1680, messages::kHeightRefused},
  };
  return table;
}

const std::vector<ListMapping>& listMappings() {
  constexpr std::nullopt_t any = std::nullopt;  // the second value is not read
  // Each row: item, selected when (first values, second value), saved as.
  static const std::vector<ListMapping> table = {
      {"ScreenType", "ScreenWindowed", "", {"ScreenWindowed"},
       {{"Полноэкранный", {0}, any, {0}},
        {"Оконный", {1}, any, {1}}}},
      // Reversed: a higher item is a lower value.
      {"ModelQuality", "r_rootlod", "", {"r_rootlod"},
       {{"Низкая", {2}, any, {2}},
        {"Средняя", {1}, any, {1}},
        {"Высокая", {0}, any, {0}}}},
      {"TextureQuality", "mat_picmip", "", {"mat_picmip"},
       {{"Низкая", {2}, any, {2}},
        {"Средняя", {1}, any, {1}},
        {"Высокая", {0}, any, {0}}}},
      {"ShaderQuality", "mat_reducefillrate", "", {"mat_reducefillrate"},
       {{"Низк.", {1}, any, {1}},
        {"Высок.", {0}, any, {0}}}},
      {"WaterQuality", "r_waterforceexpensive", "r_waterforcereflectentities",
       {"r_waterforceexpensive", "r_waterforcereflectentities"},
       {{"Простые", {0}, any, {0, 0}},
        {"Отражать мир", {1}, 0, {1, 0}},
        {"Отражать всё", {1}, 1, {1, 1}}}},
      {"ShadowQuality", "r_shadowrendertotexture", "", {"r_shadowrendertotexture"},
       {{"Низкая", {0}, any, {0}},
        {"Высокая", {1}, any, {1}}}},
      {"ColorCorrectionT", "mat_colorcorrection", "", {"mat_colorcorrection"},
       {{"Выключена", {0}, any, {0}},
        {"Включена", {1}, any, {1}}}},
      // The game keeps the pair twice; only the first pair is read. "None" is stored as
      // antialias 1 with no multisampling.
      {"AntiAliasing", "mat_antialias", "mat_aaquality",
       {"mat_antialias", "mat_aaquality", "ScreenMSAA", "ScreenMSAAQuality"},
       {{"Нет", {0, 1}, any, {1, 0, 0, 0}},
        {"2X MSAA", {2}, any, {2, 0, 2, 0}},
        {"4X MSAA", {4}, 0, {4, 0, 4, 0}},
        {"8X CSAA", {4}, 2, {4, 2, 4, 2}},
        {"16X CSAA", {4}, 4, {4, 4, 4, 4}},
        {"8X MSAA", {8}, 0, {8, 0, 8, 0}},
        {"16XQ CSAA", {8}, 2, {8, 2, 8, 2}}}},
      {"Filtering", "mat_forceaniso", "mat_trilinear", {"mat_forceaniso", "mat_trilinear"},
       {{"Билинейная", {1}, 0, {1, 0}},
        {"Трилинейная", {1}, 1, {1, 1}},
        {"Анизотропная 2X", {2}, any, {2, 0}},
        {"Анизотропная 4X", {4}, any, {4, 0}},
        {"Анизотропная 8X", {8}, any, {8, 0}},
        {"Анизотропная 16X", {16}, any, {16, 0}}}},
      {"VSync", "mat_vsync", "", {"mat_vsync"},
       {{"Выключена", {0}, any, {0}},
        {"Включена", {1}, any, {1}}}},
      // The control and the setting share the name.
      {"MotionBlur", "MotionBlur", "", {"MotionBlur"},
       {{"Выключено", {0}, any, {0}},
        {"Включено", {1}, any, {1}}}},
      // DirectX levels 0x50, 0x51, 0x5A, 0x5F.
      {"DxMode", "DXLevel_V1", "", {"DXLevel_V1"},
       {{"DirectX 8.0", {80}, any, {80}},
        {"DirectX 8.1", {81}, any, {81}},
        {"DirectX 9.0 Plain", {90}, any, {90}},
        {"DirectX 9.0c Full", {95}, any, {95}}}},
      {"HDR", "mat_hdr_level", "", {"mat_hdr_level"},
       {{"Нет", {0}, any, {0}},
        {"Bloom", {1}, any, {1}},
        {"Полные", {2}, any, {2}}}},
  };
  return table;
}

std::vector<const MappingRow*> rowsForFirst(const ListMapping& mapping, std::int32_t first) {
  std::vector<const MappingRow*> rows;
  for (const MappingRow& row : mapping.rows) {
    if (std::find(row.whenFirst.begin(), row.whenFirst.end(), first) != row.whenFirst.end()) {
      rows.push_back(&row);
    }
  }
  return rows;
}

}  // namespace kestrel::graphics
