/*
 * Reads which Land column each template cell asks for, empties those cells, and later writes a
 * parcel's values into them.
 */
#include "reports/common/free_cells.h"

#include <cmath>

#include "reports/common/cell_values.h"

namespace zamru::reports {

FreeCells::FreeCells(ExcelContext& excel, const std::vector<std::pair<int, int>>& cells) {
  for (const auto& [row, col] : cells) {
    const double v = excel.sheet().cell(row, col).numericValue();
    // The cell is emptied even when its value is rejected.
    excel.setCell(row, col, "");
    if (v == std::floor(v) && v >= 1 && v <= Site::kLandColumns) used_.push_back({row, col, static_cast<int>(v)});
  }
}

void FreeCells::write(ExcelContext& excel, const Site& site, int landRow, int base, int offset) const {
  // The target row is base + the template row + offset.
  for (const Used& u : used_) WriteValue(excel, base + u.row + offset, u.col, site.land(landRow, u.landColumn));
}

}  // namespace zamru::reports
