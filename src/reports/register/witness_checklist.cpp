// Kind 4 of the witness list, the check list ("立会チェック"): one line per parcel in owner
// order with empty columns the surveyors tick at the site; a co-owned parcel names its
// owner of record and counts the others ("共有 外3名").
#include "reports/common/cell_values.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/register/witness_kinds.h"
#include "text/place_forms.h"

namespace zamru::reports::witness {

void WriteCheckList(ExcelContext& excel, const Site& site, const SettingsItems& items,
                    const std::vector<Entry>& entries) {
  constexpr int kLines = 20;
  excel.setCell(1, 2, WitnessTitle(items));
  PagedSheet pages(excel, 4, kLines);
  std::string previousOwner;
  int number = 0;
  for (const Entry& e : entries) {
    excel.showRecordNumber(++number, static_cast<long>(entries.size()));
    const bool newPage = pages.needsPage(kLines);
    if (newPage) pages.openPage();
    const int row = pages.row(pages.line);
    const int r = e.row;
    // The owner opens its first line and every page it continues on; parcels without a
    // known owner (未登記) each name their own.
    if (newPage || e.owner != previousOwner || e.ownerIndex == 0) {
      excel.setCell(row, 2, site.land(r, 32).asText());
      if (const CoOwnerGroup* group = CoOwnerGroupOf(site, site.land(r, Site::kColCoOwnerGroup)))
        excel.setCell(row, 3, "共有 外" + std::to_string(group->last - group->first) + "名");
    }
    previousOwner = e.owner;
    const text::OazaNames place = text::StripOazaWords(site.land(r, 5).asText(), site.land(r, 6).asText());
    excel.setCell(row, 4, place.oaza);
    excel.setCell(row, 5, place.aza);
    excel.setCell(row, 6, JoinedColumns(site.landTable, r, 7, 9));
    WriteValue(excel, row, 7, site.land(r, 11));
    excel.setCell(row, 8, AreaText(site.land(r, 12)));
    excel.setCell(row, 9, LineDateTime(site, r, items));
    ++pages.line;
  }
  pages.finish();
}

}  // namespace zamru::reports::witness
