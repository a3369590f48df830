#pragma once
// The ministry edition's first generator (the boxes "土地調査表（一覧）" and "境界立会確認書"
// of the tab "国交省"): the land survey list in one of four layouts or the rights-holder
// list, then the boundary confirmation sheet, all in one working copy of "国交省ORG.xlsx".
#include <string>
#include <vector>

#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

struct MinistrySurveyChoices {
  bool list = false;          // Chk2k(0) 土地調査表（一覧）
  bool confirmation = false;  // Chk2k(2) 境界立会確認書
  bool any() const { return list || confirmation; }
};

// The list sheets in the order of item 13's list ("1:旧書式" … "5:特N-2").
inline constexpr const char* kMinistryListSheets[] = {"一覧", "一覧新", "特N-1", "権利一覧", "特N-2"};
inline constexpr const char* kConfirmationSheet = "立会確認書";
inline constexpr int kRightsHolderLayout = 3;

// Item 13 as a list index; a value outside the list (a condition file, an empty combo)
// reads as the first layout, so that a ticked list is never silently skipped.
int MinistryListLayout(const SettingsItems& items);
// The template sheets of documents this run does not produce.
std::vector<std::string> UnusedMinistrySheets(const MinistrySurveyChoices& choices, const SettingsItems& items);

// `WriteMinistrySurveyLists`: refuses without data or without a chosen document (warning
// "確認"), otherwise writes the chosen documents, finishes the workbook and hands it over;
// a failure goes to the shared error report. True when a workbook was produced.
bool WriteMinistrySurveyLists(ExcelContext& excel, const Site& site, const SettingsItems& items,
                              const MinistrySurveyChoices& choices);

}  // namespace zamru::reports
