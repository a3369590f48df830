/*
 * Collects a parcel's split parts and its remainder into SplitAreas. text::areaBreakdown formats
 * the parts from columns 15-17 and 19. The remainder is either the first stated one or the area
 * less the parts, and is kept only when it is above zero.
 */
#include "reports/common/split_areas.h"

#include "reports/common/parcel_text.h"
#include "text/area_text.h"
#include "text/cell.h"
#include "text/number_format.h"
#include "text/round_area.h"

namespace zamru::reports {

int SplitAreas::partCount() const {
  int n = 0;
  // Counts the parts whose formatted text is not empty.
  for (const std::string& a : partArea) n += a.empty() ? 0 : 1;
  return n;
}

SplitAreas SplitAreasOf(const CellTable& table, int row, const SettingsItems& items) {
  const auto col = [&](int c) { return table.at(row, c).asText(); };
  // Item 110: the stated remainders are ignored and the remainder is always computed.
  const std::string remainders = items.integer(110) == 1 ? std::string() : col(18);
  const text::AreaBreakdown ab = text::areaBreakdown(col(15), col(16), col(17), remainders, col(19));
  SplitAreas out;
  out.partArea = ab.partArea;
  out.partCategory = ab.partCategory;
  out.partTotal = ab.partTotal;
  double remaining = 0;
  if (ab.remainderBySubtraction) remaining = RemainderBySubtraction(table, row, ab.partTotal);
  else remaining = leadingNumber(ab.remainderArea[0]);
  // When nothing remains (zero or less), remainder stays "" and remainderValue stays 0. A stated
  // remainder keeps its own text. A computed one is written with two decimals, for example 100.5 -
  // 40.25 = 60.25 gives "60.25".
  if (remaining > 0) {
    out.remainderValue = remaining;
    out.remainder = ab.remainderBySubtraction ? text::formatFixed(remaining, 2) : ab.remainderArea[0];
  }
  return out;
}

std::string AreaSumText(double total) {
  // The total is rounded before the zero test, so a sum that rounds to 0 prints blank.
  const double rounded = text::roundArea(total, 2, 1);
  return rounded == 0 ? std::string() : text::formatFixed(rounded, 2);
}

}  // namespace zamru::reports
