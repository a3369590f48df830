#pragma once
// The parcels and areas of each land category before and after the survey, the table of
// "筆面変動", and the district name the change-count sheets are headed with.
#include <array>
#include <string>

#include "data/site.h"

namespace zamru::reports::cadastral {

struct CategorySums {
  int parcelsBefore = 0, parcelsAfter = 0;
  double areaBefore = 0, areaAfter = 0;  // square metres, unrounded
};

// Slots 1 to 28 (index 0 unused). A category numbered 25 (道路) is counted under 26
// (水路). The sums after the survey are filled only when `afterSurvey`.
std::array<CategorySums, 29> SumByCategory(const Site& site, bool afterSurvey);

// Columns 1 to 3 joined of the last Land row whose registered category has a number.
std::string DistrictName(const Site& site);

}  // namespace zamru::reports::cadastral
