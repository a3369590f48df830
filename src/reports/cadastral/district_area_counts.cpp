// "地区別筆数": for each district (place part of the place order) the parcels and their
// area by area class, one page a district. The class bounds are the whole numbers in
// column B of the template's rows 6 to 34 (the lower bounds of classes 2 to 30), so an
// office changes the classes in the template.
#include <array>

#include "reports/cadastral/cadastral_records.h"
#include "reports/cadastral/cadastral_sheets.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/person_lookup.h"
#include "text/number_format.h"
#include "text/round_area.h"
#include "text/vbstring.h"

namespace zamru::reports::cadastral {

namespace {

constexpr int kClasses = 30;
constexpr int kFirstClassRow = 5;  // class k on line 4 + k
constexpr int kTotalLine = 35;

struct ClassSums {
  std::array<int, kClasses + 1> parcels{};
  std::array<double, kClasses + 1> area{};
};

}  // namespace

void WriteDistrictAreaCounts(CadastralRun& run) {
  const Site& site = run.site;
  ExcelContext& xl = run.excel;
  std::array<double, kClasses + 1> lower{};  // lower bound of class k (class 1 from 0)
  for (int k = 2; k <= kClasses; ++k) lower[k] = static_cast<double>(static_cast<long long>(xl.sheet().cell(4 + k, 2).numericValue()));
  auto classOf = [&](double area) {
    int k = 1;
    for (int c = 2; c <= kClasses; ++c)
      if (area >= lower[c]) k = c;
    return k;
  };
  const int areaCol = AfterSurvey(run.items) ? 42 : 12;

  PagedSheet pages(xl, 1, 36);
  auto writeDistrict = [&](const std::string& name, const ClassSums& s) {
    int parcels = 0;
    double area = 0;
    for (int k = 1; k <= kClasses; ++k) {
      parcels += s.parcels[k];
      area += s.area[k];
    }
    if (parcels == 0) return;
    pages.openPage();
    xl.setCell(pages.row(2), 2, "地区名　" + name);
    for (int k = 1; k <= kClasses; ++k) {
      if (s.parcels[k] == 0) continue;
      const int row = pages.row(kFirstClassRow - 1 + k);
      xl.setCell(row, 4, static_cast<double>(s.parcels[k]));
      xl.setCell(row, 5, text::formatFixed(100.0 * s.parcels[k] / parcels, 1));
      xl.setCell(row, 6, text::formatFixed(text::roundArea(s.area[k], 2, 1), 2));
      xl.setCell(row, 8, text::formatFixed(s.area[k] / s.parcels[k], 2));
    }
    const int total = pages.row(kTotalLine);
    xl.setCell(total, 4, static_cast<double>(parcels));
    xl.setCell(total, 5, text::formatFixed(100.0, 1));
    xl.setCell(total, 6, text::formatFixed(text::roundArea(area, 2, 1), 2));
    xl.setCell(total, 8, text::formatFixed(area / parcels, 2));
  };

  std::string district, name;
  ClassSums sums;
  for (int i = 1; i <= site.landCount; ++i) {
    xl.showRecordNumber(i, site.landCount);
    const std::string& key = site.placeOrder[i];
    const int r = LandRowOf(site, key, kPlaceOrderRowAt);
    if (i > 1 && text::left(key, 40) != district) {
      writeDistrict(name, sums);
      sums = {};
    }
    district = text::left(key, 40);
    name = site.land(r, 5).asText() + site.land(r, 6).asText();
    // A parcel without area (one that the survey found gone) has no class.
    if (site.land(r, areaCol).isEmpty()) continue;
    const double area = site.land(r, areaCol).numericValue();
    const int k = classOf(area);
    ++sums.parcels[k];
    sums.area[k] += area;
  }
  writeDistrict(name, sums);
  if (pages.page() > 0) pages.finish();
}

}  // namespace zamru::reports::cadastral
