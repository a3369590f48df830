#pragma once
// The Article 14 survey (法14条調査): a workbook of its own from "法14条ORG.xlsx" with the
// per-parcel survey form "調査書", the parcel table "調査表" and the list "一覧表".
#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

// True when the workbook was produced; a failure goes to the shared error report.
bool TSK_14J(ExcelContext& excel, const Site& site, const SettingsItems& items);

}  // namespace zamru::reports
