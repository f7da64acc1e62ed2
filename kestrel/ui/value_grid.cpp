/*
 * Keeps the grid's rows and its cursor, and tells peers of changes through notify. Each edit calls
 * rowsChanged or cursorChanged. Inside a Batch these only mark the change as pending, and endBatch
 * sends a single notification when the outermost batch closes. The cursor row is -1 while there
 * are no rows.
 */
#include "kestrel/ui/value_grid.h"

namespace kestrel::ui {

void ValueGrid::clearRows() {
  // Clearing an already empty grid sends nothing.
  if (rows_.empty()) return;
  rows_.clear();
  cursorRow_ = -1;
  rowsChanged();
}

void ValueGrid::appendRow(std::string_view name, std::string_view value) {
  GridRow row{std::string(name), std::string(value)};
  if (cursorRow_ >= 0) {
    GridRow& under = rows_[static_cast<std::size_t>(cursorRow_)];
    // Only a row whose cells are both empty is reused, such as the one Insert adds; the cursor
    // stays where it is.
    if (under.name.empty() && under.value.empty()) {
      under = std::move(row);
      rowsChanged();
      return;
    }
  }
  rows_.push_back(std::move(row));
  if (cursorRow_ < 0) cursorRow_ = 0;  // a grid with rows always has its cursor on one
  rowsChanged();
}

void ValueGrid::deleteRow(std::size_t index) {
  if (index >= rows_.size()) return;
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
  const int last = static_cast<int>(rows_.size()) - 1;
  // Example: with three rows and the cursor on row 2, deleting row 0 moves it to 1, the same row.
  // Deleting row 2 leaves last at 1, so the cursor moves to 1. Deleting the only row gives -1.
  if (cursorRow_ > static_cast<int>(index) || cursorRow_ > last) --cursorRow_;
  // Only Rows is signalled here, because the moved cursor reaches peers along with the rows.
  rowsChanged();
}

void ValueGrid::setCursor(int row, int column) {
  if (rows_.empty()) return;
  if (row < 0) row = 0;
  if (row >= static_cast<int>(rows_.size())) row = static_cast<int>(rows_.size()) - 1;
  // Any column other than the value column falls back to the name column.
  if (column != kValueColumn) column = kNameColumn;
  if (row == cursorRow_ && column == cursorColumn_) return;
  cursorRow_ = row;
  cursorColumn_ = column;
  cursorChanged();
}

std::string ValueGrid::cursorText() const {
  if (cursorRow_ < 0) return {};
  const GridRow& row = rows_[static_cast<std::size_t>(cursorRow_)];
  return cursorColumn_ == kValueColumn ? row.value : row.name;
}

bool ValueGrid::editCell(std::size_t index, int column, std::string_view text) {
  if (index >= rows_.size()) return false;
  // The owner is asked before anything changes, so a refused text leaves the cell untouched and
  // sends no notification.
  if (acceptsText && !acceptsText(text)) return false;
  GridRow& row = rows_[index];
  std::string& cell = column == kValueColumn ? row.value : row.name;
  // Writing the same text again succeeds but sends no notification.
  if (cell != text) {
    cell = std::string(text);
    rowsChanged();
  }
  return true;
}

void ValueGrid::pressCtrlDelete() {
  if (cursorRow_ >= 0) deleteRow(static_cast<std::size_t>(cursorRow_));
}

void ValueGrid::rowsChanged() {
  if (batchDepth_ > 0) {
    rowsPending_ = true;
    return;
  }
  notify(Property::Rows);
}

void ValueGrid::cursorChanged() {
  if (batchDepth_ > 0) {
    cursorPending_ = true;
    return;
  }
  notify(Property::Selection);
}

void ValueGrid::endBatch() {
  // Inner batches only count down. The outermost sends at most one notification, and Rows wins
  // over Selection.
  if (--batchDepth_ > 0) return;
  // The rows carry the cursor with them: a peer that hears of the rows places it too.
  if (rowsPending_) {
    notify(Property::Rows);
  } else if (cursorPending_) {
    notify(Property::Selection);
  }
  rowsPending_ = cursorPending_ = false;
}

}  // namespace kestrel::ui
