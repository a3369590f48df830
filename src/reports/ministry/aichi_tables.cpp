/*
 * Writes the Aichi prefecture form into one working copy. The land rows are gathered in place
 * order; when the summary is chosen, it is written first, then one survey page per parcel. Without
 * the summary, its template sheet is deleted when the document is finished. The summary builds all
 * its groups in memory before writing them through a paged sheet, as group lines, a subtotal per
 * place and a grand total.
 */
#include "reports/ministry/aichi_tables.h"
#include "reports/common/start_checks.h"

#include <algorithm>
#include <string>

#include "reports/common/cell_values.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/engine/report_working_copy.h"
#include "reports/ministry/bureau_sections.h"
#include "text/number_format.h"
#include "text/round_area.h"
#include "text/shared_messages.h"

namespace zamru::reports {

namespace {

constexpr int kRows = 36;
constexpr int kFirstLine = 6;
constexpr int kLastLine = 35;

// Parcel count and unrounded area sums; add() merges groups into subtotals and subtotals into the
// total.
struct AreaSum {
  int parcels = 0;
  double registered = 0;
  double surveyed = 0;
  void add(const AreaSum& o) {
    parcels += o.parcels;
    registered += o.registered;
    surveyed += o.surveyed;
  }
};

// One place and category pair. Groups keep the order in which their pairs first appear among the
// rows.
struct Group {
  std::string place;
  std::string category;
  AreaSum sum;
};

// Every area of the summary is cut to two decimals with RoundArea, as the survey office
// reads areas; the sums are taken over the areas as entered.
std::string areaText(double v) { return text::formatFixed(text::roundArea(v, 2, 0), 2); }

// 面積総括一覧表: by 大字・字 (in place order) and 地目 (in the order they appear), each
// 大字・字 closed by its subtotal. A parcel not surveyed yet counts with its registered
// area on the surveyed side, so that the difference shows only what the survey changed.
void writeAreaSummary(ExcelContext& excel, const Site& site, const SettingsItems& items, const std::vector<int>& rows) {
  excel.showProgress("面積総括一覧表を出力中");
  excel.selectSheet(kPrefectureSummarySheet);
  excel.setCell(3, 3, ItemCell(items, 6));
  std::vector<std::string> places;
  std::vector<Group> groups;
  // Lookups are linear in both lists, so each row costs time in proportion to the groups found so
  // far.
  for (int r : rows) {
    const std::string place = JoinedColumns(site.landTable, r, 5, 6);
    const std::string category = site.land(r, 11).asText();
    if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
    auto g = std::find_if(groups.begin(), groups.end(),
                          [&](const Group& x) { return x.place == place && x.category == category; });
    if (g == groups.end()) g = groups.insert(groups.end(), Group{place, category, {}});
    const Cell& surveyed = site.land(r, 13).isEmpty() ? site.land(r, 12) : site.land(r, 13);
    g->sum.add({1, site.land(r, 12).numericValue(), surveyed.numericValue()});
  }
  PagedSheet sheet(excel, 1, kRows);
  long n = 0;
  // Opens a page before the first line and whenever the current page has no line left up to
  // kLastLine. The record number counts written lines, subtotals included.
  const auto line = [&](const std::string& place, const std::string& category, const AreaSum& s) {
    if (sheet.needsPage(kLastLine)) sheet.openPage(kFirstLine);
    excel.showRecordNumber(++n);
    const int row = sheet.row(sheet.line++);
    excel.setCell(row, 2, place);
    excel.setCell(row, 3, category);
    excel.setCell(row, 4, std::to_string(s.parcels));
    excel.setCell(row, 5, areaText(s.registered));
    excel.setCell(row, 6, areaText(s.surveyed));
    // The difference is taken between the rounded values, so it equals the two printed columns
    // subtracted.
    excel.setCell(row, 7, areaText(text::roundArea(s.surveyed, 2, 0) - text::roundArea(s.registered, 2, 0)));
  };
  AreaSum all;
  for (const std::string& place : places) {
    AreaSum sub;
    bool first = true;
    for (const Group& g : groups) {
      if (g.place != place) continue;
      // The place name is printed only on its first category line; the following lines leave it
      // blank.
      line(first ? place : std::string(), g.category, g.sum);
      first = false;
      sub.add(g.sum);
    }
    line("", "小　計", sub);
    all.add(sub);
  }
  line("合　計", "", all);
  sheet.finish();
}

}  // namespace

bool PrefectureSummaryChosen(int cmb2) { return cmb2 == 2; }

// The data check and startBatch run outside runReport, so a site without data is refused with a
// warning and no error report.
bool WriteAichiTables(ExcelContext& excel, const Site& site, const SettingsItems& items, bool withSummary) {
  if (!HasDataOrWarn(excel.host(), site)) return false;
  excel.startBatch(items);
  return runReport(excel, [&] {
    excel.openWorkingCopy(programTemplate("\\愛知県仕様.xls"), "\\愛知県.xls");
    std::vector<int> rows;
    // placeOrder is 1-based. Each place-order entry is mapped back to its land row, so both sheets
    // list parcels in the same order.
    for (int i = 1; i <= site.landCount; ++i) rows.push_back(LandRowOf(site, site.placeOrder[i], kPlaceOrderRowAt));
    if (withSummary) writeAreaSummary(excel, site, items, rows);
    excel.showProgress("土地調査表を出力中");
    bureau::WriteParcelSurveySheets(excel, site, items, kPrefectureSurveySheet, rows);
    // An empty list keeps every sheet; otherwise the unused summary sheet is removed before
    // saving.
    excel.finishDocument(withSummary ? std::vector<std::string>{} : std::vector<std::string>{kPrefectureSummarySheet});
  });
}

}  // namespace zamru::reports
