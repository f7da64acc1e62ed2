/*
 * Gives one ItemRow per item of each of the thirteen lists, plus the two key paths, in a table
 * kept apart from the program's own mapping, so that the tests compare the program against an
 * independent statement. An item can have several selecting entries, each naming every value that
 * load consults for it, while its saved values are listed in full even where load reads fewer.
 * videoItemRows builds the table once and shares it by reference. The save tests walk it row by
 * row, picking each item in a fresh rig and checking its writes and its reload.
 */
#pragma once
// The value mapping tables of the video settings, written out item by item as the game and
// the user know them: the stored values that select an item at load, and the values the item
// is saved as, in the order of writing. The load and save tests hold the program to these.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kestrel::graphics::testing {

// Where the game keeps its video settings, and Steam's key of the game (launch options).
inline constexpr char kVideoSettingsKey[] = "Software\\Valve\\Source\\tf\\Settings";
// LaunchOptions is kept here as a string value, apart from the settings key's DWORDs.
inline constexpr char kSteamAppKey[] = "Software\\Valve\\Steam\\Apps\\440";

using StoredValues = std::vector<std::pair<std::string, std::int32_t>>;

// Rows of one list are contiguous and in item order.
struct ItemRow {
  // Name of the combo box, as passed to TabRig::list.
  const char* list;
  // Zero-based position in the list; the save test picks by it and expects the reload to select it
  // again.
  int index;
  // Displayed text, checked against the control after the pick by index.
  const char* text;
  // Each entry is one way of selecting the item: these stored values, and no others read.
  std::vector<StoredValues> selectedWhen;
  // For example, each AntiAliasing item writes four values, and the pairs
  // mat_antialias/mat_aaquality and ScreenMSAA/ScreenMSAAQuality carry the same numbers.
  StoredValues savedAs;
};

// A function-local static, built on the first call and shared by reference.
inline const std::vector<ItemRow>& videoItemRows() {
  // Some items are selected by fewer values than they save. WaterQuality 0 is selected by
  // r_waterforceexpensive 0 alone yet also writes r_waterforcereflectentities 0, and Filtering 2
  // to 5 are selected by mat_forceaniso alone but also write mat_trilinear 0. AntiAliasing 0 has
  // two entries, mat_antialias 0 or 1, and saves 1.
  static const std::vector<ItemRow> rows = {
      {"ScreenType", 0, "Полноэкранный", {{{"ScreenWindowed", 0}}}, {{"ScreenWindowed", 0}}},
      {"ScreenType", 1, "Оконный", {{{"ScreenWindowed", 1}}}, {{"ScreenWindowed", 1}}},

      {"ModelQuality", 0, "Низкая", {{{"r_rootlod", 2}}}, {{"r_rootlod", 2}}},
      {"ModelQuality", 1, "Средняя", {{{"r_rootlod", 1}}}, {{"r_rootlod", 1}}},
      {"ModelQuality", 2, "Высокая", {{{"r_rootlod", 0}}}, {{"r_rootlod", 0}}},

      {"TextureQuality", 0, "Низкая", {{{"mat_picmip", 2}}}, {{"mat_picmip", 2}}},
      {"TextureQuality", 1, "Средняя", {{{"mat_picmip", 1}}}, {{"mat_picmip", 1}}},
      {"TextureQuality", 2, "Высокая", {{{"mat_picmip", 0}}}, {{"mat_picmip", 0}}},

      {"ShaderQuality", 0, "Низк.", {{{"mat_reducefillrate", 1}}}, {{"mat_reducefillrate", 1}}},
      {"ShaderQuality", 1, "Высок.", {{{"mat_reducefillrate", 0}}}, {{"mat_reducefillrate", 0}}},

      {"WaterQuality", 0, "Простые", {{{"r_waterforceexpensive", 0}}},
       {{"r_waterforceexpensive", 0}, {"r_waterforcereflectentities", 0}}},
      {"WaterQuality", 1, "Отражать мир",
       {{{"r_waterforceexpensive", 1}, {"r_waterforcereflectentities", 0}}},
       {{"r_waterforceexpensive", 1}, {"r_waterforcereflectentities", 0}}},
      {"WaterQuality", 2, "Отражать всё",
       {{{"r_waterforceexpensive", 1}, {"r_waterforcereflectentities", 1}}},
       {{"r_waterforceexpensive", 1}, {"r_waterforcereflectentities", 1}}},

      {"ShadowQuality", 0, "Низкая", {{{"r_shadowrendertotexture", 0}}},
       {{"r_shadowrendertotexture", 0}}},
      {"ShadowQuality", 1, "Высокая", {{{"r_shadowrendertotexture", 1}}},
       {{"r_shadowrendertotexture", 1}}},

      {"ColorCorrectionT", 0, "Выключена", {{{"mat_colorcorrection", 0}}},
       {{"mat_colorcorrection", 0}}},
      {"ColorCorrectionT", 1, "Включена", {{{"mat_colorcorrection", 1}}},
       {{"mat_colorcorrection", 1}}},

      {"AntiAliasing", 0, "Нет", {{{"mat_antialias", 0}}, {{"mat_antialias", 1}}},
       {{"mat_antialias", 1}, {"mat_aaquality", 0}, {"ScreenMSAA", 0}, {"ScreenMSAAQuality", 0}}},
      {"AntiAliasing", 1, "2X MSAA", {{{"mat_antialias", 2}}},
       {{"mat_antialias", 2}, {"mat_aaquality", 0}, {"ScreenMSAA", 2}, {"ScreenMSAAQuality", 0}}},
      {"AntiAliasing", 2, "4X MSAA", {{{"mat_antialias", 4}, {"mat_aaquality", 0}}},
       {{"mat_antialias", 4}, {"mat_aaquality", 0}, {"ScreenMSAA", 4}, {"ScreenMSAAQuality", 0}}},
      {"AntiAliasing", 3, "8X CSAA", {{{"mat_antialias", 4}, {"mat_aaquality", 2}}},
       {{"mat_antialias", 4}, {"mat_aaquality", 2}, {"ScreenMSAA", 4}, {"ScreenMSAAQuality", 2}}},
      {"AntiAliasing", 4, "16X CSAA", {{{"mat_antialias", 4}, {"mat_aaquality", 4}}},
       {{"mat_antialias", 4}, {"mat_aaquality", 4}, {"ScreenMSAA", 4}, {"ScreenMSAAQuality", 4}}},
      {"AntiAliasing", 5, "8X MSAA", {{{"mat_antialias", 8}, {"mat_aaquality", 0}}},
       {{"mat_antialias", 8}, {"mat_aaquality", 0}, {"ScreenMSAA", 8}, {"ScreenMSAAQuality", 0}}},
      {"AntiAliasing", 6, "16XQ CSAA", {{{"mat_antialias", 8}, {"mat_aaquality", 2}}},
       {{"mat_antialias", 8}, {"mat_aaquality", 2}, {"ScreenMSAA", 8}, {"ScreenMSAAQuality", 2}}},

      {"Filtering", 0, "Билинейная", {{{"mat_forceaniso", 1}, {"mat_trilinear", 0}}},
       {{"mat_forceaniso", 1}, {"mat_trilinear", 0}}},
      {"Filtering", 1, "Трилинейная", {{{"mat_forceaniso", 1}, {"mat_trilinear", 1}}},
       {{"mat_forceaniso", 1}, {"mat_trilinear", 1}}},
      {"Filtering", 2, "Анизотропная 2X", {{{"mat_forceaniso", 2}}},
       {{"mat_forceaniso", 2}, {"mat_trilinear", 0}}},
      {"Filtering", 3, "Анизотропная 4X", {{{"mat_forceaniso", 4}}},
       {{"mat_forceaniso", 4}, {"mat_trilinear", 0}}},
      {"Filtering", 4, "Анизотропная 8X", {{{"mat_forceaniso", 8}}},
       {{"mat_forceaniso", 8}, {"mat_trilinear", 0}}},
      {"Filtering", 5, "Анизотропная 16X", {{{"mat_forceaniso", 16}}},
       {{"mat_forceaniso", 16}, {"mat_trilinear", 0}}},

      {"VSync", 0, "Выключена", {{{"mat_vsync", 0}}}, {{"mat_vsync", 0}}},
      {"VSync", 1, "Включена", {{{"mat_vsync", 1}}}, {{"mat_vsync", 1}}},

      {"MotionBlur", 0, "Выключено", {{{"MotionBlur", 0}}}, {{"MotionBlur", 0}}},
      {"MotionBlur", 1, "Включено", {{{"MotionBlur", 1}}}, {{"MotionBlur", 1}}},

      {"DxMode", 0, "DirectX 8.0", {{{"DXLevel_V1", 80}}}, {{"DXLevel_V1", 80}}},
      {"DxMode", 1, "DirectX 8.1", {{{"DXLevel_V1", 81}}}, {{"DXLevel_V1", 81}}},
      {"DxMode", 2, "DirectX 9.0 Plain", {{{"DXLevel_V1", 90}}}, {{"DXLevel_V1", 90}}},
      {"DxMode", 3, "DirectX 9.0c Full", {{{"DXLevel_V1", 95}}}, {{"DXLevel_V1", 95}}},

      {"HDR", 0, "Нет", {{{"mat_hdr_level", 0}}}, {{"mat_hdr_level", 0}}},
      {"HDR", 1, "Bloom", {{{"mat_hdr_level", 1}}}, {{"mat_hdr_level", 1}}},
      {"HDR", 2, "Полные", {{{"mat_hdr_level", 2}}}, {{"mat_hdr_level", 2}}},
  };
  return rows;
}

}  // namespace kestrel::graphics::testing
