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
  return i < cells_.size() ? cells_[i] : empty;
}

Cell& CellTable::at(int row, int col) {
  const size_t i = offset(row, col);
  if (i >= cells_.size()) {
    // The whole capacity at once: tables are filled row by row up to thousands of rows,
    // and growing by doubling would move every cell written so far again and again. The
    // pages of rows never written are never touched, so they take no memory.
    if (cells_.capacity() == 0) cells_.reserve(static_cast<size_t>(capacity_) * static_cast<size_t>(columns_));
    cells_.resize(static_cast<size_t>(row) * static_cast<size_t>(columns_));
  }
  return cells_[i];
}

void CellTable::copyRowsFrom(const CellTable& other, int rows) {
  if (other.columns_ != columns_) throw std::logic_error("copyRowsFrom: tables of different width");
  rows = std::min(rows, capacity_);
  const size_t size = static_cast<size_t>(rows) * static_cast<size_t>(columns_);
  const size_t have = std::min(size, other.cells_.size());
  // Copied straight into place, not made empty first and then overwritten.
  cells_.clear();
  if (cells_.capacity() < size) cells_.reserve(static_cast<size_t>(capacity_) * static_cast<size_t>(columns_));
  cells_.insert(cells_.end(), other.cells_.begin(), other.cells_.begin() + static_cast<long>(have));
  cells_.resize(size);
}

void CellTable::copyRow(const CellTable& other, int row, int to) {
  if (other.columns_ != columns_) throw std::logic_error("copyRow: tables of different width");
  for (int c = 1; c <= columns_; ++c) at(to, c) = other.at(row, c);
}

}  // namespace zamru
