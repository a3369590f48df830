// The current land list: sheet "一覧表" with the list page in rows 1-30 and the co-owner
// page in rows 31-60 of the template; output pages of 30 rows below them.
#include "reports/prefecture/land_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "reports/common/cell_values.h"
#include "reports/common/co_owner_text.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/prefecture/list_numbers.h"
#include "reports/prefecture/parcel_areas.h"
#include "text/co_owner_text.h"
#include "text/number_format.h"
#include "text/place_forms.h"
#include "text/round_area.h"
#include "text/vbstring.h"

namespace zamru::reports {

namespace {

constexpr int kRows = 30;
constexpr int kFirstLine = 6;
constexpr int kLastLine = 30;
constexpr int kCoOwnerModel = 1;  // the co-owner page is the second model page
constexpr const char* kSubtotal = "      合計";

class LandList {
 public:
  LandList(ExcelContext& excel, const Site& site, const SettingsItems& items, const text::AreaTolerance& tolerance)
      : xl_(excel), site_(site), items_(items), tolerance_(tolerance), pages_(excel, 1, kRows, 2), numbers_(items) {}

  void writeHeader() {
    for (int base : {0, kRows}) {
      xl_.setCell(base + 2, 3, ItemCell(items_, 50));
      xl_.setCell(base + 2, 5, ItemCell(items_, 51));
      xl_.setCell(base + 2, 8, ItemCell(items_, 52));
    }
    if (items_.integer(110) == 1) xl_.setCell(4, 14, std::string("元番地積"));
    if (items_.integer(59) == 1) xl_.setCell(3, 18, std::string("整理番号"));
  }

  void byOwner() {
    std::string previous = text::left(site_.registerOwnerOrder[1], 9);
    for (int n = 1; n <= site_.landCount; ++n) {
      xl_.showRecordNumber(n, site_.landCount);
      const std::string& entry = site_.registerOwnerOrder[n];
      const std::string key = text::left(entry, 9);
      if (key != previous) {
        // The owner's last line may have been the page's last: the subtotal then goes on
        // the next page instead of below the page, where the next page would cover it.
        if (pages_.line > kLastLine) openListPage();
        writeSubtotal();
        pages_.line += 2;
        subtotal_ = 0;
        // A group that does not fit starts a page of its own, unless the page is still
        // empty: a group longer than a page would only leave an empty page behind.
        if (pages_.line + linesOfGroup(n) > kLastLine && pages_.line > kFirstLine) openListPage();
      }
      if (pages_.needsPage(kLastLine)) openListPage();
      const int row = LandRowOf(site_, entry, kRegisterOwnerOrderRowAt);
      collectCoOwners(row);
      writeParcel(row);
      ++pages_.line;
      previous = key;
    }
    if (pages_.line > kLastLine) openListPage();
    writeSubtotal();
    writeCoOwnerPages();
  }

  void byPlace() {
    std::string previous;
    for (int n = 1; n <= site_.landCount; ++n) {
      xl_.showRecordNumber(n, site_.landCount);
      const int row = LandRowOf(site_, site_.placeOrder[n], kPlaceOrderRowAt);
      const std::string key = JoinedColumns(site_.landTable, row, 1, 5);
      if (key != previous || pages_.needsPage(kLastLine)) openListPage();
      writeParcel(row);
      ++pages_.line;
      previous = key;
    }
  }

  void finish() { pages_.finish(); }

 private:
  void set(int line, int col, const Cell& v) { WriteValue(xl_, pages_.row(line), col, v); }
  void set(int line, int col, const std::string& v) { xl_.setCell(pages_.row(line), col, v); }

  // Every list page carries the heading; the co-owners gathered for the page before go
  // first, so that their page follows the list page they belong to.
  void openListPage() {
    writeCoOwnerPages();
    pages_.openPage(kFirstLine);
  }

  // The lines the owner group from entry n on needs: the subtotal, a line per parcel and
  // one per further part that the group's parcels are likely to carry.
  int linesOfGroup(int n) const {
    const std::string key = text::left(site_.registerOwnerOrder[n], 9);
    int lines = 1;
    for (int i = n; i <= site_.landCount && text::left(site_.registerOwnerOrder[i], 9) == key; ++i) {
      const int row = LandRowOf(site_, site_.registerOwnerOrder[i], kRegisterOwnerOrderRowAt);
      lines += 1 + (site_.land(row, 16).isEmpty() ? 0 : 1) + (site_.land(row, 17).isEmpty() ? 0 : 1);
    }
    return lines;
  }

  void writeSubtotal() {
    set(pages_.line, 2, std::string(kSubtotal));
    if (subtotal_ != 0) set(pages_.line, 12, text::formatFixed(text::roundArea(subtotal_, 2, 0), 2));
  }

  void writeParcel(int row) {
    const ParcelAreas areas(site_, row, items_, tolerance_);
    const int line = pages_.line;
    set(line, 2, OwnerWithOthers(site_, site_.landTable, row));
    if (site_.land(row, 31).asText() != kUnregistered) set(line, 3, site_.land(row, 31));
    set(line, 4, JoinedColumns(site_.landTable, row, 2, 4));
    const text::OazaNames names = text::StripOazaWords(site_.land(row, 5).asText(), site_.land(row, 6).asText());
    set(line, 5, names.oaza);
    set(line, 6, names.aza);
    set(line, 7, JoinedColumns(site_.landTable, row, 7, 9));
    set(line, 8, site_.land(row, 11));
    set(line, 9, AreaText(site_.land(row, 12)));
    set(line, 10, LastBranchText(site_.land(row, 10)));
    const text::AreaBreakdown& ab = areas.breakdown;
    set(line, 11, ab.partCategory[0]);
    set(line, 12, ab.partArea[0]);
    if (!ab.remainderBySubtraction) set(line, 13, ab.remainderArea[0]);
    if (areas.parentArea != 0) set(line, 14, text::formatFixed(areas.parentArea, 2));
    set(line, 15, ab.remainderArea[0].empty() ? "全筆" : "分筆");
    set(line, 16, areas.checkMark);
    set(line, 17, site_.land(row, 21));
    set(line, 18, numbers_.next(site_, row));
    subtotal_ += ab.partTotal;
    for (int k = 2; k <= std::max(ab.lastPart, ab.remainderCount); ++k) {
      if (++pages_.line > kLastLine) openListPage();
      set(pages_.line, 11, ab.partCategory[k - 1]);
      set(pages_.line, 12, ab.partArea[k - 1]);
      set(pages_.line, 13, ab.remainderArea[k - 1]);
    }
  }

  void collectCoOwners(int row) {
    const int group = static_cast<int>(site_.land(row, Site::kColCoOwnerGroup).numericValue());
    if (!CoOwnerGroupOf(site_, site_.land(row, Site::kColCoOwnerGroup))) return;
    if (std::find(groups_.begin(), groups_.end(), group) == groups_.end()) groups_.push_back(group);
  }

  // Item 55: the co-owners of the groups gathered on the list page, a group after the
  // other with an empty line between them, on as many co-owner pages as they need.
  void writeCoOwnerPages() {
    if (groups_.empty()) return;
    if (items_.integer(55) == 1) {
      pages_.openModelPage(kCoOwnerModel, kFirstLine);
      for (int g : groups_) {
        const CoOwnerGroup& group = *CoOwnerGroupOf(site_, Cell::fromNumber(g));
        if (pages_.line > kFirstLine) ++pages_.line;
        for (int j = group.first; j <= group.last; ++j) {
          if (pages_.line > kLastLine) pages_.openModelPage(kCoOwnerModel, kFirstLine);
          set(pages_.line, 2, site_.coOwners(j, 5));
          set(pages_.line, 3, text::shareText(site_.coOwners(j, 3).asText()));
          set(pages_.line, 4, site_.coOwners(j, 4));
          ++pages_.line;
        }
      }
    }
    groups_.clear();
  }

  ExcelContext& xl_;
  const Site& site_;
  const SettingsItems& items_;
  const text::AreaTolerance& tolerance_;
  PagedSheet pages_;
  ListNumbers numbers_;
  double subtotal_ = 0;
  std::vector<int> groups_;  // co-ownership groups of the current list page
};

}  // namespace

void WriteLandList(ExcelContext& excel, const Site& site, const SettingsItems& items,
                   const text::AreaTolerance& tolerance) {
  excel.selectSheet(kLandListSheet);
  LandList list(excel, site, items, tolerance);
  list.writeHeader();
  if (items.integer(58) == 1) list.byPlace();
  else list.byOwner();
  list.finish();
}

}  // namespace zamru::reports
