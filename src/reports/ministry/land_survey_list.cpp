// 土地調査表（一覧）: one line a parcel in place order, its owners (or every co-owner) on
// the lines below; a new place (Land columns 1 and 2) always opens a new page.
#include <string>

#include "reports/common/cell_values.h"
#include "reports/common/co_owner_text.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/common/place_walk.h"
#include "reports/ministry/survey_list_sections.h"
#include "reports/ministry/survey_lists.h"

namespace zamru::reports::ministry {

namespace {

// Where the columns of a layout differ: the owner's name, address and register flag move
// right on "特N-1" and "特N-2", and so does the remarks column.
struct ListLayout {
  int rows;         // N, the page block
  int nameShift;    // a
  int addressShift; // b
  int flagShift;    // f
  int remarksCol;
};

ListLayout layoutOf(int layout) {
  switch (layout) {
    case 2: return {27, 5, 3, 2, 18};
    case 4: return {22, 0, 0, 2, 17};
    default: return {22, 0, 0, 0, 15};
  }
}

constexpr int kFirstLine = 7;

class SurveyList {
 public:
  SurveyList(ExcelContext& excel, const Site& site, const SettingsItems& items, int layout)
      : xl_(excel), site_(site), items_(items), layout_(layout), cols_(layoutOf(layout)),
        sheet_(excel, 1, cols_.rows) {}

  void prepareTemplate() {
    if (layout_ != 0 && layout_ != 2) return;
    const int col = 13 + cols_.addressShift;
    xl_.setCell(1, col, EraText(ItemCell(items_, 39)));
    xl_.setCell(2, col, ItemCell(items_, 4));
    xl_.setCell(3, col, ItemCell(items_, 43));
  }

  void writeParcel(int r) {
    const std::string key = JoinedColumns(site_.landTable, r, 1, 2);
    if (sheet_.needsPage(lastLine()) || key != key_) {
      sheet_.openPage(kFirstLine);
      set(3, 3, key);
      key_ = key;
    }
    writeParcelLine(r, sheet_.line);
    const CoOwnerGroup* group = CoOwnerGroupOf(site_, site_.land(r, Site::kColCoOwnerGroup));
    if (!group) {
      set(sheet_.line, 10 + cols_.nameShift, site_.land(r, 32));
      if (site_.land(r, 31).asText() != kUnregistered) set(sheet_.line, 11 + cols_.addressShift, site_.land(r, 31));
      ++sheet_.line;
      return;
    }
    for (int k = group->first; k <= group->last; ++k) {
      if (sheet_.line > lastLine()) {
        // The co-owners go on over the page: the place and the parcel are repeated.
        sheet_.openPage(kFirstLine);
        set(layout_ == 0 ? 4 : 3, 3, key);
        writeParcelLine(r, sheet_.line);
      }
      set(sheet_.line, 10 + cols_.nameShift, CoOwnerWithShare(site_, k, xl_.shareSeparator));
      set(sheet_.line, 11 + cols_.addressShift, site_.coOwners(k, 4));
      ++sheet_.line;
    }
  }

  void finish() { sheet_.finish(); }

 private:
  int lastLine() const { return cols_.rows - 1; }

  void set(int line, int col, const Cell& v) { WriteValue(xl_, sheet_.row(line), col, v); }
  void set(int line, int col, const std::string& v) { xl_.setCell(sheet_.row(line), col, v); }

  void writeParcelLine(int r, int line) {
    const auto land = [&](int c) -> const Cell& { return site_.land(r, c); };
    set(line, 2, land(29));
    set(line, 3, JoinedColumns(site_.landTable, r, 3, 6));
    set(line, 4, JoinedColumns(site_.landTable, r, 7, 8));
    const BranchParts branch = SplitBranch(land(9));
    if (!branch.sign.empty()) {
      set(line, 5, branch.sign);
      set(line, 6, branch.number);
    }
    set(line, 7, land(11));
    set(line, 8, AreaText(land(12)));
    if (layout_ == 2 && !land(10).isEmpty()) set(line, 9, "-" + land(10).asText());
    set(line, 14 + cols_.flagShift, PresenceFlag(land(21)));
    set(line, cols_.remarksCol, RemarksOf(site_.landTable, r, items_.integer(10)));
    if (layout_ == 2) {
      set(line, 10, EraText(land(25)));
      if (!land(26).isEmpty()) set(line, 11, "第" + land(26).asText() + "号");
      set(line, 12, EraText(land(27)));
      set(line, 13, land(28));
      set(line, 17, PresenceFlag(land(13)));
    } else if (layout_ == 4) {
      set(line, 14, land(28));
      set(line, 15, EraText(land(27)));
    }
  }

  ExcelContext& xl_;
  const Site& site_;
  const SettingsItems& items_;
  int layout_;
  ListLayout cols_;
  PagedSheet sheet_;
  std::string key_;  // the place of the current page
};

}  // namespace

void WriteLandSurveyList(ExcelContext& excel, const Site& site, const SettingsItems& items, int layout) {
  excel.showProgress("土地調査表（一覧）を出力中");
  excel.selectSheet(kMinistryListSheets[layout]);
  SurveyList list(excel, site, items, layout);
  list.prepareTemplate();
  ForEachPlace(excel, site, [&](int row) { list.writeParcel(row); });
  list.finish();
}

}  // namespace zamru::reports::ministry
