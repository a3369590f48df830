#pragma once
// The number column of the prefecture lists: the parcel's code (column 29) with item 59
// on, or counted up from the start number of item 54 when that is not 0; column 49 with
// item 59 off.
#include "data/site.h"
#include "settings/settings_items.h"
#include "text/cell.h"

namespace zamru::reports {

class ListNumbers {
 public:
  explicit ListNumbers(const SettingsItems& items);
  bool referenceNumbers() const { return reference_; }
  Cell next(const Site& site, int landRow);

 private:
  bool reference_;
  bool renumber_;
  long long counter_;
};

}  // namespace zamru::reports
