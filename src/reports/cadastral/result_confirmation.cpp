// "結果閲覧": the confirmation that an owner has inspected the survey result, one letter
// per owner addressed to the mayor (item 160), the owner's parcels listed on it; an owner
// with more parcels than the list holds gets a continuation letter.
#include "reports/cadastral/cadastral_records.h"
#include "reports/cadastral/cadastral_sheets.h"
#include "reports/common/owner_ledger_key.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"

namespace zamru::reports::cadastral {

void WriteResultConfirmation(CadastralRun& run) {
  const Site& site = run.site;
  ExcelContext& xl = run.excel;
  constexpr int kFirstLine = 20, kLastLine = 28;
  const bool after = AfterSurvey(run.items);
  const KeyList keys = OwnerLedgerKeys(site, false);
  PagedSheet pages(xl, 1, 40);
  int owner = -1;
  for (int i = 1; i <= keys.count(); ++i) {
    xl.showRecordNumber(i, keys.count());
    const LedgerEntry e = ReadLedgerKey(keys[i]);
    if (e.person != owner) {
      pages.openPage(kFirstLine);
      xl.setCell(pages.row(6), 2, run.items.text(160));
      xl.setCell(pages.row(10), 7, PersonCell(site, e.person, 6).asText());
      xl.setCell(pages.row(12), 7, PersonCell(site, e.person, 1).asText());
      owner = e.person;
    } else if (pages.line > kLastLine) {
      pages.continuePage(kFirstLine);
      xl.clearRange("B" + std::to_string(pages.row(kFirstLine)) + ":J" + std::to_string(pages.row(kLastLine)));
    }
    const int row = pages.row(pages.line++);
    const int r = e.row;
    xl.setCell(row, 2, site.land(r, 5).asText() + site.land(r, 6).asText());
    xl.setCell(row, 4, after && !site.land(r, 39).isEmpty() ? JoinedColumns(site.landTable, r, 39, 40)
                                                             : JoinedColumns(site.landTable, r, 7, 9));
    xl.setCell(row, 5, (after && !site.land(r, 41).isEmpty() ? site.land(r, 41) : site.land(r, 11)).asText());
    xl.setCell(row, 6, AreaText(after && !site.land(r, 42).isEmpty() ? site.land(r, 42) : site.land(r, 12)));
    xl.setCell(row, 8, site.land(r, kColChangeItem).asText());
  }
  if (pages.page() > 0) pages.finish();
}

}  // namespace zamru::reports::cadastral
