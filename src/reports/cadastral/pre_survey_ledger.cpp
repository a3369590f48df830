// "一筆名寄": the parcels before the survey under their owners (and, with item 165, under
// each co-owner with the share), 25 lines a page below the heading of rows 1 to 3.
#include "reports/cadastral/cadastral_sheets.h"
#include "reports/common/owner_ledger_key.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "text/co_owner_text.h"

namespace zamru::reports::cadastral {

void WritePreSurveyLedger(CadastralRun& run) {
  const Site& site = run.site;
  run.excel.showProgress("名寄せ処理中です。");
  const KeyList keys = OwnerLedgerKeys(site, run.items.integer(165) == 1);
  run.excel.showProgress("一筆調査名寄帳を出力中");
  constexpr int kLines = 25;
  PagedSheet pages(run.excel, 4, kLines);
  int previous = -1;
  for (int i = 1; i <= keys.count(); ++i) {
    run.excel.showRecordNumber(i, keys.count());
    const LedgerEntry e = ReadLedgerKey(keys[i]);
    bool newPage = false;
    if (pages.needsPage(kLines)) {
      pages.openPage();
      newPage = true;
    }
    const int row = pages.row(pages.line++);
    // The owner is named on the first of their lines and again at the top of a page.
    // A co-owner missing from the person table is named as the co-owner row has it.
    const bool unknown = e.person == 0 && e.coOwnerRow > 0;
    if (e.person != previous || newPage || unknown) {
      run.excel.setCell(row, 2, (unknown ? site.coOwners(e.coOwnerRow, 4) : PersonCell(site, e.person, 6)).asText());
      std::string name = (unknown ? site.coOwners(e.coOwnerRow, 5) : PersonCell(site, e.person, 1)).asText();
      if (!e.share.empty()) name += run.excel.shareSeparator + " 持分" + text::shareText(e.share);
      run.excel.setCell(row, 3, name);
    } else if (!e.share.empty()) {
      run.excel.setCell(row, 3, run.excel.shareSeparator + " 持分" + text::shareText(e.share));
    }
    previous = e.person;
    run.excel.setCell(row, 4, site.land(e.row, 5).asText());
    run.excel.setCell(row, 5, site.land(e.row, 6).asText());
    run.excel.setCell(row, 6, JoinedColumns(site.landTable, e.row, 7, 9));
    run.excel.setCell(row, 7, site.land(e.row, 11).asText());
    run.excel.setCell(row, 8, AreaText(site.land(e.row, 12)));
    run.excel.setCell(row, 9, site.land(e.row, 37).asText());
  }
  if (pages.page() > 0) pages.finish();
}

}  // namespace zamru::reports::cadastral
