#pragma once
// A1-style addresses as form designers write them: "B3", "B3:F9", whole columns "B:D"
// and whole rows "3:30". Rows and columns are 0-based inside, as libxlsxwriter counts.
#include <cstdint>
#include <string>
#include <string_view>

namespace zamru::templates {

struct CellRange {
  uint32_t firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
  bool single() const { return firstRow == lastRow && firstCol == lastCol; }
};

// A cell or a rectangle of cells; throws std::invalid_argument with the text when malformed.
CellRange parseRange(std::string_view text);
// "B" or "B:D" -> columns (rows are left 0).
CellRange parseColumns(std::string_view text);
// "3" or "3:30" -> rows, 0-based (columns are left 0).
CellRange parseRows(std::string_view text);

std::string columnName(uint32_t col);
std::string cellName(uint32_t row, uint32_t col);

}  // namespace zamru::templates
