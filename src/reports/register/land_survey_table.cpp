/*
 * Chooses the land survey sheet and layout from items 49 and 102, then writes the table.
 */
#include "reports/register/land_survey_table.h"

#include <string>

#include "reports/register/land_survey_layouts.h"

namespace zamru::reports {

// Only item 49 equal to 1 selects layout B. Any other value, even one out of range, selects layout
// A.
bool UsesLayoutB(const SettingsItems& items) { return items.integer(49) == 1; }

std::string LandSurveySheetName(const SettingsItems& items) {
  if (!UsesLayoutB(items)) return kLandSurveySheetA;
  return items.integer(102) == 1 ? kLandSurveySheetFarm : kLandSurveySheetA4;
}

void WriteLandSurveyTable(reports::ExcelContext& excel, const Site& site, const SettingsItems& items) {
  // Both layouts write on the current sheet, so the sheet is selected first.
  excel.selectSheet(LandSurveySheetName(items));
  if (UsesLayoutB(items)) survey::WriteLayoutB(excel, site, items, items.integer(102) == 1);
  else survey::WriteLayoutA(excel, site, items);
}

}  // namespace zamru::reports
