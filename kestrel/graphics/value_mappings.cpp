/*
 * Defines the graphics tab's mapping tables: the two resolution fields with their settings and
 * accepted ranges, and the thirteen lists. For each list item the table gives the first-setting
 * values and the optional second-setting value that select it at load, and the values it is
 * written as. Both tables are function-local statics, built on first use and shared by reference.
 * rowsForFirst narrows a list's rows to those a stored first value can select, leaving any choice
 * by the second value to its caller.
 */
#include "kestrel/graphics/value_mappings.h"

#include <algorithm>

#include "kestrel/graphics/messages.h"

namespace kestrel::graphics {

// Each row holds the field control, the setting name, the lowest and highest accepted value, and
// the message shown when a typed value falls outside them; the save tests accept both ends, for
// example 640 and 1920 for width, and refuse 639 and 1921.
const std::vector<ResolutionMapping>& resolutionMappings() {
  static const std::vector<ResolutionMapping> table = {
      {"Res_Hor", "ScreenWidth", 640, 1920, messages::kWidthRefused},
      {"Res_Vert", "ScreenHeight", 480, 1680, messages::kHeightRefused},
  };
  return table;
}

// Each entry names its combo box, the setting read first and the second setting, which is empty
// when the list reads none; binding rejects a row that has a second value when its list names no
// second setting.
const std::vector<ListMapping>& listMappings() {
  // Marks row cells where the second setting is not read, so any stored second value fits.
  constexpr std::nullopt_t any = std::nullopt;  // the second value is not read
  // Each row: item, selected when (first values, second value), saved as.
  static const std::vector<ListMapping> table = {
      {"ScreenType", "ScreenWindowed", "",
       {{"Полноэкранный", {0}, any, {{"ScreenWindowed", 0}}},
        {"Оконный", {1}, any, {{"ScreenWindowed", 1}}}}},
      // Reversed: a higher item is a lower value.
      {"ModelQuality", "r_rootlod", "",
       {{"Низкая", {2}, any, {{"r_rootlod", 2}}},
        {"Средняя", {1}, any, {{"r_rootlod", 1}}},
        {"Высокая", {0}, any, {{"r_rootlod", 0}}}}},
      {"TextureQuality", "mat_picmip", "",
       {{"Низкая", {2}, any, {{"mat_picmip", 2}}},
        {"Средняя", {1}, any, {{"mat_picmip", 1}}},
        {"Высокая", {0}, any, {{"mat_picmip", 0}}}}},
      {"ShaderQuality", "mat_reducefillrate", "",
       {{"Низк.", {1}, any, {{"mat_reducefillrate", 1}}},
        {"Высок.", {0}, any, {{"mat_reducefillrate", 0}}}}},
      {"WaterQuality", "r_waterforceexpensive", "r_waterforcereflectentities",
       {{"Простые", {0}, any, {{"r_waterforceexpensive", 0}, {"r_waterforcereflectentities", 0}}},
        {"Отражать мир", {1}, 0,
          {{"r_waterforceexpensive", 1}, {"r_waterforcereflectentities", 0}}},
        {"Отражать всё", {1}, 1,
          {{"r_waterforceexpensive", 1}, {"r_waterforcereflectentities", 1}}}}},
      {"ShadowQuality", "r_shadowrendertotexture", "",
       {{"Низкая", {0}, any, {{"r_shadowrendertotexture", 0}}},
        {"Высокая", {1}, any, {{"r_shadowrendertotexture", 1}}}}},
      {"ColorCorrectionT", "mat_colorcorrection", "",
       {{"Выключена", {0}, any, {{"mat_colorcorrection", 0}}},
        {"Включена", {1}, any, {{"mat_colorcorrection", 1}}}}},
      // The game keeps the pair twice; only the first pair is read. "None" is stored as
      // antialias 1 with no multisampling.
      {"AntiAliasing", "mat_antialias", "mat_aaquality",
       {{"Нет", {0, 1}, any,
         {{"mat_antialias", 1}, {"mat_aaquality", 0}, {"ScreenMSAA", 0}, {"ScreenMSAAQuality", 0}}},
        {"2X MSAA", {2}, any,
         {{"mat_antialias", 2}, {"mat_aaquality", 0}, {"ScreenMSAA", 2}, {"ScreenMSAAQuality", 0}}},
        {"4X MSAA", {4}, 0,
         {{"mat_antialias", 4}, {"mat_aaquality", 0}, {"ScreenMSAA", 4}, {"ScreenMSAAQuality", 0}}},
        {"8X CSAA", {4}, 2,
         {{"mat_antialias", 4}, {"mat_aaquality", 2}, {"ScreenMSAA", 4}, {"ScreenMSAAQuality", 2}}},
        {"16X CSAA", {4}, 4,
         {{"mat_antialias", 4}, {"mat_aaquality", 4}, {"ScreenMSAA", 4}, {"ScreenMSAAQuality", 4}}},
        {"8X MSAA", {8}, 0,
         {{"mat_antialias", 8}, {"mat_aaquality", 0}, {"ScreenMSAA", 8}, {"ScreenMSAAQuality", 0}}},
        {"16XQ CSAA", {8}, 2,
         {{"mat_antialias", 8}, {"mat_aaquality", 2}, {"ScreenMSAA", 8}, {"ScreenMSAAQuality", 2}}}}},
      {"Filtering", "mat_forceaniso", "mat_trilinear",
       {{"Билинейная", {1}, 0, {{"mat_forceaniso", 1}, {"mat_trilinear", 0}}},
        {"Трилинейная", {1}, 1, {{"mat_forceaniso", 1}, {"mat_trilinear", 1}}},
        {"Анизотропная 2X", {2}, any, {{"mat_forceaniso", 2}, {"mat_trilinear", 0}}},
        {"Анизотропная 4X", {4}, any, {{"mat_forceaniso", 4}, {"mat_trilinear", 0}}},
        {"Анизотропная 8X", {8}, any, {{"mat_forceaniso", 8}, {"mat_trilinear", 0}}},
        {"Анизотропная 16X", {16}, any, {{"mat_forceaniso", 16}, {"mat_trilinear", 0}}}}},
      {"VSync", "mat_vsync", "",
       {{"Выключена", {0}, any, {{"mat_vsync", 0}}},
        {"Включена", {1}, any, {{"mat_vsync", 1}}}}},
      // The control and the setting share the name.
      {"MotionBlur", "MotionBlur", "",
       {{"Выключено", {0}, any, {{"MotionBlur", 0}}},
        {"Включено", {1}, any, {{"MotionBlur", 1}}}}},
      // DirectX levels 0x50, 0x51, 0x5A, 0x5F.
      {"DxMode", "DXLevel_V1", "",
       {{"DirectX 8.0", {80}, any, {{"DXLevel_V1", 80}}},
        {"DirectX 8.1", {81}, any, {{"DXLevel_V1", 81}}},
        {"DirectX 9.0 Plain", {90}, any, {{"DXLevel_V1", 90}}},
        {"DirectX 9.0c Full", {95}, any, {{"DXLevel_V1", 95}}}}},
      {"HDR", "mat_hdr_level", "",
       {{"Нет", {0}, any, {{"mat_hdr_level", 0}}},
        {"Bloom", {1}, any, {{"mat_hdr_level", 1}}},
        {"Полные", {2}, any, {{"mat_hdr_level", 2}}}}},
  };
  // The reference stays valid for the program's run.
  return table;
}

// Returns, in table order, the rows whose first-value list holds first, as pointers into
// mapping.rows that stay valid while that mapping lives. For AntiAliasing, 4 gives three rows told
// apart by the second value 0, 2 or 4; 0 or 1 give only the first row; 3 gives an empty vector.
std::vector<const MappingRow*> rowsForFirst(const ListMapping& mapping, std::int32_t first) {
  std::vector<const MappingRow*> rows;
  for (const MappingRow& row : mapping.rows) {
    // A row can list several first values, as AntiAliasing's first row does with 0 and 1.
    if (std::find(row.whenFirst.begin(), row.whenFirst.end(), first) != row.whenFirst.end()) {
      rows.push_back(&row);
    }
  }
  return rows;
}

}  // namespace kestrel::graphics
