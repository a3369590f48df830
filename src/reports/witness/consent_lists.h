#pragma once
// Boundary consent lists (境界確認同意書一覧表): every parcel in place order with each co-owner
// on a line of their own. The current layout ("他ORG.xlsx") writes the list sheet and a flat
// "DB" sheet; the old one ("旧他ORG.xlsx", item 119 / 旧書式) a sheet per location.
#include <string>
#include <string_view>

#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

// A valid sheet name for a location, unique among `taken`: characters a sheet name cannot
// hold become their full-width forms, the name is cut to 31 characters and a repeated one
// gets "(2)", "(3)" …; an empty location is "所在なし".
std::string LocationSheetName(std::string_view location, const std::vector<std::string>& taken);

// `ConsentLists`: refuses without data (warning "確認"); otherwise writes the list in the
// layout of item 119 into "ORGCOPY.xlsx" and hands it over. True when a workbook was produced.
bool ConsentLists(ExcelContext& excel, const Site& site, const SettingsItems& items);

}  // namespace zamru::reports
