#pragma once
// A fixed-capacity table of worksheet values with 1-based rows and columns. Storage
// grows with the rows written; a row that was never written reads as empty cells,
// like the untouched rows of the old fixed arrays.
#include <vector>

#include "text/cell.h"

namespace zamru {

class CellTable {
 public:
  CellTable(int rowCapacity, int columns) : capacity_(rowCapacity), columns_(columns) {}

  int capacity() const { return capacity_; }
  int columns() const { return columns_; }
  // Rows that hold storage (written at least once since the last clear()).
  int storedRows() const { return static_cast<int>(cells_.size() / static_cast<size_t>(columns_)); }

  // Row 1..capacity, column 1..columns; anything else throws std::out_of_range.
  const Cell& at(int row, int col) const;
  Cell& at(int row, int col);

  // Copies rows 1..rows of another table of the same width into rows 1..rows of this one.
  void copyRowsFrom(const CellTable& other, int rows);
  // Appends one row taken from row `row` of another table of the same width at row `to`.
  void copyRow(const CellTable& other, int row, int to);
  void clear() { cells_.clear(); }

 private:
  size_t offset(int row, int col) const;
  int capacity_;
  int columns_;
  std::vector<Cell> cells_;  // row-major, rows 1..storedRows()
};

}  // namespace zamru
