// The tab's controls: kinds, places, tab order and tooltips.
#include <gtest/gtest.h>

#include "kestrel/graphics/tests/tab_fixture.h"

namespace kestrel::graphics::testing {
namespace {

using ui::ControlKind;
using ui::Rect;

// One expected grid control: its name, kind, bounds and, for combo boxes, the number of items it
// lists; edits carry 0, which is never checked.
struct Placed {
  const char* name;
  ControlKind kind;
  Rect bounds;
  int items;  // lists only
};

// The grid's columns start at x 8, 159 and 310 and its rows at y 32, 88, 144, 200 and 250. Each
// control's label is found by putting L before the control's name, e.g. LRes_Vert for Res_Vert.
TEST_F(GraphicsTabTest, GridOfThreeColumnsAndFiveRows) {
  const Placed grid[] = {
      {"Res_Hor", ControlKind::Edit, {8, 32, 118, 21}, 0},
      {"Res_Vert", ControlKind::Edit, {159, 32, 118, 21}, 0},
      {"ScreenType", ControlKind::ComboBox, {310, 32, 145, 21}, 2},
      {"ModelQuality", ControlKind::ComboBox, {8, 88, 145, 21}, 3},
      {"TextureQuality", ControlKind::ComboBox, {159, 88, 145, 21}, 3},
      {"ShaderQuality", ControlKind::ComboBox, {310, 88, 145, 21}, 2},
      {"WaterQuality", ControlKind::ComboBox, {8, 144, 145, 21}, 3},
      {"ShadowQuality", ControlKind::ComboBox, {159, 144, 145, 21}, 2},
      {"ColorCorrectionT", ControlKind::ComboBox, {310, 144, 145, 21}, 2},
      {"AntiAliasing", ControlKind::ComboBox, {8, 200, 145, 21}, 7},
      {"Filtering", ControlKind::ComboBox, {159, 200, 145, 21}, 6},
      {"VSync", ControlKind::ComboBox, {310, 200, 145, 21}, 2},
      {"MotionBlur", ControlKind::ComboBox, {8, 250, 145, 21}, 2},
      {"DxMode", ControlKind::ComboBox, {159, 250, 145, 21}, 4},
      {"HDR", ControlKind::ComboBox, {310, 250, 145, 21}, 3},
  };
  for (const Placed& p : grid) {
    ui::Control& c = control<ui::Control>(p.name);
    EXPECT_EQ(c.kind(), p.kind) << p.name;
    EXPECT_EQ(c.bounds(), p.bounds) << p.name;
    EXPECT_TRUE(c.showHint()) << p.name;
    if (p.kind == ControlKind::ComboBox) {
      // Only combo boxes have their item count checked; the cast turns the table's int into
      // size()'s unsigned type so the two can be compared.
      EXPECT_EQ(list(p.name).items().size(), static_cast<size_t>(p.items)) << p.name;
    }
    // Its label stands above it, in the same column (the width's label alone further left).
    ui::Control& label = control<ui::Label>(std::string("L") + p.name);
    // Every label sits 19 pixels above its control: Res_Vert at top 32 has its label at 13, and
    // AntiAliasing at 200 has its label at 181.
    EXPECT_EQ(label.bounds().left, std::string(p.name) == "Res_Hor" ? 3 : p.bounds.left) << p.name;
    EXPECT_EQ(label.bounds().top, p.bounds.top - 19) << p.name;
    EXPECT_FALSE(label.text().empty()) << p.name;
  }
}

// Each help button stands 6 pixels right of its field. Res_Hor spans 8 + 118 = 126 and its button
// starts at 132, and LaunchOptions spans 139 + 289 = 428 and its button starts at 434. Only the
// launch options' button shows no hint.
TEST_F(GraphicsTabTest, HelpButtonsStandBesideTheFieldsOutsideTheTabOrder) {
  EXPECT_EQ(button("Res_HorBtn").bounds(), (Rect{132, 32, 21, 21}));
  EXPECT_EQ(button("Res_VertBtn").bounds(), (Rect{283, 32, 21, 21}));
  EXPECT_EQ(button("LaunchOptionsBtn").bounds(), (Rect{434, 283, 21, 21}));
  for (const char* name : {"Res_HorBtn", "Res_VertBtn", "LaunchOptionsBtn"}) {
    EXPECT_EQ(button(name).text(), "?") << name;
    EXPECT_FALSE(button(name).tabStop()) << name;
  }
  EXPECT_TRUE(button("Res_HorBtn").showHint());
  EXPECT_TRUE(button("Res_VertBtn").showHint());
  EXPECT_FALSE(button("LaunchOptionsBtn").showHint());
}

// The order of the sheet's children is taken as the tab order. Labels and controls without a tab
// stop are left out, so none of the three help buttons may appear among the 19 names.
TEST_F(GraphicsTabTest, TabOrderRunsThroughTheGridRowByRowThenBelowIt) {
  std::vector<std::string> order;
  for (auto& child : sheet.children()) {
    if (child->kind() != ControlKind::Label && child->tabStop()) order.push_back(child->name());
  }
  EXPECT_EQ(order, (std::vector<std::string>{
                       "Res_Hor", "Res_Vert", "ScreenType", "ModelQuality", "TextureQuality",
                       "ShaderQuality", "WaterQuality", "ShadowQuality", "ColorCorrectionT",
                       "AntiAliasing", "Filtering", "VSync", "MotionBlur", "DxMode", "HDR",
                       "LaunchOptions", "Maximum_Graphics", "Maximum_Performance", "SaveApply"}));
}

// The launch options' label sits 3 pixels below its field's top (286 against 283). The two preset
// buttons share the row at 312, and the save button stands alone below them at 345.
TEST_F(GraphicsTabTest, RowBelowTheGrid) {
  EXPECT_EQ(control<ui::Label>("LLaunchOptions").bounds().left, 8);
  EXPECT_EQ(control<ui::Label>("LLaunchOptions").bounds().top, 286);
  EXPECT_EQ(field("LaunchOptions").bounds(), (Rect{139, 283, 289, 21}));
  EXPECT_EQ(field("LaunchOptions").text(), "");
  EXPECT_TRUE(field("LaunchOptions").showHint());
  EXPECT_EQ(button("Maximum_Graphics").bounds(), (Rect{20, 312, 208, 25}));
  EXPECT_EQ(button("Maximum_Performance").bounds(), (Rect{242, 312, 201, 25}));
  EXPECT_EQ(button("SaveApply").bounds(), (Rect{174, 345, 118, 25}));
  for (const char* name : {"Maximum_Graphics", "Maximum_Performance", "SaveApply"}) {
    EXPECT_TRUE(button(name).showHint()) << name;
  }
}

}  // namespace
}  // namespace kestrel::graphics::testing
