// The row commands, the warning for config.cfg and the variable hints from varlist.cv.
#include <gmock/gmock.h>

#include "kestrel/configeditor/tests/editor_fixture.h"

namespace kestrel::configeditor::testing {
namespace {

using ui::errorBox;
using ui::message;
using ui::MessageButtons;
using ui::MessageKind;

// Unlike pick, choose runs the change handler, so the warning appears. Index 1 is config.cfg: it
// warns on both visits, and indexes 0 and 2 say nothing.
TEST_F(EditorTest, PickingConfigCfgWarnsEachTimeAndOtherFilesSayNothing) {
  fill({{"sv_cheats", "1"}});
  const auto warning = message(
      MessageKind::Warning, MessageButtons::Ok,
      "Внимание! Настоятельно не рекомендуется редактировать этот файл (config.cfg), т.к. это "
      "может привести к непредсказуемым последствиям!");

  selector().choose(1);
  selector().choose(0);
  selector().choose(2);
  selector().choose(1);
  EXPECT_EQ(dialogs.shown(), (std::vector{warning, warning}));
  EXPECT_EQ(selector().selectedText(), "config.cfg");
  EXPECT_EQ(editor().rows(), (Rows{{"sv_cheats", "1"}}));  // neither loaded nor cleared
}

TEST_F(EditorTest, ClearRemovesEveryRowWithoutAskingAndLeavesTheFile) {
  putConfig("autoexec.cfg", "sv_cheats 1\r\n");
  fill({{"a", "1"}, {"b", "2"}});
  // Clear asks nothing and only empties the grid; the file on disk is not touched.
  click("CE_Clear");
  EXPECT_EQ(editor().rowCount(), 0u);
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(config("autoexec.cfg"), "sv_cheats 1\r\n");
}

TEST_F(EditorTest, AddRowAppendsAnEmptyRowButNeverASecondUnderTheCursor) {
  // The first click appends an empty row. The second adds nothing, because the row under the
  // cursor is already empty.
  click("CE_AddRow");
  click("CE_AddRow");
  EXPECT_EQ(editor().rows(), (Rows{{"", ""}}));

  editor().clearRows();
  fill({{"a", "1"}, {"b", "2"}});
  editor().setCursor(1, 0);
  click("CE_AddRow");
  click("CE_AddRow");  // the cursor is still on "b": a second empty row at the end
  EXPECT_EQ(editor().rows(), (Rows{{"a", "1"}, {"b", "2"}, {"", ""}, {"", ""}}));
  EXPECT_TRUE(dialogs.shown().empty());
}

// The cursor keeps its index unless the last row went, and then it moves up one. Removing the only
// row leaves it at -1, and an empty editor is left as it is.
TEST_F(EditorTest, RemoveRowDeletesTheRowUnderTheCursorAndKeepsTheCursorOnARow) {
  struct Case {
    const char* what;
    Rows before;
    int cursor;
    Rows after;
    int cursorAfter;
  };
  const Rows abc = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
  const Case cases[] = {
      {"the last row", abc, 2, {{"a", "1"}, {"b", "2"}}, 1},
      {"a middle row", abc, 1, {{"a", "1"}, {"c", "3"}}, 1},
      {"the first row", abc, 0, {{"b", "2"}, {"c", "3"}}, 0},
      {"the only row", {{"a", "1"}}, 0, {}, -1},
      {"an empty editor", {}, -1, {}, -1},
  };
  for (const Case& c : cases) {
    editor().clearRows();
    fill(c.before);
    editor().setCursor(c.cursor, ui::ValueGrid::kValueColumn);
    click("CE_RemoveRow");
    EXPECT_EQ(editor().rows(), c.after) << c.what;
    EXPECT_EQ(editor().cursorRow(), c.cursorAfter) << c.what;
  }
  EXPECT_TRUE(dialogs.shown().empty());
}

// --- Variable hints -----------------------------------------------------------------------

// varlist.cv as shipped: Windows-1251 descriptions after the first "=".
const char* const kVarlist =
    "cl_interp_ratio=\xCA\xEE\xFD\xF4\xF4\xE8\xF6\xE8\xE5\xED\xF2 \xE8\xED\xF2\xE5\xF0\xEF\xEE\xEB\xFF\xF6\xE8\xE8\r\n"  // Коэффициент интерполяции
    "cl_interp=\xC8\xED\xF2\xE5\xF0\xEF\xEE\xEB\xFF\xF6\xE8\xFF\r\n"  // Интерполяция
    "rate=\xD1\xEA\xEE\xF0\xEE\xF1\xF2\xFC, \xEF\xF0\xE8\xEC\xE5\xF0 25000\r\n"  // Скорость, пример 25000
    "fps_max=\xCF\xF0\xE5\xE4\xE5\xEB FPS=0 \xE1\xE5\xE7 \xEF\xF0\xE5\xE4\xE5\xEB\xE0\r\n"  // Предел FPS=0 без предела
    "mat_dxlevel=\xC2\xE5\xF0\xF1\xE8\xFF DirectX?\r\n"  // Версия DirectX?
    "just a note without equals sign\r\n";

// The row is filled as the grid's only row, and the cursor is put in that row at the given column.
struct HintCase {
  const char* what;
  ui::GridRow row;
  int column;
  std::optional<std::string> shown;  // nothing: no box
};

// Lets test failures name the case by its description.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.what; }

class HintTest : public EditorTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintTest, ShowsTheDescriptionOfTheFirstLineHoldingTheCellsText) {
  platform.files.addFile("C:\\Kestrel\\varlist.cv", kVarlist);
  fill({GetParam().row});
  editor().setCursor(0, GetParam().column);
  // Called directly, without the dispatcher, since every case here reads the file without failing.
  tab.MNUShowEdHintClick();
  std::vector<ui::DialogRecord> expected;
  if (GetParam().shown)
    expected.push_back({ui::DialogRecord::Type::Plain, ui::MessageKind::Information,
                        ui::MessageButtons::Ok, *GetParam().shown});
  EXPECT_EQ(dialogs.shown(), expected);
}

constexpr int kName = ui::ValueGrid::kNameColumn;
constexpr int kValue = ui::ValueGrid::kValueColumn;

// The search takes the first line of the file that holds the cell's text anywhere, with letter
// case counting. That is why "cl_interp" finds the cl_interp_ratio line, and "2" finds the rate
// line through its 25000. What is shown is the text after the first "=", or the whole line when it
// has no "=".
INSTANTIATE_TEST_SUITE_P(Lookups, HintTest, ::testing::Values(
    HintCase{"a longer name whose line comes first wins", {"cl_interp", "0"}, kName,
             "Коэффициент интерполяции"},
    HintCase{"the exact name", {"cl_interp_ratio", "1"}, kName, "Коэффициент интерполяции"},
    HintCase{"the value column: the first line holding a 2", {"rate", "2"}, kValue,
             "Скорость, пример 25000"},
    HintCase{"letter case counts", {"FPS_MAX", "60"}, kName, std::nullopt},
    HintCase{"an \"=\" in the description stays", {"fps_max", "60"}, kName,
             "Предел FPS=0 без предела"},
    HintCase{"a line without \"=\" is shown whole", {"note", ""}, kName,
             "just a note without equals sign"},
    HintCase{"found in the description", {"FPS", ""}, kName, "Предел FPS=0 без предела"},
    HintCase{"no line holds it", {"sv_cheats", "1"}, kName, std::nullopt},
    HintCase{"the cell's Russian text is looked for in Windows-1251", {"Скорость", ""}, kName,
             "Скорость, пример 25000"},
    HintCase{"a text Windows-1251 cannot hold is in no line, not even one with \"?\"",
             {"cl_interp", "α"}, kValue, std::nullopt},
    HintCase{"an empty cell", {"sv_cheats", ""}, kValue, std::nullopt}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(EditorTest, HintsSaySilentlyNothingWithoutAFileOrACellAndReportAnUnreadableFile) {
  // With no rows and no file, nothing is shown.
  tab.MNUShowEdHintClick();  // no rows, no file
  fill({{"cl_interp", "0"}});
  tab.MNUShowEdHintClick();  // no file
  EXPECT_TRUE(dialogs.shown().empty());

  platform.files.addFile("C:\\Kestrel\\varlist.cv", kVarlist);
  platform.files.failFile("C:\\Kestrel\\varlist.cv", platform::file_operation::Read);
  editor().clearRows();
  // Without a cell the file is never read, so the set read failure cannot appear.
  tab.MNUShowEdHintClick();  // no cell: the file is not read
  EXPECT_TRUE(dialogs.shown().empty());

  fill({{"cl_interp", "0"}});
  // Run through the dispatcher, since the failed read ends the handler and the dispatcher turns
  // that into the error box.
  dispatcher.run([&] { tab.MNUShowEdHintClick(); });
  EXPECT_EQ(dialogs.shown(), std::vector{errorBox("Access is denied.")});
}

}  // namespace
}  // namespace kestrel::configeditor::testing
