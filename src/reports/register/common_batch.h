#pragma once
// The common-edition batch (the "EXCEL" button of the tab "共通"): every ticked document of
// the tab written into one working copy of "共通ORG.xlsx".
#include <string>
#include <vector>

#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

// The four boxes of the tab.
struct CommonBatchChoices {
  bool chk1 = false;   // 土地調査表
  bool chk5 = false;   // 立会人名簿
  bool chk6 = false;   // 建物の登記記録調査表
  bool chk61 = false;  // 建物の登記記録調査表（一覧）
  std::string municipality = {};  // Text2, printed by the witness list's schedule and consent forms
  bool any() const { return chk1 || chk5 || chk6 || chk61; }
};

// Template sheets of the documents this run does not produce; absent ones are skipped
// when they are deleted. `witnessWritten` false: the ticked witness list matched no
// parcel, so its sheets go too, unless they are all the workbook would hold.
std::vector<std::string> UnusedCommonSheets(const CommonBatchChoices& choices, const SettingsItems& items,
                                            bool witnessWritten = true);

// `RunCommonBatch`: refuses without data or without a ticked box (warning "確認"),
// otherwise writes the ticked documents, finishes the workbook and hands it over; a
// failure goes to the shared error report. True when a workbook was produced.
bool RunCommonBatch(reports::ExcelContext& excel, const Site& site, const SettingsItems& items,
                    const CommonBatchChoices& choices);

}  // namespace zamru::reports
