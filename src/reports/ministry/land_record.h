#pragma once
// 土地調書 of the tab "国交省" (boxes "土地調書（A4・A3・他）" and "土地調書一覧表（北陸地方整備局）"):
// the land record of every parcel on the paper of item 9, the 北陸地方整備局 list "11-2" and,
// by the tab's Cmb1, the area summary "総括" or farmland only, in one working copy of
// "国土地調書.xlsx".
#include <string>
#include <vector>

#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

// The tab's Cmb1 beside the boxes ("0:一覧", "1:総括", "2:農地").
enum class LandRecordSelection { AllParcels = 0, WithSummary = 1, FarmlandOnly = 2 };

struct LandRecordChoices {
  bool record = false;  // Chk2k(1) 土地調書（A4・A3・他）
  bool list = false;    // Chk2k(6) 土地調書一覧表（北陸地方整備局）
  LandRecordSelection selection = LandRecordSelection::AllParcels;
  bool any() const { return record || list; }
};

// Cmb1's list index; no selection or a value outside the list reads as "0:一覧".
LandRecordSelection LandRecordSelectionOf(int cmb1);

// The land record's sheets in the order of item 9's list ("1:A3", "2:A4", "3:11-2"), and the summary.
inline constexpr const char* kLandRecordSheets[] = {"A3", "A4", "11-2"};
inline constexpr const char* kLandRecordListSheet = "11-2";
inline constexpr const char* kLandRecordSummarySheet = "総括";

// The sheets a run writes, in workbook order.
std::vector<std::string> LandRecordSheetsFor(const LandRecordChoices& choices, const SettingsItems& items);

// Refuses without data or without a chosen document (warning "確認"), otherwise writes the
// chosen sheets, finishes the workbook and hands it over; a failure goes to the shared
// error report. True when a workbook was produced.
bool WriteMinistryLandRecord(ExcelContext& excel, const Site& site, const SettingsItems& items,
                             const LandRecordChoices& choices);

}  // namespace zamru::reports
