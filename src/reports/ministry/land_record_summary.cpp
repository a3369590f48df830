// 総括 of the land record: the parcels' areas totalled by 大字 and 地目, each 大字 closed
// by its subtotal, the whole by the total.
#include <algorithm>
#include <string>
#include <vector>

#include "reports/common/cell_values.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/split_areas.h"
#include "reports/ministry/land_record.h"
#include "reports/ministry/land_record_sections.h"

namespace zamru::reports::land_record {

namespace {

// Data lines run from row 6 to row 35 of each page block of kRows rows.
constexpr int kFirstLine = 6;
constexpr int kLastLine = 35;
constexpr int kRows = 36;

struct Group {
  std::string oaza;
  std::string category;
  AreaTotals totals;
};

}  // namespace

void WriteRecordSummary(ExcelContext& excel, const Site& site, const SettingsItems& items, const std::vector<int>& rows) {
  excel.showProgress("土地調書を出力中");
  excel.selectSheet(kLandRecordSummarySheet);
  excel.setCell(3, 3, ItemCell(items, 6));
  // 大字 in the order the parcels come (place order), 地目 in the order they appear in it.
  std::vector<std::string> oazas;
  // Groups are found by linear search and kept in order of first appearance, one for each 大字 and
  // 地目 pair.
  std::vector<Group> groups;
  for (int r : rows) {
    const std::string oaza = site.land(r, 5).asText();
    const std::string category = site.land(r, 11).asText();
    if (std::find(oazas.begin(), oazas.end(), oaza) == oazas.end()) oazas.push_back(oaza);
    auto g = std::find_if(groups.begin(), groups.end(),
                          [&](const Group& x) { return x.oaza == oaza && x.category == category; });
    if (g == groups.end()) g = groups.insert(groups.end(), Group{oaza, category, {}});
    g->totals.add(ParcelTotals(site, items, r));
  }
  PagedSheet sheet(excel, 1, kRows);
  // Writes one summary line, opening a new page when needsPage reports the block full at
  // kLastLine; the remaining-area total is not printed.
  const auto line = [&](const std::string& oaza, const std::string& category, const AreaTotals& t) {
    if (sheet.needsPage(kLastLine)) sheet.openPage(kFirstLine);
    const int row = sheet.row(sheet.line++);
    excel.setCell(row, 2, oaza);
    excel.setCell(row, 3, category);
    excel.setCell(row, 4, std::to_string(t.parcels));
    excel.setCell(row, 5, AreaSumText(t.registered));
    excel.setCell(row, 6, AreaSumText(t.surveyed));
    excel.setCell(row, 7, AreaSumText(t.acquired));
  };
  AreaTotals all;
  // For example, rows in place order A 田, B 畑, A 宅地 print A 田, blank 宅地, 小計, B 畑, 小計, then 合計;
  // only the first line of each 大字 names it.
  for (const std::string& oaza : oazas) {
    AreaTotals sub;
    bool first = true;
    for (const Group& g : groups) {
      if (g.oaza != oaza) continue;
      // An empty 大字 is printed as （大字なし）, so its lines are not left unnamed.
      line(first ? (oaza.empty() ? std::string("（大字なし）") : oaza) : std::string(), g.category, g.totals);
      first = false;
      sub.add(g.totals);
    }
    line("", "小　計", sub);
    all.add(sub);
  }
  // 合計 adds the subtotals, so it equals the total of every row passed in.
  line("合　計", "", all);
  sheet.finish();
}

}  // namespace zamru::reports::land_record
