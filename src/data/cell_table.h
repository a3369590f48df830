#pragma once
// A fixed-capacity table of worksheet values with 1-based rows and columns. Storage
// grows with the rows written; a row that was never written reads as empty cells,
// like the untouched rows of the old fixed arrays.
#include <memory>
#include <span>
#include <vector>

#include "text/cell.h"

namespace zamru {

class CellTable {
 public:
  CellTable(int rowCapacity, int columns) : capacity_(rowCapacity), columns_(columns) {}

  int capacity() const { return capacity_; }
  int columns() const { return columns_; }
  // Row 1..capacity, column 1..columns; anything else throws std::out_of_range.
  const Cell& at(int row, int col) const;
  Cell& at(int row, int col);
  // The cells of row `row` to write, columns 1..columns at 0..columns-1: a row filled
  // whole is made writable once instead of once per cell.
  std::span<Cell> writableRow(int row);

  // Copies rows 1..rows of another table of the same width into rows 1..rows of this one.
  void copyRowsFrom(const CellTable& other, int rows);
  // Appends one row taken from row `row` of another table of the same width at row `to`.
  void copyRow(const CellTable& other, int row, int to);
  void clear() { cells_.reset(); }

 private:
  size_t offset(int row, int col) const;
  // Makes the rows this table's own before a write, taking the whole capacity at once.
  std::vector<Cell>& own();
  int capacity_;
  int columns_;
  // Row-major, rows 1..size / columns; null before the first write. A table copied whole
  // from another shares its rows (every parcel is shown while no filter is applied) until
  // either of them is written to.
  std::shared_ptr<std::vector<Cell>> cells_;
};

}  // namespace zamru
