// Loading the settings key into the tab at start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "kestrel/graphics/tests/tab_fixture.h"
#include "kestrel/graphics/tests/video_settings_tables.h"

namespace kestrel::graphics::testing {
namespace {

// The thirteen combo boxes in grid order; the two resolution edits are checked separately.
const char* const kLists[] = {"ScreenType", "ModelQuality", "TextureQuality", "ShaderQuality",
                              "WaterQuality", "ShadowQuality", "ColorCorrectionT", "AntiAliasing",
                              "Filtering", "VSync", "MotionBlur", "DxMode", "HDR"};

// The item every list shows before anything is loaded.
const std::map<std::string, int> kStartItems = {
    {"ScreenType", 0}, {"ModelQuality", 1}, {"TextureQuality", 1}, {"ShaderQuality", 1},
    {"WaterQuality", 1}, {"ShadowQuality", 1}, {"ColorCorrectionT", 1}, {"AntiAliasing", 0},
    {"Filtering", 1}, {"VSync", 0}, {"MotionBlur", 0}, {"DxMode", 3}, {"HDR", 2}};

// A settings key where every value selects an item other than the start-up one.
void storeFullKey(TabRig& rig) {
  // Eighteen values, in the order the load reads them. Water, anti-aliasing and filtering each
  // take two, e.g. mat_antialias 8 with mat_aaquality 2 selects AntiAliasing item 6.
  const std::pair<const char*, std::int32_t> values[] = {
      {"ScreenWidth", 1280}, {"ScreenHeight", 720}, {"ScreenWindowed", 1}, {"r_rootlod", 0},
      {"mat_picmip", 2}, {"mat_reducefillrate", 1}, {"r_waterforceexpensive", 1},
      {"r_waterforcereflectentities", 1}, {"r_shadowrendertotexture", 0},
      {"mat_colorcorrection", 0}, {"mat_antialias", 8}, {"mat_aaquality", 2},
      {"mat_forceaniso", 1}, {"mat_trilinear", 0}, {"mat_vsync", 1}, {"MotionBlur", 1},
      {"DXLevel_V1", 80}, {"mat_hdr_level", 1}};
  for (auto [name, value] : values) rig.store(name, value);
}

// What storeFullKey selects.
const std::map<std::string, int> kFullKeyItems = {
    {"ScreenType", 1}, {"ModelQuality", 2}, {"TextureQuality", 0}, {"ShaderQuality", 0},
    {"WaterQuality", 2}, {"ShadowQuality", 0}, {"ColorCorrectionT", 0}, {"AntiAliasing", 6},
    {"Filtering", 0}, {"VSync", 1}, {"MotionBlur", 1}, {"DxMode", 0}, {"HDR", 1}};

// For each way a row lists of selecting an item, those values alone go into a fresh rig, so no
// other value can steer the load. The item must then be selected by both index and text, with its
// label unmarked and no dialog shown.
TEST(LoadByTable, EveryStoredValueOfAnItemSelectsItWithoutMarker) {
  for (const ItemRow& item : videoItemRows()) {
    for (const StoredValues& values : item.selectedWhen) {
      TabRig rig;
      for (const auto& [name, value] : values) rig.store(name, value);
      auto& list = rig.list(item.list);
      list.setSelectedIndex(-1);  // so only the load can have chosen the item
      rig.load();
      // The trace names only the list and the first stored value, which is enough to identify the
      // failing row.
      SCOPED_TRACE(std::string(item.list) + " " + values.front().first + "=" +
                   std::to_string(values.front().second));
      EXPECT_EQ(list.selectedIndex(), item.index);
      EXPECT_EQ(list.selectedText(), item.text);
      EXPECT_FALSE(rig.marked(item.list));
      EXPECT_TRUE(rig.dialogs.shown().empty());
    }
  }
}

// For each list, every probe value that no row accepts as its first setting must mark the label
// and leave the start item. An example is DXLevel_V1 79, one below the 80 that selects DxMode item
// 0.
TEST(LoadByTable, AFirstValueOutsideTheTableMarksTheLabelAndKeepsTheStartItem) {
  // Each list's first setting and the values of it that select an item.
  std::map<std::string, std::pair<std::string, std::set<std::int32_t>>> firsts;
  for (const ItemRow& item : videoItemRows()) {
    for (const StoredValues& values : item.selectedWhen) {
      // This is overwritten by each row, so it ends up holding the last row's first setting; the
      // test relies on all of a list's rows starting with the same setting.
      firsts[item.list].first = values.front().first;
      firsts[item.list].second.insert(values.front().second);
    }
  }
  // This stops the test unless the table covers all thirteen lists, so that no list goes unprobed.
  ASSERT_EQ(firsts.size(), std::size(kLists));
  for (const auto& [list, first] : firsts) {
    const auto& [setting, known] = first;
    // The probes include zero, minus one and the largest int32 as edge values; any value a row
    // accepts is skipped.
    for (std::int32_t value : {99, -1, 0, 1, 2, 3, 5, 9, 16, 32, 79, 96, 2147483647}) {
      if (known.count(value)) continue;
      TabRig rig;
      rig.store(setting, value);
      rig.load();
      SCOPED_TRACE(list + " " + setting + "=" + std::to_string(value));
      EXPECT_TRUE(rig.marked(list));
      EXPECT_EQ(rig.list(list).selectedIndex(), kStartItems.at(list));
    }
  }
}

// Unlike a bad first value, a second value that no row of the list accepts after the same first
// value leaves the start item in place and marks nothing.
TEST(LoadByTable, ASecondValueOutsideTheTableChangesNothingAndMarksNothing) {
  for (const ItemRow& item : videoItemRows()) {
    for (const StoredValues& values : item.selectedWhen) {
      // Rows read by a single value have no second value to probe.
      if (values.size() < 2) continue;
      const auto& [firstName, firstValue] = values[0];
      const std::string& secondName = values[1].first;
      for (std::int32_t second : {99, -1, 1, 3, 8}) {
        bool known = false;
        for (const ItemRow& other : videoItemRows()) {
          // Comparing through string_view matches list names by content rather than by pointer.
          if (other.list != std::string_view(item.list)) continue;
          for (const StoredValues& way : other.selectedWhen) {
            // A probe counts as known if some row of the same list stores exactly this first value
            // followed by it.
            known |= way == StoredValues{{firstName, firstValue}, {secondName, second}};
          }
        }
        if (known) continue;
        TabRig rig;
        rig.store(firstName, firstValue);
        rig.store(secondName, second);
        rig.load();
        SCOPED_TRACE(std::string(item.list) + " " + std::to_string(firstValue) + "/" +
                     std::to_string(second));
        EXPECT_FALSE(rig.marked(item.list));
        EXPECT_EQ(rig.list(item.list).selectedIndex(), kStartItems.at(item.list));
      }
    }
  }
}

// The rules of the lists read by two values, spelled out rather than taken from the table.
struct TwoValueCase {
  // Becomes the case's name in the test output through the naming lambda at the end of the
  // instantiation.
  const char* what;
  std::vector<std::pair<const char*, std::int32_t>> values;
  const char* list;
  // The selected index expected after the load.
  int item;
  // Whether the list's label should be marked afterwards.
  bool marked;
};

// Combines the tab fixture with one TwoValueCase per instance.
class TwoValueRules : public GraphicsTabTest, public ::testing::WithParamInterface<TwoValueCase> {};

TEST_P(TwoValueRules, SelectAndMark) {
  const TwoValueCase& c = GetParam();
  for (auto [name, value] : c.values) store(name, value);
  // Starting from no selection means any expected item other than the start item can only have
  // come from the load. When the expected item is the start item, e.g. Filtering 1 for aniso0, the
  // list is put back on it as at start-up, so a load that leaves it alone passes.
  list(c.list).setSelectedIndex(-1);
  if (c.item == kStartItems.at(c.list)) list(c.list).setSelectedIndex(c.item);
  load();
  EXPECT_EQ(list(c.list).selectedIndex(), c.item);
  EXPECT_EQ(marked(c.list), c.marked);
  // None of these cases, marked or not, may show a dialog.
  EXPECT_TRUE(dialogs.shown().empty());
}

// A missing second value is not a failure: aniso1NoTri selects Filtering 1 and water1Missing
// selects WaterQuality 1, both unmarked. A missing first value (aaMissing) or one outside the
// rules (aa3, aniso0, water2, dx98) marks the label and keeps the start item.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoValueRules,
    ::testing::Values(
        TwoValueCase{"aa0", {{"mat_antialias", 0}, {"mat_aaquality", 4}}, "AntiAliasing", 0, false},
        TwoValueCase{"aa1", {{"mat_antialias", 1}}, "AntiAliasing", 0, false},
        TwoValueCase{"aa2", {{"mat_antialias", 2}, {"mat_aaquality", 7}}, "AntiAliasing", 1, false},
        TwoValueCase{"aa4q4", {{"mat_antialias", 4}, {"mat_aaquality", 4}}, "AntiAliasing", 4, false},
        TwoValueCase{"aa4q1", {{"mat_antialias", 4}, {"mat_aaquality", 1}}, "AntiAliasing", 0, false},
        TwoValueCase{"aa8q4", {{"mat_antialias", 8}, {"mat_aaquality", 4}}, "AntiAliasing", 0, false},
        TwoValueCase{"aa8q2", {{"mat_antialias", 8}, {"mat_aaquality", 2}}, "AntiAliasing", 6, false},
        TwoValueCase{"aa3", {{"mat_antialias", 3}, {"mat_aaquality", 0}}, "AntiAliasing", 0, true},
        TwoValueCase{"aaMissing", {}, "AntiAliasing", 0, true},
        TwoValueCase{"aniso0", {{"mat_forceaniso", 0}}, "Filtering", 1, true},
        TwoValueCase{"aniso1NoTri", {{"mat_forceaniso", 1}}, "Filtering", 1, false},
        TwoValueCase{"aniso1Tri0", {{"mat_forceaniso", 1}, {"mat_trilinear", 0}}, "Filtering", 0, false},
        TwoValueCase{"aniso2Tri1", {{"mat_forceaniso", 2}, {"mat_trilinear", 1}}, "Filtering", 2, false},
        TwoValueCase{"aniso16", {{"mat_forceaniso", 16}}, "Filtering", 5, false},
        TwoValueCase{"water0", {{"r_waterforceexpensive", 0}, {"r_waterforcereflectentities", 1}},
                     "WaterQuality", 0, false},
        TwoValueCase{"water1Missing", {{"r_waterforceexpensive", 1}}, "WaterQuality", 1, false},
        TwoValueCase{"water1Ref1", {{"r_waterforceexpensive", 1}, {"r_waterforcereflectentities", 1}},
                     "WaterQuality", 2, false},
        TwoValueCase{"water2", {{"r_waterforceexpensive", 2}, {"r_waterforcereflectentities", 0}},
                     "WaterQuality", 1, true},
        TwoValueCase{"dx98", {{"DXLevel_V1", 98}}, "DxMode", 3, true}),
    [](const auto& info) { return std::string(info.param.what); });

// With no settings key, the load creates the key but writes no value into it. It keeps the start
// resolution of 1024 by 768 and every start item, and marks all fifteen labels: the two edits and
// the thirteen lists.
TEST_F(GraphicsTabTest, EmptyKeyMarksAllFifteenLabelsKeepsStartStateAndCreatesTheKey) {
  // Precondition: the fixture starts without the key.
  ASSERT_FALSE(memory.keyExists(RegistryRoot::CurrentUser, kVideoSettingsKey));
  load();
  EXPECT_TRUE(memory.keyExists(RegistryRoot::CurrentUser, kVideoSettingsKey));
  EXPECT_TRUE(memory.valueNames(RegistryRoot::CurrentUser, kVideoSettingsKey).empty());
  EXPECT_EQ(field("Res_Hor").text(), "1024");
  EXPECT_EQ(field("Res_Vert").text(), "768");
  EXPECT_TRUE(marked("Res_Hor"));
  EXPECT_TRUE(marked("Res_Vert"));
  for (const char* name : kLists) {
    EXPECT_TRUE(marked(name)) << name;
    EXPECT_EQ(list(name).selectedIndex(), kStartItems.at(name)) << name;
  }
  EXPECT_TRUE(dialogs.shown().empty());
}

// failKey makes opening the key fail even though its values were stored. The load therefore finds
// nothing and marks every label rather than showing an error.
TEST_F(GraphicsTabTest, KeyThatCannotBeOpenedMarksEveryLabel) {
  storeFullKey(*this);
  memory.failKey(RegistryRoot::CurrentUser, kVideoSettingsKey);
  load();
  EXPECT_TRUE(marked("Res_Hor"));
  EXPECT_TRUE(marked("Res_Vert"));
  for (const char* name : kLists) EXPECT_TRUE(marked(name)) << name;
  EXPECT_TRUE(dialogs.shown().empty());
}

// The logged reads match storeFullKey's order one for one. Because every value exists, both values
// of each two-value list are read.
TEST_F(GraphicsTabTest, FullKeySelectsEveryItemAndReadsInTheFixedOrder) {
  storeFullKey(*this);
  load();
  EXPECT_EQ(field("Res_Hor").text(), "1280");
  EXPECT_EQ(field("Res_Vert").text(), "720");
  for (const char* name : kLists) {
    EXPECT_EQ(list(name).selectedIndex(), kFullKeyItems.at(name)) << name;
    EXPECT_FALSE(marked(name)) << name;
  }
  EXPECT_EQ(registry.integerReads,
            (std::vector<std::string>{
                "ScreenWidth", "ScreenHeight", "ScreenWindowed", "r_rootlod", "mat_picmip",
                "mat_reducefillrate", "r_waterforceexpensive", "r_waterforcereflectentities",
                "r_shadowrendertotexture", "mat_colorcorrection", "mat_antialias", "mat_aaquality",
                "mat_forceaniso", "mat_trilinear", "mat_vsync", "MotionBlur", "DXLevel_V1",
                "mat_hdr_level"}));
}

// A resolution stored in both ScreenWidth and ScreenHeight, the text both fields should show, and
// whether their labels end up marked.
struct ResolutionCase {
  std::int32_t stored;
  const char* shown;
  bool marked;
};

class ResolutionLoad : public GraphicsTabTest, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(ResolutionLoad, ShowsAnyValueButTheMissingOneWithoutRangeTest) {
  store("ScreenWidth", GetParam().stored);
  store("ScreenHeight", GetParam().stored);
  load();
  // The case that stores 99 expects the start values 1024 and 768 and marked labels; its shown
  // text is not consulted.
  const bool missing = GetParam().stored == 99;
  EXPECT_EQ(field("Res_Hor").text(), missing ? "1024" : GetParam().shown);
  EXPECT_EQ(field("Res_Vert").text(), missing ? "768" : GetParam().shown);
  EXPECT_EQ(marked("Res_Hor"), GetParam().marked);
  EXPECT_EQ(marked("Res_Vert"), GetParam().marked);
}

// Zero, negative and large sizes are shown exactly as stored and stay unmarked, since the load
// applies no range test.
INSTANTIATE_TEST_SUITE_P(Values, ResolutionLoad,
                         ::testing::Values(ResolutionCase{5000, "5000", false},
                                           ResolutionCase{0, "0", false},
                                           ResolutionCase{-5, "-5", false},
                                           ResolutionCase{98, "98", false},
                                           ResolutionCase{99, "", true},
                                           ResolutionCase{100, "100", false}));

// r_shadowrendertotexture is the ninth value read and the one ShadowQuality uses. Stored as a
// string, it stops the load with a single error box. Lists read before it keep what they loaded;
// from ShadowQuality on, lists keep the start item and, unlike lists with missing values, stay
// unmarked.
TEST_F(GraphicsTabTest, ValueOfAnotherTypeStopsTheLoadThere) {
  storeFullKey(*this);
  storeString("r_shadowrendertotexture", "0");
  load();
  EXPECT_EQ(dialogs.shown(),
            std::vector<ui::DialogRecord>{ui::errorBox("Invalid data type for 'r_shadowrendertotexture'")});
  // Before the failing value: loaded.
  EXPECT_EQ(field("Res_Hor").text(), "1280");
  for (const char* name : {"ScreenType", "ModelQuality", "TextureQuality", "ShaderQuality",
                           "WaterQuality"}) {
    EXPECT_EQ(list(name).selectedIndex(), kFullKeyItems.at(name)) << name;
  }
  // From it on: start-up state, unmarked.
  for (const char* name : {"ShadowQuality", "ColorCorrectionT", "AntiAliasing", "Filtering",
                           "VSync", "MotionBlur", "DxMode", "HDR"}) {
    EXPECT_EQ(list(name).selectedIndex(), kStartItems.at(name)) << name;
    EXPECT_FALSE(marked(name)) << name;
  }
}

// WaterQuality's first value of 0 settles its item without reading the second value, so the string
// stored there goes unnoticed. mat_antialias 4 needs mat_aaquality to be read, and that string
// raises the only error, leaving AntiAliasing unmarked on its start item 0.
TEST_F(GraphicsTabTest, SecondValueOfAnotherTypeFailsOnlyWhenItIsRead) {
  store("r_waterforceexpensive", 0);
  storeString("r_waterforcereflectentities", "1");  // not read: the first value decides
  store("mat_antialias", 4);
  storeString("mat_aaquality", "2");
  load();
  EXPECT_EQ(list("WaterQuality").selectedIndex(), 0);
  EXPECT_EQ(dialogs.shown(),
            std::vector<ui::DialogRecord>{ui::errorBox("Invalid data type for 'mat_aaquality'")});
  EXPECT_EQ(list("AntiAliasing").selectedIndex(), 0);
  EXPECT_FALSE(marked("AntiAliasing"));
  EXPECT_TRUE(marked("ShadowQuality"));  // before the failure: missing, marked
  EXPECT_FALSE(marked("Filtering"));     // after it: untouched
}

// Launch options are read from kSteamAppKey by a separate call and shown verbatim, spaces
// included.
TEST_F(GraphicsTabTest, LaunchOptionsFillTheField) {
  memory.setValue(RegistryRoot::CurrentUser, kSteamAppKey, "LaunchOptions",
                  RegistryValueType::String, "-novid -dxlevel 95");
  loadLaunchOptions();
  EXPECT_EQ(field("LaunchOptions").text(), "-novid -dxlevel 95");
  EXPECT_TRUE(dialogs.shown().empty());
}

// A DWORD where text is expected leaves the field empty and shows one error box that names the
// value.
TEST_F(GraphicsTabTest, LaunchOptionsOfAnotherTypeLeaveTheFieldEmptyWithTheError) {
  memory.setDword(RegistryRoot::CurrentUser, kSteamAppKey, "LaunchOptions", 1);
  loadLaunchOptions();
  EXPECT_EQ(field("LaunchOptions").text(), "");
  EXPECT_EQ(dialogs.shown(),
            std::vector<ui::DialogRecord>{ui::errorBox("Invalid data type for 'LaunchOptions'")});
}

}  // namespace
}  // namespace kestrel::graphics::testing
