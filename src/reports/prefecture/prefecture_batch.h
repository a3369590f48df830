#pragma once
// The prefecture-edition batch (the "EXCEL" button of the tab "県"): every ticked document
// of the tab written into one working copy of "県ORG.xlsx".
#include <string>
#include <vector>

#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

// The four boxes of the tab.
struct PrefectureChoices {
  bool chk2 = false;  // 土地調査表（一覧表）
  bool chk3 = false;  // 土地登記簿転写簿
  bool chk4 = false;  // 土地調書（A4・A3）
  bool chk8 = false;  // 土地境界立会確認書
  bool any() const { return chk2 || chk3 || chk4 || chk8; }
};

// Template sheets of the documents (and forms) this run does not produce.
std::vector<std::string> UnusedPrefectureSheets(const PrefectureChoices& choices, const SettingsItems& items);

// `PrefectureDocuments`: refuses without data or without a ticked box (warning "確認"),
// otherwise writes the ticked documents in the tab's order, finishes the workbook and
// hands it over; a failure goes to the shared error report. True when a workbook was
// produced.
bool PrefectureDocuments(ExcelContext& excel, const Site& site, const SettingsItems& items,
                         const PrefectureChoices& choices);

}  // namespace zamru::reports
