// "閲覧調書": every parcel with its owner, 25 lines a page, and empty columns for the date
// and seal of the inspection.
#include "reports/cadastral/cadastral_records.h"
#include "reports/cadastral/cadastral_sheets.h"
#include "reports/cadastral/category_area_table.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"

namespace zamru::reports::cadastral {

void WriteInspectionRecord(CadastralRun& run) {
  const Site& site = run.site;
  ExcelContext& xl = run.excel;
  constexpr int kFirstLine = 5, kLastLine = 29;
  xl.setCell(2, 2, "地区名称 " + DistrictName(site));
  PagedSheet pages(xl, 1, 30);
  ForEachRecord(xl, site, run.choices, [&](int r) {
    if (pages.needsPage(kLastLine)) pages.openPage(kFirstLine);
    const int row = pages.row(pages.line++);
    xl.setCell(row, 2, site.land(r, 5).asText() + site.land(r, 6).asText());
    xl.setCell(row, 3, JoinedColumns(site.landTable, r, 7, 9));
    xl.setCell(row, 4, site.land(r, 11).asText());
    xl.setCell(row, 5, AreaText(site.land(r, 12)));
    xl.setCell(row, 6, OwnerAddress(site, r));
    xl.setCell(row, 7, OwnerName(site, r));
  });
  pages.finish();
}

}  // namespace zamru::reports::cadastral
