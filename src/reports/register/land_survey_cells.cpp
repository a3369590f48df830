/*
 * Hands out each parcel's serial number in call order.
 */
#include "reports/register/land_survey_cells.h"

#include <cmath>

namespace zamru::reports::survey {

SerialNumbers::SerialNumbers(const SettingsItems& items)
    : printed_(items.integer(47) == 1),
      renumber_(items.number(37) != 0),
      counter_(static_cast<long long>(std::trunc(items.number(37))) - 1) {}

Cell SerialNumbers::next(const Site& site, int landRow) {
  if (!renumber_) return site.land(landRow, 29);
  return Cell::fromNumber(static_cast<double>(++counter_));
}

}  // namespace zamru::reports::survey
