#pragma once
// The tables of the Aichi prefecture form (愛知県仕様) of the tab "国交省" (box Chk2k(8) with Cmb2
// at "1:調査書" or "2:総括"): the survey page of every parcel, with "2:総括" preceded by the
// area summary 面積総括一覧表, in one working copy of "愛知県仕様.xlsx".
#include <vector>

#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

inline constexpr const char* kPrefectureSummarySheet = "面積総括";
inline constexpr const char* kPrefectureSurveySheet = "調査書";

// The tab's Cmb2: 2 "総括" adds the summary; 1 "調査書" (and anything else) does not.
bool PrefectureSummaryChosen(int cmb2);

// Refuses without data (warning "確認"); otherwise writes the sheets, finishes the
// workbook and hands it over; a failure goes to the shared error report.
bool WriteAichiTables(ExcelContext& excel, const Site& site, const SettingsItems& items, bool withSummary);

}  // namespace zamru::reports
