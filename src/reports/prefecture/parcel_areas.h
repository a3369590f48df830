#pragma once
// The area columns every prefecture list prints for a parcel: its split parts and
// remainders, the parent lot's area (元番地積) and the mark "要" where the registered area
// and the parent lot's area differ by more than the accuracy class allows.
#include "data/site.h"
#include "settings/settings_items.h"
#include "text/area_check.h"
#include "text/area_text.h"

namespace zamru::reports {

struct ParcelAreas {
  // Parts from columns 15-17, remainders from column 18 (taken as empty with item 110),
  // default category column 19.
  ParcelAreas(const Site& site, int row, const SettingsItems& items, const text::AreaTolerance& tolerance);

  text::AreaBreakdown breakdown;
  // The registered area the survey is compared with: column 13, or 12 when 13 is 0.
  double registeredArea = 0;
  // The parts plus the remainders cut off to two decimals; with item 110 and a remainder
  // to compute, the registered area less the parts (negative when the parts exceed it,
  // so that the data error shows).
  double parentArea = 0;
  // "要" or empty. A remainder found by subtraction is no measurement, so nothing is
  // compared then.
  std::string checkMark;
};

}  // namespace zamru::reports
