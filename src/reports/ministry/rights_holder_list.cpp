// 権利者調査表（一覧）: two lines a parcel in place order — the register's owner and the
// owner's personal data; a new place (Land columns 1 and 2) always opens a new page.
// The title rows 1 and 2 stay once at the top; the page block is rows 3 to 34.
#include <string>

#include "reports/common/cell_values.h"
#include "reports/common/co_owner_text.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/common/place_walk.h"
#include "reports/ministry/survey_list_sections.h"
#include "reports/ministry/survey_lists.h"
#include "text/place_forms.h"

namespace zamru::reports::ministry {

namespace {

constexpr int kBlockFirstRow = 3;
constexpr int kRows = 32;
constexpr int kFirstLine = 5;  // sheet row 7 of the first page
constexpr int kLastLine = 32;

}  // namespace

void WriteRightsHolderList(ExcelContext& excel, const Site& site, const SettingsItems& items) {
  excel.showProgress("権利者調査表（一覧）を出力中");
  excel.selectSheet(kMinistryListSheets[kRightsHolderLayout]);
  excel.setCell(3, 10, EraText(ItemCell(items, 39)));
  excel.setCell(3, 13, ItemCell(items, 43));
  PagedSheet sheet(excel, kBlockFirstRow, kRows);
  std::string place;
  const int remarksItem = items.integer(10);
  ForEachPlace(excel, site, [&](int r) {
    const auto land = [&](int c) -> const Cell& { return site.land(r, c); };
    const std::string key = JoinedColumns(site.landTable, r, 1, 2);
    if (sheet.needsPage(kLastLine) || key != place) {
      sheet.openPage(kFirstLine);
      excel.setCell(sheet.row(1), 2, key);
      place = key;
    }
    const int row = sheet.row(sheet.line);
    const auto set = [&](int rowOffset, int col, const Cell& v) { WriteValue(excel, row + rowOffset, col, v); };
    const auto setText = [&](int rowOffset, int col, const std::string& v) { excel.setCell(row + rowOffset, col, v); };
    setText(0, 1, land(29).asText());
    const text::OazaNames names = text::StripOazaWords(land(5).asText(), land(6).asText());
    setText(0, 2, names.oaza);
    setText(0, 3, names.aza);
    setText(0, 4, JoinedColumns(site.landTable, r, 7, 9));
    set(0, 5, land(12));
    setText(0, 7, PresenceFlag(land(21)));
    set(0, 14, RemarksOf(site.landTable, r, remarksItem));
    setText(0, 15, PresenceFlag(land(20)));
    if (land(31).asText() != kUnregistered) set(0, 6, land(31));
    setText(1, 6, OwnerWithOthers(site, site.landTable, r));
    if (const int o = OwnerOf(site, site.landTable, r); o > 0) {
      set(0, 8, site.persons(o, 6));
      set(1, 8, site.persons(o, 1));
      if (!site.persons(o, 3).isEmpty()) setText(0, 10, EraText(site.persons(o, 3)));
      set(0, 11, site.persons(o, 8));
      if (!site.persons(o, 4).isEmpty()) setText(0, 12, EraText(site.persons(o, 4)) + "(亡)");
    }
    sheet.line += 2;
  });
  sheet.finish();
}

}  // namespace zamru::reports::ministry
