#pragma once
// 土地の登記記録調査表（個人）of the tab "国交省" (box Chk2k(7)): one page for every owner,
// in RegisterOwnerOrder, with the person's own register data and every parcel the person
// owns or co-owns, in one working copy of "調査表個人ORG.xlsx".
#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

inline constexpr const char* kPersonalRecordSheet = "個人";

// Refuses without data (warning "確認"); otherwise writes the pages, finishes the
// workbook and hands it over. A failure goes to the shared error report, as for every
// document. True when a workbook was produced.
bool WritePersonalRegisterRecord(ExcelContext& excel, const Site& site, const SettingsItems& items);

}  // namespace zamru::reports
