// The survey page of the 中部地方整備局 and the prefecture tables: the register data of one
// parcel on one page.
#include <algorithm>
#include <string>

#include "data/key_list.h"
#include "reports/common/cell_values.h"
#include "reports/common/co_owner_text.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/common/split_areas.h"
#include "reports/ministry/bureau_sections.h"
#include "text/co_owner_text.h"

namespace zamru::reports::bureau {

namespace {

constexpr int kRows = 40;
constexpr int kFirstOwnerLine = 14;
constexpr int kOwnerLines = 12;
constexpr int kFirstRightLine = 29;
constexpr int kRightLines = 4;

std::string splitText(const SplitAreas& split) {
  std::string out;
  for (int k = 0; k < 3; ++k) {
    if (split.partArea[k].empty()) continue;
    if (!out.empty()) out += "、";
    out += "取得" + std::to_string(k + 1) + " " + split.partArea[k] + "㎡";
    if (!split.partCategory[k].empty()) out += "（" + split.partCategory[k] + "）";
  }
  if (!split.remainder.empty()) out += std::string(out.empty() ? "" : "　") + "残地 " + split.remainder + "㎡";
  return out;
}

}  // namespace

void WriteParcelSurveySheets(ExcelContext& excel, const Site& site, const SettingsItems& items, const std::string& sheetName,
                             const std::vector<int>& rows) {
  excel.selectSheet(sheetName);
  excel.setCell(3, 3, EraText(ItemCell(items, 39)));
  excel.setCell(3, 7, ItemCell(items, 43));
  PagedSheet sheet(excel, 1, kRows);
  long n = 0;
  for (int r : rows) {
    excel.showRecordNumber(++n, static_cast<long>(rows.size()));
    sheet.openPage(1);
    const auto set = [&](int line, int col, const std::string& v) { excel.setCell(sheet.row(line), col, v); };
    const auto land = [&](int c) { return site.land(r, c).asText(); };
    set(5, 3, JoinedColumns(site.landTable, r, 1, 6));
    set(6, 3, JoinedColumns(site.landTable, r, 7, 9));
    set(6, 6, land(11));
    set(6, 8, land(19));
    set(7, 3, AreaText(site.land(r, 12)));
    // The surveyed area is printed only when one is entered; otherwise the cell stays blank.
    if (!site.land(r, 13).isEmpty()) set(7, 6, AreaText(site.land(r, 13)));
    set(7, 8, land(29));
    set(10, 3, EraText(site.land(r, 25)));
    if (!site.land(r, 26).isEmpty()) set(10, 6, "第" + land(26) + "号");
    // The cause date and cause text are joined by a full-width space, and the space is left out
    // when the date is empty.
    std::string cause = EraText(site.land(r, 27));
    if (!land(28).empty()) cause += (cause.empty() ? "" : "　") + land(28);
    set(10, 8, cause);
    // Owners: every co-owner with its share while the twelve lines last.
    if (const CoOwnerGroup* group = CoOwnerGroupOf(site, site.land(r, Site::kColCoOwnerGroup))) {
      for (int k = group->first; k <= std::min(group->last, group->first + kOwnerLines - 1); ++k) {
        const int line = kFirstOwnerLine + k - group->first;
        set(line, 2, site.coOwners(k, 5).asText());
        set(line, 4, text::shareText(site.coOwners(k, 3).asText()));
        set(line, 5, site.coOwners(k, 4).asText());
      }
    } else {
      set(kFirstOwnerLine, 2, land(32));
      set(kFirstOwnerLine, 4, "単独");
      // A single owner's column 31 value goes in column 5 unless it equals kUnregistered.
      if (land(31) != kUnregistered) set(kFirstOwnerLine, 5, land(31));
    }
    // Column 21 takes the first right-hand line when it is set. The comma-separated entries of
    // column 22 follow, counted from 1, until the four lines are used up; further entries are
    // dropped.
    int line = kFirstRightLine;
    if (!land(21).empty()) set(line++, 2, land(21));
    if (!land(22).empty()) {
      const CommaParts parts = SplitCommaList(land(22));
      for (int k = 1; k <= parts.count && line < kFirstRightLine + kRightLines; ++k) set(line++, 2, parts[k]);
    }
    set(35, 2, splitText(SplitAreasOf(site.landTable, r, items)));
    set(38, 2, land(23));
  }
  sheet.finish();
}

}  // namespace zamru::reports::bureau
