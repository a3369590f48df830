// 共有者名簿 of the 中部地方整備局 tables: each co-owned parcel on a heading line, its
// members below it; a roll longer than the page goes on with the parcel repeated.
#include <string>

#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/ministry/bureau_sections.h"
#include "reports/ministry/bureau_tables.h"
#include "text/co_owner_text.h"

namespace zamru::reports::bureau {

namespace {

constexpr int kRows = 35;
constexpr int kFirstLine = 5;
constexpr int kLastLine = 34;

}  // namespace

void WriteCoOwnerRoll(ExcelContext& excel, const Site& site, const std::vector<int>& rows) {
  excel.selectSheet(kBureauCoOwnerSheet);
  PagedSheet sheet(excel, 1, kRows);
  const auto heading = [&](int r, const CoOwnerGroup& g, bool continued) {
    const int row = sheet.row(sheet.line++);
    excel.setCell(row, 2, site.land(r, 29));
    excel.setCell(row, 3, JoinedColumns(site.landTable, r, 5, 9) + (continued ? "（続き）" : ""));
    excel.setCell(row, 5, std::to_string(g.last - g.first + 1) + "名");
    excel.setCell(row, 6, "地目 " + site.land(r, 11).asText() + "　地積 " + AreaText(site.land(r, 12)) + "㎡");
  };
  long n = 0;
  for (int r : rows) {
    const CoOwnerGroup* group = CoOwnerGroupOf(site, site.land(r, Site::kColCoOwnerGroup));
    if (!group) continue;
    excel.showRecordNumber(++n, static_cast<long>(rows.size()));
    // A parcel starts on a new page unless its heading and first member fit.
    if (sheet.needsPage(kLastLine - 1)) sheet.openPage(kFirstLine);
    heading(r, *group, false);
    for (int k = group->first; k <= group->last; ++k) {
      if (sheet.line > kLastLine) {
        sheet.openPage(kFirstLine);
        heading(r, *group, true);
      }
      const int row = sheet.row(sheet.line++);
      excel.setCell(row, 2, std::to_string(k - group->first + 1));
      excel.setCell(row, 3, site.coOwners(k, 5));
      excel.setCell(row, 5, text::shareText(site.coOwners(k, 3).asText()));
      excel.setCell(row, 6, site.coOwners(k, 4));
    }
  }
  // A site without co-ownerships keeps an empty roll page rather than no sheet at all.
  if (sheet.page() == 0) sheet.openPage(kFirstLine);
  sheet.finish();
}

}  // namespace zamru::reports::bureau
