#pragma once
// A name/value grid: two titled columns and rows of text (UTF-8) that the user edits in place.
// A backend shows the text as it stands and hands back what the user typed; a cell the user did
// not edit keeps exactly the text it was given. Turning a file's bytes into this text and back
// is the owner's business.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/ui/control.h"

namespace kestrel::ui {

struct GridColumn {
  std::string title;
  int width = 0;
  bool operator==(const GridColumn&) const = default;
};

struct GridRow {
  std::string name;
  std::string value;
  bool operator==(const GridRow&) const = default;
};

class ValueGrid : public Control {
 public:
  static constexpr int kNameColumn = 0;
  static constexpr int kValueColumn = 1;

  explicit ValueGrid(std::string name) : Control(ControlKind::ValueGrid, std::move(name)) {}

  const std::array<GridColumn, 2>& columns() const { return columns_; }
  // The widths are meant for the grid's width at this moment (set its bounds first): when the
  // grid grows or shrinks from there, the value column grows or shrinks with it.
  void setColumns(GridColumn name, GridColumn value) {
    columnsDesignWidth_ = bounds().width;
    set(columns_, {std::move(name), std::move(value)}, Property::Items);
  }
  // The grid's width the columns were given for; 0 when they were set before the bounds.
  int columnsDesignWidth() const { return columnsDesignWidth_; }

  std::size_t rowCount() const { return rows_.size(); }
  const std::vector<GridRow>& rows() const { return rows_; }
  const GridRow& row(std::size_t index) const { return rows_[index]; }

  void clearRows();
  // Appends the row (name, value); each cell keeps its text, "=" included. When the row under
  // the cursor exists and both its cells are empty, that row is filled instead.
  void appendRow(std::string_view name, std::string_view value);
  // Deletes a row; the cursor stays on the same row or on the new last one.
  void deleteRow(std::size_t index);

  // The cell under the cursor. Without rows there is no cursor row (-1); with rows it always
  // stands on one.
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  void setCursor(int row, int column);
  // The text of the cell under the cursor; empty without rows.
  std::string cursorText() const;

  // Many changes at once: peers hear of them when the outermost batch ends.
  class Batch {
   public:
    explicit Batch(ValueGrid& grid) : grid_(grid) { ++grid_.batchDepth_; }
    ~Batch() { grid_.endBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    ValueGrid& grid_;
  };

  // --- The user's acts. The grid has no handlers of its own.

  // The user ended an in-place edit with `text`; false when the row does not exist or the
  // owner refused the text (the cell then keeps its own).
  bool editCell(std::size_t row, int column, std::string_view text);
  // The owner's say on a text the user ended an edit with: false refuses it, and the owner has
  // told the user why. Unset, every text is taken.
  std::function<bool(std::string_view text)> acceptsText;
  // Insert: an empty row by the append rule.
  void pressInsert() { appendRow({}, {}); }
  // Ctrl+Delete: the row under the cursor goes.
  void pressCtrlDelete();

 private:
  void rowsChanged();
  void cursorChanged();
  void endBatch();

  std::array<GridColumn, 2> columns_;
  int columnsDesignWidth_ = 0;
  std::vector<GridRow> rows_;
  int cursorRow_ = -1;
  int cursorColumn_ = kNameColumn;
  int batchDepth_ = 0;
  bool rowsPending_ = false;
  bool cursorPending_ = false;
};

}  // namespace kestrel::ui
