#pragma once
// A parcel's split parts and what remains of it, as every acquisition document prints
// them: the parts of columns 15-17, the remainder stated in column 18 or, when the parts
// come without one (or item 110 asks for it), computed by subtraction as the land survey
// table does.
#include <array>
#include <string>

#include "data/cell_table.h"
#include "settings/settings_items.h"

namespace zamru::reports {

struct SplitAreas {
  std::array<std::string, 3> partArea;      // formatted, empty when there is no such part
  std::array<std::string, 3> partCategory;  // the category after "*", else column 19
  double partTotal = 0;
  std::string remainder;  // "0.00" text, empty when nothing remains
  double remainderValue = 0;
  int partCount() const;
};

SplitAreas SplitAreasOf(const CellTable& table, int row, const SettingsItems& items);

// The sum of area values rounded to two decimals and written "0.00"; empty for 0, so that
// a column without any area stays blank.
std::string AreaSumText(double total);

}  // namespace zamru::reports
