// "異動別": the parcels with a change item, grouped by the item, ten lines a page; every
// item starts its own page headed "異動項目：" and the item.
#include "data/key_list.h"
#include "reports/cadastral/cadastral_records.h"
#include "reports/cadastral/cadastral_sheets.h"
#include "reports/common/key_fields.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "text/vbstring.h"

namespace zamru::reports::cadastral {

void WriteChangeItemsList(CadastralRun& run) {
  const Site& site = run.site;
  KeyList keys;
  for (int r = 1; r <= site.landCount; ++r) {
    const std::string item = site.land(r, kColChangeItem).asText();
    if (item.empty()) continue;
    // Each key holds the item and the detail, each padded to ten characters, plus the row in five
    // digits. Sorting therefore groups parcels by item, then by detail, then by row. The row is
    // read back from position 21.
    keys.push_back(FixedText(item, 10) + FixedText(ChangeDetail(site, run.choices, r), 10) + FixedNumber(r, 5));
  }
  // Without any change item the sheet keeps its template contents and finish is not called.
  if (keys.empty()) return;
  SortKeyList(keys, 1, keys.count());
  const bool after = AfterSurvey(run.items);
  constexpr int kFirstLine = 5, kLastLine = 14;
  PagedSheet pages(run.excel, 1, 14);
  std::string current;
  for (int i = 1; i <= keys.count(); ++i) {
    run.excel.showRecordNumber(i, keys.count());
    const std::string item = KeyField(keys[i], 1, 10);
    const int r = std::stoi(text::mid(keys[i], 21, 5));
    if (pages.page() == 0 || item != current || pages.line > kLastLine) {
      pages.openPage(kFirstLine);
      run.excel.setCell(pages.row(1), 14, "異動項目：" + item);
      current = item;
    }
    const int row = pages.row(pages.line++);
    auto set = [&](int col, const std::string& v) { run.excel.setCell(row, col, v); };
    set(2, site.land(r, 4).asText() + site.land(r, 5).asText());
    set(3, JoinedColumns(site.landTable, r, 7, 9));
    set(4, site.land(r, 11).asText());
    set(5, AreaText(site.land(r, 12)));
    set(7, OwnerAddressAndName(site, r));
    // Unlike the register, column 46 and the real-estate number are not written here.
    if (after) {
      set(9, site.land(r, 39).asText());
      set(10, site.land(r, 40).asText());
      set(11, site.land(r, 41).asText());
      set(12, AreaText(site.land(r, 42)));
      set(14, OwnerAfterSurvey(site, r));
      set(15, site.land(r, 45).asText());
    }
  }
  pages.finish();
}

}  // namespace zamru::reports::cadastral
