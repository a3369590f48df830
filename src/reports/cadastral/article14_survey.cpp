/*
 * Fills the three sheets of the article-14 workbook from the site's land table and the settings
 * items. TSK_14J opens a working copy of the template, then writes the survey forms, the survey
 * table and the parcel list in that order, and finishes the document. Each sheet is filled by
 * walking the parcels with ForEachPlace and placing rows through a PagedSheet that opens a new
 * page when the current one is full. Any std::exception is reported and turns into false.
 */
#include "reports/cadastral/article14_survey.h"

#include "reports/common/cell_values.h"
#include "reports/common/co_owner_text.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/common/place_walk.h"
#include "reports/engine/report_working_copy.h"
#include "text/co_owner_text.h"

namespace zamru::reports {

namespace {

struct Article14 {
  ExcelContext& xl;
  const Site& site;
  const SettingsItems& items;
  // Setting item 150 equal to 1 switches on the extra columns of the survey forms and the parcel
  // list.
  bool after() const { return items.integer(150) == 1; }
  const Cell& land(int r, int c) const { return site.land(r, c); }
  // The owner's column 6 in the person table, found through the parcel's owner.
  std::string ownerAddress(int r) const { return PersonCell(site, OwnerOf(site, site.landTable, r), 6).asText(); }

  // "調査書": one parcel a page of 52 rows; the survey dates and surveyors (items 39, 40,
  // 43, 44) and the office (item 4) are put on the template page, so every page has them.
  void surveyForms() {
    xl.selectSheet("調査書");
    xl.setCell(17, 4, EraText(ItemCell(items, 39)));
    xl.setCell(17, 9, ItemCell(items, 43));
    xl.setCell(18, 4, EraText(ItemCell(items, 40)));
    xl.setCell(18, 9, ItemCell(items, 44));
    xl.setCell(52, 6, ItemCell(items, 4));
    PagedSheet pages(xl, 1, 52);
    ForEachPlace(xl, site, [&](int r) {
      pages.openPage();
      // Both helpers turn a line number within the current page into a sheet row through
      // pages.row.
      auto set = [&](int line, int col, const Cell& v) { WriteValue(xl, pages.row(line), col, v); };
      auto setText = [&](int line, int col, const std::string& v) { xl.setCell(pages.row(line), col, v); };
      set(4, 4, land(r, 47));
      setText(5, 4, JoinedColumns(site.landTable, r, 5, 6));
      setText(6, 4, JoinedColumns(site.landTable, r, 7, 9));
      set(7, 4, land(r, 11));
      // The unit is appended only when the area cell has a value; an empty area leaves the line
      // blank.
      if (!land(r, 12).isEmpty()) setText(8, 4, land(r, 12).asText() + "㎡");
      set(9, 4, land(r, 31));
      // An owner number of 0 means no owner, so no address is written.
      if (OwnerOf(site, site.landTable, r) != 0) setText(11, 4, ownerAddress(r));
      setText(13, 4, OwnerWithOthers(site, site.landTable, r));
      set(16, 4, land(r, 21));
      if (after()) {
        set(5, 7, land(r, 39));
        set(6, 7, land(r, 40));
        // Column 41 is written only when it has a value, so an empty cell leaves the template text
        // in place.
        if (!land(r, 41).isEmpty()) set(7, 7, land(r, 41));
      }
      for (int k = 0; k < 4; ++k) set(3 + 2 * k, 12, land(r, 58 + k));
    });
    pages.finish();
  }

  // "調査表": one line per parcel, a co-owned parcel's co-owners on lines of their own;
  // a list that goes on over a page repeats its parcel's lot first.
  void surveyTable() {
    xl.selectSheet("調査表");
    constexpr int kLines = 23;
    xl.setCell(4, 9, ItemCell(items, 4));
    PagedSheet pages(xl, 8, kLines);
    // Returns the sheet row for the next line and advances pages.line. When the page is full, it
    // opens a new one; for a co-owner line it first writes the parcel's lot in column 2 of that
    // same row, so a continued list starts with its lot.
    auto nextRow = [&](int r, bool parcelLine) {
      if (pages.needsPage(kLines)) {
        pages.openPage();
        if (!parcelLine) xl.setCell(pages.row(pages.line), 2, JoinedColumns(site.landTable, r, 7, 9));
      }
      return pages.row(pages.line++);
    };
    ForEachPlace(xl, site, [&](int r) {
      // Rewritten for every parcel before its line is placed, so the cell holds the current
      // parcel's joined columns 2 to 5.
      xl.setCell(4, 3, JoinedColumns(site.landTable, r, 2, 5));
      const int row = nextRow(r, true);
      xl.setCell(row, 2, JoinedColumns(site.landTable, r, 7, 9));
      xl.setCell(row, 3, land(r, 11).asText());
      xl.setCell(row, 4, AreaText(land(r, 12)));
      xl.setCell(row, 7, PresenceFlag(land(r, 21)));
      xl.setCell(row, 8, PresenceFlag(land(r, 51)));
      xl.setCell(row, 9, land(r, 19).asText());
      const CoOwnerGroup* group = CoOwnerGroupOf(site, land(r, Site::kColCoOwnerGroup));
      // A parcel without a co-owner group takes its owner from land column 32, and the return
      // skips the co-owner lines.
      if (!group) {
        xl.setCell(row, 5, land(r, 32).asText());
        return;
      }
      for (int j = group->first; j <= group->last; ++j) {
        // The first co-owner shares the parcel's own line; each further one takes a new line. A
        // group from 4 to 6 therefore uses the parcel line plus two more.
        const int line = j == group->first ? row : nextRow(r, false);
        xl.setCell(line, 5, site.coOwners(j, 5).asText());
        xl.setCell(line, 6, text::shareText(site.coOwners(j, 3).asText()));
        xl.setCell(line, 7, PresenceFlag(site.coOwners(j, 10)));
      }
    });
    // C4 was written on the template rows above the block, which stay.
    pages.finish();
  }

  // "一覧表": eleven parcels a page.
  void parcelList() {
    xl.showProgress("一覧表を出力中");
    xl.selectSheet("一覧表");
    constexpr int kLines = 11;
    PagedSheet pages(xl, 6, kLines);
    ForEachPlace(xl, site, [&](int r) {
      // Both header cells are rewritten for each parcel, like C4 on the survey table.
      xl.setCell(4, 3, JoinedColumns(site.landTable, r, 2, 5));
      xl.setCell(2, 3, JoinedColumns(site.landTable, r, 2, 4));
      // The page check comes before the row is taken, so every eleventh parcel starts a new page.
      if (pages.needsPage(kLines)) pages.openPage();
      const int row = pages.row(pages.line++);
      xl.setCell(row, 1, JoinedColumns(site.landTable, r, 7, 9));
      xl.setCell(row, 2, land(r, 11).asText());
      xl.setCell(row, 3, AreaText(land(r, 12)));
      xl.setCell(row, 4, ownerAddress(r));
      xl.setCell(row, 5, OwnerWithOthers(site, site.landTable, r));
      xl.setCell(row, 7, land(r, 19).asText());
      xl.setCell(row, 8, PresenceFlag(land(r, 21)));
      // The extra columns are filled only when item 150 is 1; otherwise those cells stay
      // untouched.
      if (after()) {
        xl.setCell(row, 9, AreaText(land(r, 42)));
        xl.setCell(row, 10, JoinedColumns(site.landTable, r, 39, 40));
        xl.setCell(row, 11, land(r, 41).asText());
        xl.setCell(row, 12, land(r, 43).asText());
        xl.setCell(row, 13, land(r, 44).asText());
        xl.setCell(row, 14, land(r, 45).asText());
        xl.setCell(row, 16, land(r, 23).asText());
      }
    });
    pages.finish();
  }
};

}  // namespace

bool TSK_14J(ExcelContext& excel, const Site& site, const SettingsItems& items) {
  excel.startBatch(items);
  try {
    // The template is copied to a working file, and only the copy is written.
    excel.openWorkingCopy(programTemplate("\\法14条ORG.xls"), "\\法14条.xls");
    excel.showProgress("法14条(土地調査書)を出力中");
    Article14 doc{excel, site, items};
    doc.surveyForms();
    doc.surveyTable();
    doc.parcelList();
    excel.finishDocument();
    return true;
  } catch (const std::exception& e) {
    // Any failure in one of the three sheets is reported and stops the document; finishDocument is
    // not reached.
    reportGeneratorFailure(excel, e);
    return false;
  }
}

}  // namespace zamru::reports
