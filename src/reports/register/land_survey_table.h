#pragma once
// The land survey table (土地調査表) of the common-edition batch: one page or more per parcel
// in place order, written into the batch's open working copy. Layout A ("土地登記簿調査表")
// has a parcel page and co-owner continuation pages; layout B ("土地登記簿A4" or
// "土地登記簿農") repeats the parcel page with three co-owners a page.
#include <string>

#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

inline constexpr const char* kLandSurveySheetA = "土地登記簿調査表";
inline constexpr const char* kLandSurveySheetA4 = "土地登記簿A4";
inline constexpr const char* kLandSurveySheetFarm = "土地登記簿農";

// Item 49 ("調査表の種類"): list index 1 ("2:埼玉県") is layout B, the others layout A.
bool UsesLayoutB(const SettingsItems& items);
// The sheet the table is written on under the current items.
std::string LandSurveySheetName(const SettingsItems& items);

// Writes every parcel of the place order into the open working copy; the template page
// blocks are deleted at the end. Throws on engine failures.
void WriteLandSurveyTable(reports::ExcelContext& excel, const Site& site, const SettingsItems& items);

}  // namespace zamru::reports
