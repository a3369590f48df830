// Kind 2 of the witness list, the day's schedule ("立会名簿特1"): the parcels in the order
// of their inspection time, twenty lines a page, each with the time, the place, the owner
// and the owner's address, for the office that sends its staff from parcel to parcel.
#include "reports/common/cell_values.h"
#include "reports/common/co_owner_text.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/register/witness_kinds.h"

namespace zamru::reports::witness {

void WriteSchedule(ExcelContext& excel, const Site& site, const SettingsItems& items,
                   const std::vector<Entry>& entries, const std::string& municipality) {
  constexpr int kLines = 20;
  excel.setCell(1, 2, WitnessTitle(items));
  excel.setCell(3, 4, municipality);
  PagedSheet pages(excel, 7, kLines);
  int number = 0;
  for (const Entry& e : entries) {
    excel.showRecordNumber(++number, static_cast<long>(entries.size()));
    if (pages.needsPage(kLines)) pages.openPage();
    const int row = pages.row(pages.line);
    const int r = e.row;
    excel.setCell(row, 2, static_cast<double>(number));
    const Cell& date = site.land(r, Site::kColWitnessDate);
    const Cell& time = site.land(r, Site::kColWitnessTime);
    if (!date.isEmpty()) excel.setCell(row, 3, WitnessDateText(date, items));
    if (!time.isEmpty()) excel.setCell(row, 4, WitnessTimeText(time, items));
    excel.setCell(row, 5, JoinedColumns(site.landTable, r, 5, 9));
    WriteValue(excel, row, 8, site.land(r, 11));
    excel.setCell(row, 9, OwnerWithOthers(site, site.landTable, r));
    // The address the owner is reached at; the registered one when the owner is unknown.
    const Cell& current = PersonCell(site, e.ownerIndex, 6);
    WriteValue(excel, row, 12, current.isEmpty() ? site.land(r, 31) : current);
    ++pages.line;
  }
  pages.finish();
}

}  // namespace zamru::reports::witness
