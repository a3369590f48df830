/*
 * Reads one Land row into the area columns: splits parts and remainders, takes the registered
 * area, and derives the parent lot's area and its check mark from both.
 */
#include "reports/prefecture/parcel_areas.h"

#include "text/round_area.h"

namespace zamru::reports {

ParcelAreas::ParcelAreas(const Site& site, int row, const SettingsItems& items, const text::AreaTolerance& tolerance) {
  const bool subtract = items.integer(110) == 1;
  breakdown = text::areaBreakdown(site.land(row, 15).asText(), site.land(row, 16).asText(),
                                  site.land(row, 17).asText(), subtract ? std::string() : site.land(row, 18).asText(),
                                  site.land(row, 19).asText());
  registeredArea = site.land(row, 13).numericValue();
  // Column 13 at 0 falls back to column 12.
  if (registeredArea == 0) registeredArea = site.land(row, 12).numericValue();
  // A remainder found by subtraction is not added again, so only the parts count.
  const double total = breakdown.remainderBySubtraction ? breakdown.partTotal
                                                        : breakdown.partTotal + breakdown.remainderTotal;
  parentArea = text::roundArea(total, 2, 0);
  // This overrides the sum. For example, registered 500 with parts 320.5 rounds 500 − 320.5 =
  // 179.5.
  if (subtract && !breakdown.remainderArea[0].empty())
    parentArea = text::roundArea(registeredArea - breakdown.partTotal, 2, 0);
  if (!breakdown.remainderBySubtraction) checkMark = text::areaCheckMark(registeredArea, parentArea, tolerance);
}

}  // namespace zamru::reports
