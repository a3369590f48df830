#pragma once
// The cells of one sheet as the source lays them out: the styled ranges (frames) first,
// then each written cell on top, merges kept as rectangles that may not overlap.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "cell_address.h"
#include "style.h"

namespace zamru::templates {

struct Formula {
  std::string text;
};
using CellValue = std::variant<std::monostate, std::string, double, Formula>;

struct CellEntry {
  Style style;
  CellValue value;
};

struct SheetCells {
  std::map<std::pair<uint32_t, uint32_t>, CellEntry> cells;  // (row, col), 0-based
  std::vector<CellRange> merges;
};

// Reads the sheet's "ranges" and "cells" lists. `base` is the workbook default style.
SheetCells readSheetCells(const nlohmann::ordered_json& sheet, const Style& base, const NamedStyles& named,
                          const std::string& where);

}  // namespace zamru::templates
