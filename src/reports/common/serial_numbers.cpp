/*
 * Gives each parcel its serial number, either its own column 29 code or a count from item 37. next
 * counts and at computes, and the two agree when next is called once per parcel in place order.
 */
#include "reports/common/serial_numbers.h"

#include <cmath>

namespace zamru::reports {

// A fractional start such as 5.9 starts at 5. The counter begins one below the start, so the first
// next returns the start itself.
SerialNumbers::SerialNumbers(const SettingsItems& items)
    : printed_(items.integer(47) == 1),
      renumber_(items.number(37) != 0),
      start_(static_cast<long long>(std::trunc(items.number(37)))),
      counter_(start_ - 1) {}

Cell SerialNumbers::next(const Site& site, int landRow) {
  if (!renumber_) return site.land(landRow, 29);
  return Cell::fromNumber(static_cast<double>(++counter_));
}

Cell SerialNumbers::at(const Site& site, int landRow, int placePosition) const {
  if (!renumber_) return site.land(landRow, 29);
  // Example: start 10 and position 3 give 12, the same as the third call of next.
  return Cell::fromNumber(static_cast<double>(start_ + placePosition - 1));
}

}  // namespace zamru::reports
