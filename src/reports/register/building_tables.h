#pragma once
// The building register survey tables (建物の登記記録調査表) of the common-edition batch:
// one page or more per parcel that carries a building (Land column 41 not empty), and
// their list form, one line per such parcel. Both write into the batch's open working
// copy, in place order.
#include <string>

#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

inline constexpr const char* kBuildingSheet = "建物登記簿";
inline constexpr const char* kBuildingSheetFarm = "建物登記簿農";
inline constexpr const char* kBuildingListSheet = "建物一覧";

// The table's sheet: the agriculture-ministry form when item 102 is 1.
std::string BuildingSheetName(const SettingsItems& items);

// `WriteBuildingTable`: two co-owners a page, the template's free cells filled on every
// page. Throws on engine failures.
void WriteBuildingTable(ExcelContext& excel, const Site& site, const SettingsItems& items);
// `WriteBuildingList`: fourteen parcels a page.
void WriteBuildingList(ExcelContext& excel, const Site& site);

}  // namespace zamru::reports
