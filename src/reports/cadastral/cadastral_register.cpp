// The cadastral register "地籍簿": heading in rows 1 to 4, eleven record lines a page.
#include "reports/cadastral/cadastral_records.h"
#include "reports/cadastral/cadastral_sheets.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "text/place_forms.h"

namespace zamru::reports::cadastral {

void WriteCadastralRegister(CadastralRun& run) {
  const Site& site = run.site;
  const bool after = AfterSurvey(run.items);
  constexpr int kLines = 11;
  PagedSheet pages(run.excel, 5, kLines);
  ForEachRecord(run.excel, site, run.choices, [&](int r) {
    // Each record takes one line; before it is written, a new page block is opened whenever
    // needsPage(kLines) says the current one cannot take it.
    if (pages.needsPage(kLines)) pages.openPage();
    const int row = pages.row(pages.line++);
    auto set = [&](int col, const std::string& v) { run.excel.setCell(row, col, v); };
    set(2, text::StripOazaWords("", site.land(r, 6).asText()).aza);
    set(3, JoinedColumns(site.landTable, r, 7, 9));
    set(4, site.land(r, 11).asText());
    set(5, AreaText(site.land(r, 12)));
    set(7, OwnerAddressAndName(site, r));
    // Item 150 = 1 fills columns 9 to 16 from Land columns 39 to 46; otherwise those cells keep
    // the template's contents.
    if (after) {
      set(9, site.land(r, 39).asText());
      set(10, site.land(r, 40).asText());
      set(11, site.land(r, 41).asText());
      set(12, AreaText(site.land(r, 42)));
      set(14, OwnerAfterSurvey(site, r));
      set(15, site.land(r, 45).asText());
      set(16, site.land(r, 46).asText());
    }
    const std::string realEstate = RealEstateNumber(site, run.choices, r);
    // Column 17 is written only under ChkFDU, and only when the number is not empty.
    if (!realEstate.empty()) set(17, realEstate);
  });
  pages.finish();
}

}  // namespace zamru::reports::cadastral
