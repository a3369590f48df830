// "地目別": the parcels of each place by land category (before or after the survey, item
// 150), one page for each category of a place, with a count line per category, a subtotal
// per place and the grand total "合　計".
#include "data/key_list.h"
#include "reports/cadastral/cadastral_records.h"
#include "reports/cadastral/cadastral_sheets.h"
#include "reports/cadastral/land_categories.h"
#include "reports/common/key_fields.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "text/number_format.h"
#include "text/round_area.h"
#include "text/vbstring.h"

namespace zamru::reports::cadastral {

namespace {

// Body lines of each 20-row page begin at line kFirstLine, and a page is opened once
// needsPage(kLastLine) reports the current one full.
constexpr int kFirstLine = 5, kLastLine = 20;

// A tally's area is rounded with roundArea(…, 2, 1) and then shown with two decimals.
std::string areaSum(double squareMetres) { return text::formatFixed(text::roundArea(squareMetres, 2, 1), 2); }

// The count and area of one category, one place or the whole list; add folds a closed lower level
// into the one above it.
struct Tally {
  int parcels = 0;
  double area = 0;
  void add(const Tally& t) {
    parcels += t.parcels;
    area += t.area;
  }
};

}  // namespace

void WriteDistrictCategoryTable(CadastralRun& run) {
  const Site& site = run.site;
  ExcelContext& xl = run.excel;
  // After the survey the category and area come from columns 41 and 42, before it from 11 and 12.
  const bool after = AfterSurvey(run.items);
  const int categoryCol = after ? 41 : 11;
  const int areaCol = after ? 42 : 12;
  xl.setCell(1, 7, after ? "＜調査後＞" : "＜調査前＞");

  KeyList keys;
  for (int i = 1; i <= site.landCount; ++i) {
    const std::string& placeKey = site.placeOrder[i];
    const int r = LandRowOf(site, placeKey, kPlaceOrderRowAt);
    const std::string category = site.land(r, categoryCol).asText();
    // A parcel without a category is neither listed nor counted in any total.
    if (category.empty()) continue;
    // The key holds 40 characters of place key, the 3-digit category number, the category padded
    // to 7, then the rest of the place key; the loop reads its last 5 characters as the land row.
    // Sorting therefore groups by place, then by category in list order.
    keys.push_back(text::left(placeKey, 40) + CategoryKey(category) + FixedText(category, 7) + text::mid(placeKey, 41));
  }
  if (keys.count() > 1) SortKeyList(keys, 1, keys.count());

  PagedSheet pages(xl, 1, 20);
  auto nextRow = [&](bool forceNewPage) {
    if (forceNewPage || pages.needsPage(kLastLine)) pages.openPage(kFirstLine);
    return pages.row(pages.line++);
  };
  auto countLine = [&](int col, const std::string& label, const Tally& t) {
    const int row = nextRow(false);
    xl.setCell(row, col, label);
    xl.setCell(row, 5, std::to_string(t.parcels) + "筆");
    xl.setCell(row, 6, areaSum(t.area));
  };
  Tally category, place, all;
  std::string currentPlace, currentCategory, placeName, categoryName;
  for (int i = 1; i <= keys.count(); ++i) {
    xl.showRecordNumber(i, keys.count());
    const std::string placeKey = text::left(keys[i], 40);
    const std::string categoryKey = text::mid(keys[i], 41, 10);
    const int r = std::stoi(text::right(keys[i], 5));
    // A new place always counts as a new category too, so it also starts a page.
    const bool newPlace = i == 1 || placeKey != currentPlace;
    const bool newCategory = newPlace || categoryKey != currentCategory;
    // The category count is written first, so its tally reaches the place before the place
    // subtotal is printed.
    if (i > 1 && newCategory) {
      countLine(3, "計", category);
      place.add(category);
      category = {};
    }
    if (i > 1 && newPlace) {
      countLine(2, placeName + " 小計", place);
      all.add(place);
      place = {};
    }
    currentPlace = placeKey;
    currentCategory = categoryKey;
    placeName = site.land(r, 5).asText() + site.land(r, 6).asText();
    categoryName = KeyField(keys[i], 44, 7);
    // This is checked before nextRow advances: the names head a category's first line and the
    // first line of each continuation page.
    const bool pageStart = newCategory || pages.needsPage(kLastLine);
    const int row = nextRow(newCategory);
    if (pageStart) {
      xl.setCell(row, 2, placeName);
      xl.setCell(row, 3, categoryName);
    }
    xl.setCell(row, 4, JoinedColumns(site.landTable, r, 7, 9));
    xl.setCell(row, 6, AreaText(site.land(r, areaCol)));
    xl.setCell(row, 7, site.land(r, kColChangeItem).asText());
    ++category.parcels;
    category.area += site.land(r, areaCol).numericValue();
  }
  // With no keys, only the heading is written and no page is finished.
  if (keys.empty()) return;
  countLine(3, "計", category);
  place.add(category);
  countLine(2, placeName + " 小計", place);
  all.add(place);
  countLine(2, "合　計", all);
  pages.finish();
}

}  // namespace zamru::reports::cadastral
