#pragma once
// The three documents of the ministry survey workbook, each written on its own sheet of
// the open working copy. Each throws on engine failures.
#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports::ministry {

// 土地調査表（一覧）in the layout of item 13 (0, 1, 2 or 4), one group of place per page.
void WriteLandSurveyList(ExcelContext& excel, const Site& site, const SettingsItems& items, int layout);
// 権利者調査表（一覧）: two lines a parcel with the owner's personal data.
void WriteRightsHolderList(ExcelContext& excel, const Site& site, const SettingsItems& items);
// 立会確認書: one page (or more) for every parcel with a neighbour list.
void WriteBoundaryConfirmation(ExcelContext& excel, const Site& site, const SettingsItems& items);

}  // namespace zamru::reports::ministry
