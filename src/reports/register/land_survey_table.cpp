#include "reports/register/land_survey_table.h"

#include <string>

#include "reports/register/land_survey_layouts.h"

namespace zamru::reports {

bool UsesLayoutB(const SettingsItems& items) { return items.integer(49) == 1; }

std::string LandSurveySheetName(const SettingsItems& items) {
  if (!UsesLayoutB(items)) return kLandSurveySheetA;
  return items.integer(102) == 1 ? kLandSurveySheetFarm : kLandSurveySheetA4;
}

void WriteLandSurveyTable(excel::Workbook& book, const Site& site, const SettingsItems& items,
                          const std::string& shareSeparator, Host& host) {
  excel::Worksheet& sheet = book.sheet(LandSurveySheetName(items));
  // ShowRecordNumber: panel 2 and the terminal's progress bar.
  const survey::RecordProgress progress = [&](int i) {
    host.setStatus(2, std::to_string(i));
    host.progress(i, site.landCount);
  };
  if (UsesLayoutB(items)) survey::WriteLayoutB(sheet, site, items, items.integer(102) == 1, progress);
  else survey::WriteLayoutA(sheet, site, items, shareSeparator, progress);
}

}  // namespace zamru::reports
