#pragma once
// What both layouts of the land survey table share beyond the common document texts: the
// serial number of each parcel.
#include "data/site.h"
#include "settings/settings_items.h"
#include "text/cell.h"

namespace zamru::reports::survey {

// Item 47 on: each parcel's serial number, the parcel's code (column 29) when item 37 is
// 0 or empty, otherwise counted up from item 37.
class SerialNumbers {
 public:
  explicit SerialNumbers(const SettingsItems& items);
  bool printed() const { return printed_; }
  Cell next(const Site& site, int landRow);

 private:
  bool printed_;
  bool renumber_;
  long long counter_;
};

}  // namespace zamru::reports::survey
