#pragma once
// The 中部地方整備局 tables of the tab "国交省" (box Chk2k(8) with Cmb2 at "0:ダム"): a survey
// sheet for every parcel, the list of all parcels and the roll of every co-ownership with
// each member's name, share and address, in one working copy of "国中部.xlsx".
#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

inline constexpr const char* kBureauSurveySheet = "調査表";
inline constexpr const char* kBureauListSheet = "一覧";
inline constexpr const char* kBureauCoOwnerSheet = "共有者名簿";
// Its own working copy: produced in the same click as the survey lists ("ORGCOPY.xlsx"),
// the tables must not overwrite them.
inline constexpr const char* kBureauWorkingCopy = "\\中部COPY.xls";

// Refuses without data (warning "確認"); otherwise writes the three sheets, finishes the
// workbook and hands it over; a failure goes to the shared error report.
bool WriteRegionalBureauTables(ExcelContext& excel, const Site& site, const SettingsItems& items);

}  // namespace zamru::reports
