/*
 * Counts parcels and sums areas per category slot over every Land row. Columns 11/12 give the
 * state before the survey and 41/42 the state after it. The district name comes from the last row
 * with a numbered category.
 */
#include "reports/cadastral/category_area_table.h"

#include "reports/cadastral/land_categories.h"
#include "reports/common/parcel_text.h"

namespace zamru::reports::cadastral {

namespace {

int slotOf(const Cell& category) {
  const int n = CategoryNumber(category.asText());
  // Folding 25 into 26 puts 道路 under 水路; a category without a number gives 0, which every caller
  // here skips.
  return n == 25 ? 26 : n;
}

}  // namespace

std::array<CategorySums, 29> SumByCategory(const Site& site, bool afterSurvey) {
  std::array<CategorySums, 29> sums{};
  for (int r = 1; r <= site.landCount; ++r) {
    if (const int n = slotOf(site.land(r, 11))) {
      ++sums[n].parcelsBefore;
      sums[n].areaBefore += site.land(r, 12).numericValue();
    }
    // A row with no category after the survey adds nothing to the after-survey sums.
    if (!afterSurvey || site.land(r, 41).isEmpty()) continue;
    if (const int n = slotOf(site.land(r, 41))) {
      ++sums[n].parcelsAfter;
      sums[n].areaAfter += site.land(r, 42).numericValue();
    }
  }
  return sums;
}

std::string DistrictName(const Site& site) {
  for (int r = site.landCount; r >= 1; --r)
    if (slotOf(site.land(r, 11)) != 0) return JoinedColumns(site.landTable, r, 1, 3);
  return {};
}

}  // namespace zamru::reports::cadastral
