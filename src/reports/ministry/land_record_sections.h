#pragma once
// The sheets of the land record workbook, each written on the open working copy; each
// throws on engine failures.
#include <string>
#include <vector>

#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports::land_record {

// The land record in the layout of the template sheet `layout` ("A3", "A4", or the one-line
// list "11-2") on `sheet` (the layout's own sheet, or its copy for one owner): the parcels
// of `rows`, then, when item 2 is on, the sheet's total and, on the last of several owner
// sheets, the `grandTotal` line. Returns the sheet's totals.
struct AreaTotals {
  int parcels = 0;
  double registered = 0, surveyed = 0, acquired = 0, remaining = 0;
  void add(const AreaTotals& o);
};
// One parcel's count and areas (registered, surveyed, acquired parts, remainder).
AreaTotals ParcelTotals(const Site& site, const SettingsItems& items, int landRow);

AreaTotals WriteRecordSheet(ExcelContext& excel, const Site& site, const SettingsItems& items, const std::string& layout,
                            const std::string& sheet, const std::vector<int>& rows, const AreaTotals* grandTotal);

// 総括: the areas of `rows` totalled by 大字 and 地目.
void WriteRecordSummary(ExcelContext& excel, const Site& site, const SettingsItems& items, const std::vector<int>& rows);

// "田" or "畑" as the registered or the current category.
bool IsFarmland(const Site& site, int landRow);

}  // namespace zamru::reports::land_record
