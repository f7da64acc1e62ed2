// The tab's tables bound to its controls when the tab is built: a name that names no control,
// or a control of another kind, stops the build with that name.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "kestrel/graphics/tab_controls.h"
#include "kestrel/ui/form.h"

namespace kestrel::graphics {
namespace {

// Mutable copies of the program's three tables, so each case can break its own copy while the
// shared static tables stay untouched.
struct Tables {
  std::vector<ResolutionMapping> resolutions = resolutionMappings();
  std::vector<ListMapping> lists = listMappings();
  std::vector<PresetRow> presets = presetTable();
};

// Called outside the try below, so a logic_error from here fails the test instead of passing as
// the expected error.
ListMapping& mappingOf(Tables& t, std::string_view control) {
  for (ListMapping& m : t.lists)
    if (m.control == control) return m;
  throw std::logic_error("no mapping");
}

// For each case a fresh form and controls are built from the intact list table, then binding runs
// against the broken copy and must throw a logic_error whose message contains the named text.
TEST(TabControls, ABrokenTableStopsTheBuildNamingWhatIsWrong) {
  struct Case {
    const char* what;
    std::function<void(Tables&)> breakIt;
    const char* named;  // the error names this
  };
  // Filtering has six items, 0 to 5, so 6 is an item it lacks; presets[8] is Filtering's row, as
  // the misspelt preset case shows. Filtering's first two rows carry second values, so emptying
  // its second setting leaves them unreadable. MotionBlur's control is built with two items, which
  // one row no longer matches.
  const Case cases[] = {
      {"misspelt list", [](Tables& t) { mappingOf(t, "ScreenType").control = "ScreenTyp"; },
       "ScreenTyp"},
      {"misspelt field", [](Tables& t) { t.resolutions[1].control = "Res_Vrt"; }, "Res_Vrt"},
      {"misspelt preset", [](Tables& t) { t.presets[8].control = "Filtring"; }, "Filtring"},
      {"a field taken for a list", [](Tables& t) { mappingOf(t, "HDR").control = "Res_Hor"; },
       "Res_Hor"},
      {"a preset item the list lacks", [](Tables& t) { t.presets[8].maxGraphics = 6; },
       "Filtering"},
      {"an item selected by a second value never read",
       [](Tables& t) { mappingOf(t, "Filtering").second = ""; }, "Filtering"},
      {"an item saved as nothing",
       [](Tables& t) { mappingOf(t, "VSync").rows[1].savedAs.clear(); }, "VSync"},
      {"items the list does not show",
       [](Tables& t) { mappingOf(t, "MotionBlur").rows.pop_back(); }, "MotionBlur"},
  };
  for (const Case& c : cases) {
    ui::Form form{"MWindow"};
    auto& sheet = form.add<ui::TabSheet>("GraphicTweaker");
    const ui::ControlSet controls =
        BuildTabControls(sheet, gridCells(), extraControls(), listMappings());
    Tables tables;
    c.breakIt(tables);
    try {
      BindTabControls(controls, tables.resolutions, tables.lists, tables.presets);
      // Reached only when binding accepted the broken table.
      ADD_FAILURE() << c.what << ": bound without complaint";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos)
          << c.what << ": " << e.what();
    }
  }
}

// The intact tables bind without throwing. Bound lists keep table order, so AntiAliasing is the
// eighth list, index 7, and its label is its name with L in front.
TEST(TabControls, TheTabsOwnTablesBindEveryControlItUses) {
  ui::Form form{"MWindow"};
  auto& sheet = form.add<ui::TabSheet>("GraphicTweaker");
  const TabControls bound = BindTabControls(
      BuildTabControls(sheet, gridCells(), extraControls(), listMappings()), resolutionMappings(),
      listMappings(), presetTable());
  EXPECT_EQ(bound.resolutions.size(), 2u);
  EXPECT_EQ(bound.lists.size(), 13u);
  EXPECT_EQ(bound.presets.size(), 13u);
  EXPECT_EQ(bound.lists[7].combo->name(), "AntiAliasing");
  EXPECT_EQ(bound.lists[7].label->name(), "LAntiAliasing");
  EXPECT_EQ(bound.launchOptions->name(), "LaunchOptions");
  EXPECT_EQ(bound.launchOptionsBtn->name(), "LaunchOptionsBtn");
}

}  // namespace
}  // namespace kestrel::graphics
