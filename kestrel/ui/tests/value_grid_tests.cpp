// The name/value grid as the config editor uses it: the append rule, names and values held as
// pairs ("=" included), the cursor through deletions, in-place edits as typed or refused by the
// owner, and what a peer hears.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "kestrel/ui/dispatch.h"
#include "kestrel/ui/form.h"
#include "kestrel/ui/headless/scripted_dialogs.h"
#include "kestrel/ui/value_grid.h"

namespace kestrel::ui {
namespace {

using Rows = std::vector<GridRow>;

// Records each property the grid reports, so a test can check what was announced and how often.
struct RecordingPeer : ControlPeer {
  std::vector<Property> changes;
  void changed(Property p) override { changes.push_back(p); }
};

// The grid lives on a form whose handlers run through a GuardedDispatcher into ScriptedDialogs;
// fill() goes through appendRow, so it obeys the append rule.
class ValueGridTest : public ::testing::Test {
 protected:
  ValueGridTest() { form.setDispatcher(&dispatcher); }
  void fill(const Rows& rows) {
    for (const auto& r : rows) grid.appendRow(r.name, r.value);
  }

  ScriptedDialogs dialogs;
  GuardedDispatcher dispatcher{dialogs};
  Form form{"MWindow"};
  ValueGrid& grid = form.add<ValueGrid>("CE_CFGEditor");
};

// appendRow fills the row under the cursor only when both its name and value are empty, and
// otherwise adds at the end; an empty pair appended onto such a row leaves one row.
TEST_F(ValueGridTest, AppendFillsAnEntirelyEmptyRowUnderTheCursorElseAddsAtTheEnd) {
  struct Case {
    const char* what;
    Rows before;
    int cursor;
    GridRow appended;
    Rows after;
  };
  const Case cases[] = {
      {"empty grid", {}, -1, {"a", "1"}, {{"a", "1"}}},
      {"empty row under the cursor is filled", {{"a", "1"}, {"", ""}, {"c", "3"}}, 1, {"b", "2"},
       {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
      {"cursor elsewhere: the empty row stays", {{"", ""}, {"a", "1"}}, 1, {"b", "2"},
       {{"", ""}, {"a", "1"}, {"b", "2"}}},
      {"a row with a value only is not empty", {{"", "1"}}, 0, {"b", "2"},
       {{"", "1"}, {"b", "2"}}},
      {"a row with a name only is not empty", {{"a", ""}}, 0, {"", ""}, {{"a", ""}, {"", ""}}},
      {"an empty row appended onto an empty row adds nothing", {{"", ""}}, 0, {"", ""},
       {{"", ""}}},
  };
  for (const Case& c : cases) {
    Form f("F");
    auto& g = f.add<ValueGrid>("G");
    // Seeded past the rule: rows that are not empty, then edited into what the case needs.
    for (std::size_t i = 0; i < c.before.size(); ++i) g.appendRow("seed", "");
    for (std::size_t i = 0; i < c.before.size(); ++i) {
      g.editCell(i, ValueGrid::kNameColumn, c.before[i].name);
      g.editCell(i, ValueGrid::kValueColumn, c.before[i].value);
    }
    ASSERT_EQ(g.rows(), c.before) << c.what;
    // The rule inspects the row under the cursor, which is -1 for the empty grid.
    g.setCursor(c.cursor, 0);
    g.appendRow(c.appended.name, c.appended.value);
    EXPECT_EQ(g.rows(), c.after) << c.what;
  }
}

// Names and values are kept exactly as passed, with no split at '=', and cursorText on the name
// column returns the whole name.
TEST_F(ValueGridTest, NameAndValueAreHeldAsAPairEqualsSignsAndAll) {
  fill({{"x=y", "1"}, {"a=b=c", ""}, {"=", "v"}, {"k", "a=b"}, {"vsync=off", ""}});
  EXPECT_EQ(grid.rows(),
            (Rows{{"x=y", "1"}, {"a=b=c", ""}, {"=", "v"}, {"k", "a=b"}, {"vsync=off", ""}}));
  grid.setCursor(4, ValueGrid::kNameColumn);
  EXPECT_EQ(grid.cursorText(), "vsync=off");
}

// The first append brings the cursor to row 0, and setCursor past the end clamps to the last row.
// Deleting a row above lowers the index (2 to 1) so it stays on its row, and emptying the grid
// puts it back at -1.
TEST_F(ValueGridTest, TheCursorStandsOnARowWheneverThereAreRows) {
  EXPECT_EQ(grid.cursorRow(), -1);
  EXPECT_EQ(grid.cursorText(), "");
  fill({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  EXPECT_EQ(grid.cursorRow(), 0);  // the first row brought the cursor; appends leave it

  grid.setCursor(1, ValueGrid::kValueColumn);
  EXPECT_EQ(grid.cursorText(), "2");
  grid.setCursor(1, ValueGrid::kNameColumn);
  EXPECT_EQ(grid.cursorText(), "b");
  grid.setCursor(9, ValueGrid::kValueColumn);  // past the end: the last row
  EXPECT_EQ(grid.cursorRow(), 2);

  grid.deleteRow(0);  // a row above goes: the cursor keeps its row
  EXPECT_EQ(grid.cursorRow(), 1);
  EXPECT_EQ(grid.cursorText(), "3");
  grid.deleteRow(1);  // its own row, the last: onto the new last row
  EXPECT_EQ(grid.cursorRow(), 0);
  EXPECT_EQ(grid.cursorText(), "2");
  grid.deleteRow(5);  // no such row
  EXPECT_EQ(grid.rowCount(), 1u);
  grid.pressCtrlDelete();
  EXPECT_EQ(grid.rowCount(), 0u);
  EXPECT_EQ(grid.cursorRow(), -1);
  grid.pressCtrlDelete();  // nothing to delete
  EXPECT_EQ(grid.cursorRow(), -1);

  fill({{"a", "1"}, {"b", "2"}});
  grid.setCursor(1, 0);
  grid.clearRows();
  EXPECT_EQ(grid.rowCount(), 0u);
  EXPECT_EQ(grid.cursorRow(), -1);
}

// Deleting row 1 of three keeps index 1, which now holds the former third row.
TEST_F(ValueGridTest, DeletingTheCursorRowInTheMiddleLeavesTheCursorOnTheNextRow) {
  fill({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  grid.setCursor(1, 0);
  grid.pressCtrlDelete();
  EXPECT_EQ(grid.rows(), (Rows{{"a", "1"}, {"c", "3"}}));
  EXPECT_EQ(grid.cursorText(), "c");
}

// The second press finds the empty row under the cursor and adds nothing; once a name is typed,
// the row is no longer empty and the next press adds at the end.
TEST_F(ValueGridTest, InsertKeyAppendsByTheRule) {
  grid.pressInsert();
  grid.pressInsert();
  EXPECT_EQ(grid.rows(), (Rows{{"", ""}}));
  grid.editCell(0, ValueGrid::kNameColumn, "sv_cheats");
  grid.pressInsert();
  EXPECT_EQ(grid.rows(), (Rows{{"sv_cheats", ""}, {"", ""}}));
}

// With no acceptsText set, editCell stores text exactly as given and shows no dialog; it returns
// false for a row that doesn't exist.
TEST_F(ValueGridTest, EditsAreStoredAsTypedAndANameMayHoldEquals) {
  fill({{"name", "Значение"}});

  EXPECT_TRUE(grid.editCell(0, ValueGrid::kNameColumn, "имя"));
  EXPECT_TRUE(grid.editCell(0, ValueGrid::kValueColumn, "a=b"));
  EXPECT_EQ(grid.row(0), (GridRow{"имя", "a=b"}));

  EXPECT_TRUE(grid.editCell(0, ValueGrid::kNameColumn, "x=1"));
  EXPECT_TRUE(grid.editCell(0, ValueGrid::kValueColumn, "say \"日本 😀\""));
  EXPECT_EQ(grid.row(0), (GridRow{"x=1", "say \"日本 😀\""}));
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_FALSE(grid.editCell(3, ValueGrid::kValueColumn, "x"));  // no such row
}

// acceptsText is asked with each user edit before it is stored. A false leaves the cell and the
// peer untouched, and appendRow never asks it.
TEST_F(ValueGridTest, ATextTheOwnerRefusesLeavesTheCellAsItWas) {
  RecordingPeer peer;
  fill({{"bind", "p \"say Привет\""}});
  grid.attachPeer(&peer);
  std::vector<std::string> asked;
  grid.acceptsText = [&](std::string_view text) {
    asked.emplace_back(text);
    return text.find("α") == std::string_view::npos;
  };
  EXPECT_FALSE(grid.editCell(0, ValueGrid::kValueColumn, "p \"say α\""));
  EXPECT_EQ(grid.row(0), (GridRow{"bind", "p \"say Привет\""}));
  EXPECT_TRUE(peer.changes.empty());
  EXPECT_TRUE(grid.editCell(0, ValueGrid::kValueColumn, "p \"say Пока\""));
  EXPECT_EQ(grid.row(0), (GridRow{"bind", "p \"say Пока\""}));
  EXPECT_EQ(asked, (std::vector<std::string>{"p \"say α\"", "p \"say Пока\""}));
  // Rows the program itself appends are not the user's edits.
  grid.appendRow("alias", "α");
  EXPECT_EQ(grid.row(1), (GridRow{"alias", "α"}));
  EXPECT_EQ(asked.size(), 2u);
  // The local peer dies with this test body, so the grid must stop pointing at it.
  grid.attachPeer(nullptr);
}

// A repeated move to the same cell sends nothing. Batches nest and hold every notice until the
// outermost ends; then one Rows covers both the appends and the cursor move, and a batch with only
// a move sends Selection.
TEST_F(ValueGridTest, APeerHearsOfEveryChangeAndOfABatchOnceAtItsEnd) {
  RecordingPeer peer;
  grid.attachPeer(&peer);
  grid.appendRow("a", "1");
  grid.setCursor(0, 1);
  grid.setCursor(0, 1);  // no move, nothing heard
  EXPECT_EQ(peer.changes, (std::vector{Property::Rows, Property::Selection}));

  peer.changes.clear();
  {
    ValueGrid::Batch outer(grid);
    {
      ValueGrid::Batch inner(grid);
      for (int i = 0; i < 1000; ++i) grid.appendRow("bind", "x");
    }
    grid.setCursor(500, 0);
    EXPECT_TRUE(peer.changes.empty());
  }
  EXPECT_EQ(peer.changes, (std::vector{Property::Rows}));
  // 1001 rows: the one from before plus the 1000 appended in the batch.
  EXPECT_EQ(grid.rowCount(), 1001u);

  peer.changes.clear();
  {
    ValueGrid::Batch batch(grid);
    grid.setCursor(3, 0);
  }
  EXPECT_EQ(peer.changes, (std::vector{Property::Selection}));
  grid.attachPeer(nullptr);
}

}  // namespace
}  // namespace kestrel::ui
