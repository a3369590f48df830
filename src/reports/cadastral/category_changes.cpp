// "筆面変動": parcels and areas (thousand square metres) of each category before and after
// the survey, then the cases and parcels of the change items.
#include <set>
#include <utility>

#include "reports/cadastral/cadastral_records.h"
#include "reports/cadastral/cadastral_sheets.h"
#include "reports/cadastral/category_area_table.h"
#include "reports/cadastral/land_categories.h"
#include "text/number_format.h"
#include "text/round_area.h"

namespace zamru::reports::cadastral {

namespace {

constexpr int kFirstSlotRow = 5, kTotalRow = 33, kFirstItemRow = 37;
constexpr const char* kCountedItems[] = {"所在変更", "地番変更", "地目変更", "筆界変更",
                                         "地積訂正", "住所変更", "氏名変更"};

// Thousand square metres: the sum is rounded once, half up, to two decimals.
std::string thousands(double squareMetres) {
  return text::formatFixed(text::roundArea(squareMetres / 1000, 2, 1), 2);
}

int itemIndex(const std::string& item) {
  if (item.empty() || item == "無し") return -1;
  for (int i = 0; i < 7; ++i)
    if (item == kCountedItems[i]) return i;
  return 7;  // その他
}

}  // namespace

void WriteCategoryChanges(CadastralRun& run) {
  const Site& site = run.site;
  ExcelContext& xl = run.excel;
  const bool after = AfterSurvey(run.items);
  const auto sums = SumByCategory(site, after);
  xl.setCell(2, 2, "地区名称 " + DistrictName(site));
  CategorySums total;
  for (int slot = 1; slot <= 28; ++slot) {
    const CategorySums& s = sums[slot];
    const int row = kFirstSlotRow + slot - 1;
    if (slot <= 24) xl.setCell(row, 2, CategorySlotName(slot));
    if (s.parcelsBefore != 0) {
      xl.setCell(row, 3, static_cast<double>(s.parcelsBefore));
      xl.setCell(row, 4, thousands(s.areaBefore));
    }
    if (s.parcelsAfter != 0) {
      xl.setCell(row, 6, static_cast<double>(s.parcelsAfter));
      xl.setCell(row, 7, thousands(s.areaAfter));
    }
    if (after && (s.parcelsBefore != 0 || s.parcelsAfter != 0)) xl.setCell(row, 8, thousands(s.areaAfter - s.areaBefore));
    total.parcelsBefore += s.parcelsBefore;
    total.parcelsAfter += s.parcelsAfter;
    total.areaBefore += s.areaBefore;
    total.areaAfter += s.areaAfter;
  }
  xl.setCell(kTotalRow, 3, static_cast<double>(total.parcelsBefore));
  xl.setCell(kTotalRow, 4, thousands(total.areaBefore));
  if (after) {
    xl.setCell(kTotalRow, 6, static_cast<double>(total.parcelsAfter));
    xl.setCell(kTotalRow, 7, thousands(total.areaAfter));
    xl.setCell(kTotalRow, 8, thousands(total.areaAfter - total.areaBefore));
  }

  // A case is one change: parcels of one item that share a detail (column 38) are one
  // case, a parcel without detail is a case of its own.
  int parcels[8] = {}, cases[8] = {};
  std::set<std::pair<int, std::string>> seen;
  for (int r = 1; r <= site.landCount; ++r) {
    const int i = itemIndex(site.land(r, kColChangeItem).asText());
    if (i < 0) continue;
    ++parcels[i];
    const std::string detail = ChangeDetail(site, run.choices, r);
    if (detail.empty() || seen.insert({i, detail}).second) ++cases[i];
  }
  int allCases = 0, allParcels = 0;
  for (int i = 0; i < 8; ++i) {
    const int row = kFirstItemRow + i;
    xl.setCell(row, 2, i < 7 ? kCountedItems[i] : "その他");
    if (parcels[i] != 0) {
      xl.setCell(row, 5, static_cast<double>(cases[i]));
      xl.setCell(row, 7, static_cast<double>(parcels[i]));
    }
    allCases += cases[i];
    allParcels += parcels[i];
  }
  xl.setCell(kFirstItemRow + 8, 2, "計");
  xl.setCell(kFirstItemRow + 8, 5, static_cast<double>(allCases));
  xl.setCell(kFirstItemRow + 8, 7, static_cast<double>(allParcels));
  xl.selectTopLeft();
}

}  // namespace zamru::reports::cadastral
