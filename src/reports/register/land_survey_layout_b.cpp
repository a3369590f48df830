// Layout B of the land survey table: the register survey form "土地登記簿A4" (25 rows a page)
// or its agriculture-ministry variant "土地登記簿農" (27 rows, everything from line 8 on one
// row lower), three co-owners a page.
#include <algorithm>
#include <optional>
#include <vector>

#include "reports/common/cell_values.h"
#include "reports/common/co_owner_text.h"
#include "reports/common/free_cells.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/common/place_walk.h"
#include "reports/common/serial_numbers.h"
#include "reports/register/land_survey_layouts.h"
#include "text/co_owner_text.h"

namespace zamru::reports::survey {

namespace {

// Cells of the template that name the Land column they print (0 = unused); the program
// reads and empties them before the first page is copied.
const std::vector<std::pair<int, int>> kFreeCells = {{20, 6}, {21, 6}, {22, 6},  {22, 9},
                                                     {22, 12}, {23, 6}, {23, 12}, {25, 2}};
constexpr int kOwnersPerPage = 3;

class LayoutB {
 public:
  LayoutB(reports::ExcelContext& excel, const Site& site, const SettingsItems& items, bool farm)
      : xl_(excel),
        site_(site),
        o_(farm ? 1 : 0),
        serials_(items),
        surveyDate_(EraText(ItemCell(items, 39))),
        surveyor_(ItemCell(items, 43)) {
    xl_.rowsPerPage = farm ? 27 : 25;
    xl_.pageCounter = 1;
    block_ = "1:" + std::to_string(xl_.rowsPerPage);
  }

  // One copy of the emptied template page serves every page (it does not change).
  void copyTemplatePage() { xl_.copyRows(block_); }

  void readFreeCells() { free_.emplace(xl_, kFreeCells); }

  void writeParcel(int r) {
    const CoOwnerGroup* group = CoOwnerGroupOf(site_, site_.land(r, Site::kColCoOwnerGroup));
    const int owners = group ? group->last - group->first + 1 : 1;
    const int pages = (owners + kOwnersPerPage - 1) / kOwnersPerPage;
    // All pages of one parcel carry the same serial number.
    const Cell serial = serials_.printed() ? serials_.next(site_, r) : Cell{};
    for (int k = 1; k <= pages; ++k) {
      if (k > 1) ++xl_.pageCounter;
      xl_.pasteAtRow(xl_.pageCounter * xl_.rowsPerPage + 1);
      b_ = xl_.pageCounter * xl_.rowsPerPage;
      if (serials_.printed()) set(3, 14 + o_, serial);
      writeParcelData(r);
      writeOwners(r, group, k);
    }
    ++xl_.pageCounter;
  }

  void finish() {
    xl_.deleteRows(block_);
    xl_.selectTopLeft();
  }

 private:
  void set(int line, int col, const Cell& v) { WriteValue(xl_, b_ + line, col, v); }
  void set(int line, int col, const std::string& v) { xl_.setCell(b_ + line, col, v); }
  const Cell& land(int r, int c) const { return site_.land(r, c); }

  void writeParcelData(int r) {
    const bool farm = o_ == 1;
    set(3, 4 + o_, surveyDate_);
    set(3, 9 + o_, surveyor_);
    set(5, 4, JoinedColumns(site_.landTable, r, 2, 6));
    set(6, 4, JoinedColumns(site_.landTable, r, 7, 9));
    set(6, farm ? 9 : 7, land(r, 10));
    if (farm) set(6, 15, land(r, 38));
    set(farm ? 7 : 6, farm ? 4 : 11, land(r, 11));
    // " ㎡" follows an area only; an empty area stays empty.
    if (!land(r, 12).isEmpty()) set(farm ? 7 : 6, farm ? 12 : 14, land(r, 12).asText() + " ㎡");
    set(16 + o_, 6, land(r, 44));
    set(17 + o_, 6, land(r, 43));
    set(18 + o_, 6, land(r, 21));
    set(18 + o_, 9, land(r, 24));
    set(18 + o_, 12 + o_, land(r, 22));
    set(19 + o_, 6, land(r, 46));
    set(19 + o_, 12 + o_, land(r, 47));
    free_->write(xl_, site_, r, b_, o_);
  }

  void writeOwners(int r, const CoOwnerGroup* group, int page) {
    if (land(r, 31).asText() == kUnregistered) {
      set(7 + o_, 4, land(r, 32));
    } else if (group) {
      WriteCoOwnerPage(site_, *group, page, kOwnersPerPage, 8 + o_, 6, 14 + o_,
                       [this](int line, int column, const auto& value) { set(line, column, value); });
    } else {
      set(9 + o_, 6, land(r, 32));
      set(10 + o_, 6, land(r, 31));
    }
  }

  reports::ExcelContext& xl_;
  const Site& site_;
  const int o_;
  SerialNumbers serials_;
  // The same on every page: worked out once.
  const std::string surveyDate_;
  const Cell surveyor_;
  std::optional<FreeCells> free_;
  std::string block_;  // the page block "1:N"
  int b_ = 0;          // first row of the current page minus one
};

}  // namespace

void WriteLayoutB(reports::ExcelContext& excel, const Site& site, const SettingsItems& items, bool farmForm) {
  LayoutB layout(excel, site, items, farmForm);
  layout.readFreeCells();
  layout.copyTemplatePage();
  ForEachPlace(excel, site, [&](int row) { layout.writeParcel(row); });
  layout.finish();
}

}  // namespace zamru::reports::survey
