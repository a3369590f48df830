// The cadastral survey sheets: "調査票1" for field work (one parcel a page), its boundary
// variant "境界調査票" (two parcels a page) and "調査票2" for data output.
#include "reports/cadastral/cadastral_records.h"
#include "reports/cadastral/cadastral_sheets.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"

namespace zamru::reports::cadastral {

namespace {

constexpr int kColE = 5, kColF = 6, kColG = 7, kColI = 9, kColJ = 10, kColK = 11, kColM = 13, kColN = 14, kColB = 2;

// The page row of the "[課税地目]" line of the k-th record (0 or 1) on a page of `rows`
// rows, or 0 for none. Item 152 counts only when it is a row of the page. On the boundary
// sheet a row of either half names the same line of both records (15 rows apart), so the
// second record no longer overwrites the first one's; a line below the second record's
// last row has no counterpart.
int TaxCategoryRow(const SettingsItems& items, int rows, bool twoPerPage, int k) {
  const int r = items.integer(152);
  if (r < 1 || r > rows) return 0;
  if (!twoPerPage) return r;
  const int base = r >= 17 ? r - 15 : r;
  const int row = base + 15 * k;
  return row <= rows ? row : 0;
}

std::string TaxCategoryText(const Site& site, int row) {
  const Cell& current = site.land(row, 19);
  return "[課税地目] " + (current.isEmpty() ? site.land(row, 11) : current).asText();
}

}  // namespace

void WriteFieldSurveySheet(CadastralRun& run) {
  const Site& site = run.site;
  const bool twoPerPage = run.choices.check3;
  const int rows = twoPerPage ? 29 : 45;
  const bool after = AfterSurvey(run.items);
  PagedSheet pages(run.excel, 1, rows);
  int k = 0;  // the record's place on its page
  ForEachRecord(run.excel, site, run.choices, [&](int r) {
    if (k == 0) pages.openPage();
    const int offset = twoPerPage ? (k == 0 ? 1 : 16) : 0;
    auto set = [&](int line, int col, const std::string& v) { run.excel.setCell(pages.row(offset + line), col, v); };
    set(2, kColE, site.land(r, 47).asText());
    const std::string realEstate = RealEstateNumber(site, run.choices, r);
    if (!realEstate.empty()) set(2, kColJ, realEstate);
    set(8, kColE, JoinedColumns(site.landTable, r, 5, 9));
    set(9, kColF, site.land(r, 11).asText());
    set(9, kColI, AreaWithUnit(site.land(r, 12)));
    set(10, kColE, site.land(r, 31).asText());
    set(11, kColE, OwnerName(site, r));
    set(13, kColG, site.land(r, 21).asText());
    if (after) {
      set(8, kColJ, JoinedColumns(site.landTable, r, 39, 40));
      set(9, kColK, site.land(r, 41).asText());
      set(10, kColJ, site.land(r, 43).asText());
      set(11, kColJ, site.land(r, 44).asText());
    }
    if (const int taxRow = TaxCategoryRow(run.items, rows, twoPerPage, k))
      run.excel.setCell(pages.row(taxRow), kColB, TaxCategoryText(site, r));
    k = twoPerPage ? 1 - k : 0;
  });
  pages.finish();
}

void WriteDataSurveySheet(CadastralRun& run) {
  const Site& site = run.site;
  const bool after = AfterSurvey(run.items);
  PagedSheet pages(run.excel, 1, 30);
  ForEachRecord(run.excel, site, run.choices, [&](int r) {
    pages.openPage();
    auto set = [&](int line, int col, const std::string& v) { run.excel.setCell(pages.row(line), col, v); };
    set(2, kColE, site.land(r, 47).asText());
    set(2, kColM, site.land(r, 49).asText());
    set(4, kColE, JoinedColumns(site.landTable, r, 5, 9));
    set(5, kColF, site.land(r, 11).asText());
    set(5, kColI, AreaWithUnit(site.land(r, 12)));
    set(9, kColG, site.land(r, 21).asText());
    // Without an owner the template's text of row 10 stays.
    if (const std::string address = OwnerAddress(site, r); !address.empty()) set(10, kColE, address);
    set(11, kColE, OwnerName(site, r));
    const std::string realEstate = RealEstateNumber(site, run.choices, r);
    if (!realEstate.empty()) set(12, kColE, realEstate);
    if (after) {
      set(4, kColJ, JoinedColumns(site.landTable, r, 39, 40));
      set(5, kColK, site.land(r, 41).asText());
      set(5, kColN, AreaWithUnit(site.land(r, 42)));
      set(6, kColJ, site.land(r, 43).asText());
      set(7, kColJ, site.land(r, 44).asText());
    }
  });
  pages.finish();
}

}  // namespace zamru::reports::cadastral
