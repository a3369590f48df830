// "共有者表": every co-owned parcel in record order with one line per co-owner (name,
// share, address), 24 lines a page.
#include "reports/cadastral/cadastral_records.h"
#include "reports/cadastral/cadastral_sheets.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "text/co_owner_text.h"

namespace zamru::reports::cadastral {

bool WriteCoOwnerList(CadastralRun& run) {
  const Site& site = run.site;
  constexpr int kFirstLine = 4, kLastLine = 27;
  PagedSheet pages(run.excel, 1, 28);
  ForEachRecord(run.excel, site, run.choices, [&](int r) {
    const CoOwnerGroup* group = CoOwnerGroupOf(site, site.land(r, Site::kColCoOwnerGroup));
    if (!group) return;
    const std::string lot = JoinedColumns(site.landTable, r, 5, 9);
    bool lotShown = false;
    for (int j = group->first; j <= group->last; ++j) {
      // A list that goes on over a page starts the new page with its parcel again.
      if (pages.needsPage(kLastLine)) {
        pages.openPage(kFirstLine);
        lotShown = false;
      }
      const int row = pages.row(pages.line++);
      if (!lotShown) run.excel.setCell(row, 2, lot);
      lotShown = true;
      run.excel.setCell(row, 3, site.coOwners(j, 5).asText());
      run.excel.setCell(row, 4, text::shareText(site.coOwners(j, 3).asText()));
      run.excel.setCell(row, 5, site.coOwners(j, 4).asText());
    }
  });
  const bool written = pages.page() > 0;
  if (written) pages.finish();
  return written;
}

}  // namespace zamru::reports::cadastral
