/*
 * Writes the 中部地方整備局 tables into one working copy. One list of land rows, in place order, feeds
 * the survey pages, the list sheet and the co-owner roll in that sequence. Every template sheet is
 * kept when the document is finished.
 */
#include "reports/ministry/bureau_tables.h"
#include "reports/common/start_checks.h"

#include <vector>

#include "reports/common/person_lookup.h"
#include "reports/engine/report_working_copy.h"
#include "reports/ministry/bureau_sections.h"
#include "reports/ministry/land_record.h"
#include "reports/ministry/land_record_sections.h"
#include "text/shared_messages.h"

namespace zamru::reports {

// Returns false either when there is no data or after a failure that runReport has already
// reported.
bool WriteRegionalBureauTables(ExcelContext& excel, const Site& site, const SettingsItems& items) {
  if (!HasDataOrWarn(excel.host(), site)) return false;
  excel.startBatch(items);
  return runReport(excel, [&] {
    excel.openWorkingCopy(programTemplate("\\国中部.xls"), kBureauWorkingCopy);
    std::vector<int> rows;
    for (int i = 1; i <= site.landCount; ++i) rows.push_back(LandRowOf(site, site.placeOrder[i], kPlaceOrderRowAt));
    excel.showProgress("土地調査表を出力中");
    bureau::WriteParcelSurveySheets(excel, site, items, kBureauSurveySheet, rows);
    excel.showProgress("土地調査表（一覧）を出力中");
    // Reuses the land-record writer with the list template sheet and the bureau list sheet name.
    land_record::WriteRecordSheet(excel, site, items, kLandRecordListSheet, kBureauListSheet, rows, nullptr);
    excel.showProgress("共有者名簿を出力中");
    bureau::WriteCoOwnerRoll(excel, site, rows);
    excel.finishDocument();
  });
}

}  // namespace zamru::reports
