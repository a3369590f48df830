// The list form of the building register survey table ("建物一覧"): one line per parcel
// that carries a building, fourteen lines a page under a heading printed on every page.
#include "reports/common/cell_values.h"
#include "reports/common/co_owner_text.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/place_walk.h"
#include "reports/register/building_tables.h"

namespace zamru::reports {

void WriteBuildingList(ExcelContext& excel, const Site& site) {
  excel.selectSheet(kBuildingListSheet);
  constexpr int kLines = 14;
  PagedSheet pages(excel, 7, kLines);
  ForEachPlace(excel, site, [&](int r) {
    if (site.land(r, 41).isEmpty()) return;
    if (pages.needsPage(kLines)) pages.openPage();
    const int row = pages.row(pages.line);
    WriteValue(excel, row, 1, site.land(r, 29));
    excel.setCell(row, 2, JoinedColumns(site.landTable, r, 2, 9));
    WriteValue(excel, row, 14, site.land(r, 51));
    WriteValue(excel, row, 17, site.land(r, 41));
    WriteValue(excel, row, 21, site.land(r, 40));
    excel.setCell(row, 28, FloorAreas(site.land(r, 42)));
    WriteValue(excel, row, 32, site.land(r, 39));
    excel.setCell(row, 39, OwnerWithOthers(site, site.landTable, r));
    excel.setCell(row, 45, PresenceFlag(site.land(r, 45)));
    ++pages.line;
  });
  pages.finish();
}

}  // namespace zamru::reports
