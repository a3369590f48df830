/*
 * Picks each line's number-column value from items 59 and 54. With renumbering, successive next
 * calls return the start number, then one more each time, e.g. 5, 6, 7.
 */
#include "reports/prefecture/list_numbers.h"

#include <cmath>

namespace zamru::reports {

ListNumbers::ListNumbers(const SettingsItems& items)
    : reference_(items.integer(59) == 1),
      renumber_(std::trunc(items.number(54)) != 0),
      counter_(static_cast<long long>(std::trunc(items.number(54))) - 1) {}

Cell ListNumbers::next(const Site& site, int landRow) {
  if (!reference_) return site.land(landRow, 49);
  if (!renumber_) return site.land(landRow, 29);
  return Cell::fromNumber(static_cast<double>(++counter_));
}

}  // namespace zamru::reports
