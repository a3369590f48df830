#pragma once
// Free cells: cells of a template page that hold the number of the Land column they are
// to print, so that an office chooses what its form shows without a program change.
#include <utility>
#include <vector>

#include "data/site.h"
#include "reports/engine/report_context.h"

namespace zamru::reports {

class FreeCells {
 public:
  // Reads the free cells of the current sheet's template page and empties them. A value
  // that is not a whole number 1..61 (0, text, 2.5) leaves its cell unused.
  FreeCells(ExcelContext& excel, const std::vector<std::pair<int, int>>& cells);
  // Writes the parcel's chosen columns on the page whose first row minus one is `base`;
  // `offset` moves every cell down (the agriculture-ministry forms).
  void write(ExcelContext& excel, const Site& site, int landRow, int base, int offset) const;

 private:
  struct Used {
    int row, col, landColumn;
  };
  std::vector<Used> used_;
};

}  // namespace zamru::reports
