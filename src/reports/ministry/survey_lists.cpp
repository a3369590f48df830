/*
 * Runs the first ministry generator. MinistryListLayout maps item 13 to a list sheet index, and
 * UnusedMinistrySheets names every template sheet this run does not fill so that finishDocument
 * receives them. WriteMinistrySurveyLists checks for data and for a chosen document, then writes
 * the list and the confirmation sheet into one working copy.
 */
#include "reports/ministry/survey_lists.h"
#include "reports/common/start_checks.h"

#include "reports/ministry/survey_list_sections.h"
#include "reports/engine/report_working_copy.h"
#include "text/shared_messages.h"

namespace zamru::reports {

int MinistryListLayout(const SettingsItems& items) {
  const int layout = items.integer(13);
  // For example, 3 stays 3, while 7 or -1 read as 0.
  return layout >= 0 && layout <= 4 ? layout : 0;
}

std::vector<std::string> UnusedMinistrySheets(const MinistrySurveyChoices& choices, const SettingsItems& items) {
  std::vector<std::string> unused;
  // When the list is not chosen, -1 matches no layout, so all five list sheets count as unused.
  // For example, a chosen layout 2 leaves sheets 0, 1, 3 and 4 unused.
  const int chosen = choices.list ? MinistryListLayout(items) : -1;
  for (int layout = 0; layout < 5; ++layout)
    if (layout != chosen) unused.emplace_back(kMinistryListSheets[layout]);
  if (!choices.confirmation) unused.emplace_back(kConfirmationSheet);
  return unused;
}

bool WriteMinistrySurveyLists(ExcelContext& excel, const Site& site, const SettingsItems& items,
                              const MinistrySurveyChoices& choices) {
  Host& host = excel.host();
  // Data is checked first, so without data the choice warning never shows.
  if (!HasDataOrWarn(excel.host(), site)) return false;
  if (!AnyChosenOrWarn(host, choices.any())) return false;
  excel.startBatch(items);
  return runReport(excel, [&] {
    excel.openWorkingCopy(programTemplate("\\国交省ORG.xls"), "\\ORGCOPY.xls");
    if (choices.list) {
      const int layout = MinistryListLayout(items);
      // Layout 3 is the rights-holder list; every other index is passed on as the land survey
      // list's layout.
      if (layout == kRightsHolderLayout) ministry::WriteRightsHolderList(excel, site, items);
      else ministry::WriteLandSurveyList(excel, site, items, layout);
    }
    if (choices.confirmation) ministry::WriteBoundaryConfirmation(excel, site, items);
    excel.finishDocument(UnusedMinistrySheets(choices, items));
  });
}

}  // namespace zamru::reports
