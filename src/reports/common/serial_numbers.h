#pragma once
// The serial number (整理番号) a register survey page carries: the land survey table and
// the building register table number the parcels the same way.
#include "data/site.h"
#include "settings/settings_items.h"
#include "text/cell.h"

namespace zamru::reports {

// Item 47 on: each parcel's serial number, the parcel's code (column 29) when item 37 is
// 0 or empty, otherwise counted up from item 37.
class SerialNumbers {
 public:
  explicit SerialNumbers(const SettingsItems& items);
  bool printed() const { return printed_; }
  bool renumbered() const { return renumber_; }
  // The next parcel's number; call once per parcel, in place order.
  Cell next(const Site& site, int landRow);
  // The number of the parcel at `placePosition` (1-based) of the place order, without
  // counting: what the land survey table gave, or gives, that parcel.
  Cell at(const Site& site, int landRow, int placePosition) const;

 private:
  bool printed_;
  bool renumber_;
  long long start_;
  long long counter_;
};

}  // namespace zamru::reports
