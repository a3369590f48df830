#include "data/cell_table.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zamru {

size_t CellTable::offset(int row, int col) const {
  if (row < 1 || row > capacity_ || col < 1 || col > columns_)
    throw std::out_of_range("table cell (" + std::to_string(row) + ", " + std::to_string(col) + ") outside " +
                            std::to_string(capacity_) + " x " + std::to_string(columns_));
  return static_cast<size_t>(row - 1) * static_cast<size_t>(columns_) + static_cast<size_t>(col - 1);
}

const Cell& CellTable::at(int row, int col) const {
  static const Cell empty;
  const size_t i = offset(row, col);
  return cells_ && i < cells_->size() ? (*cells_)[i] : empty;
}

std::vector<Cell>& CellTable::own() {
  if (cells_ && cells_.use_count() == 1) return *cells_;
  // The whole capacity at once: tables are filled row by row up to thousands of rows,
  // and growing by doubling would move every cell written so far again and again. The
  // pages of rows never written are never touched, so they take no memory.
  auto mine = std::make_shared<std::vector<Cell>>();
  mine->reserve(static_cast<size_t>(capacity_) * static_cast<size_t>(columns_));
  if (cells_) mine->assign(cells_->begin(), cells_->end());
  cells_ = std::move(mine);
  return *cells_;
}

Cell& CellTable::at(int row, int col) {
  offset(row, col);  // refuses a cell outside the table
  return writableRow(row)[static_cast<size_t>(col - 1)];
}

std::span<Cell> CellTable::writableRow(int row) {
  const size_t first = offset(row, 1);
  auto& cells = own();
  if (first + static_cast<size_t>(columns_) > cells.size()) cells.resize(static_cast<size_t>(row) * static_cast<size_t>(columns_));
  return {cells.data() + first, static_cast<size_t>(columns_)};
}

void CellTable::copyRowsFrom(const CellTable& other, int rows) {
  if (other.columns_ != columns_) throw std::logic_error("copyRowsFrom: tables of different width");
  rows = std::min(rows, capacity_);
  const size_t size = static_cast<size_t>(rows) * static_cast<size_t>(columns_);
  if (!other.cells_ || other.cells_->size() <= size) {
    // Every stored row of the other is copied: its rows are shared, not copied.
    cells_ = other.cells_;
    return;
  }
  cells_.reset();  // overwritten whole: nothing of the old rows to keep
  own().assign(other.cells_->begin(), other.cells_->begin() + static_cast<long>(size));
}

void CellTable::copyRow(const CellTable& other, int row, int to) {
  if (other.columns_ != columns_) throw std::logic_error("copyRow: tables of different width");
  for (int c = 1; c <= columns_; ++c) at(to, c) = other.at(row, c);
}

}  // namespace zamru
