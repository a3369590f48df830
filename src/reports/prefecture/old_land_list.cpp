// A page is rows 1-30 of the template: heading in rows 1-5, lines 6-30.
#include "reports/prefecture/old_land_list.h"

#include <algorithm>
#include <string>

#include "reports/common/cell_values.h"
#include "reports/common/co_owner_text.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/common/place_walk.h"
#include "reports/prefecture/land_list.h"
#include "reports/prefecture/parcel_areas.h"
#include "text/number_format.h"
#include "text/place_forms.h"
#include "text/round_area.h"
#include "text/vbstring.h"

namespace zamru::reports {

namespace {

constexpr int kRows = 30;
constexpr int kFirstLine = 6;
constexpr int kLastLine = 30;

// Parcels, registered and acquired areas of a run of lines.
struct Totals {
  int parcels = 0;
  double registered = 0;
  double acquired = 0;
};

std::string areaText(double v) { return text::formatFixed(text::roundArea(v, 2, 0), 2); }

// Writes one line per parcel, more for split parcels, and keeps two running Totals: owner_ for the
// current owner group and all_ for the whole list. WriteOldLandList calls writeHeader, then
// byOwner or byPlace, then finish.
class OldLandList {
 public:
  OldLandList(ExcelContext& excel, const Site& site, const SettingsItems& items)
      : xl_(excel), site_(site), items_(items), pages_(excel, 1, kRows) {}

  void writeHeader() {
    xl_.setCell(1, 13, ItemCell(items_, 57));
    xl_.setCell(2, 3, ItemCell(items_, 50));
    xl_.setCell(2, 6, ItemCell(items_, 51));
    xl_.setCell(2, 10, ItemCell(items_, 52));
    xl_.setCell(2, 13, ItemCell(items_, 53));
  }

  // Owner groups are the runs of equal owner and co-ownership group in RegisterOwnerOrder.
  void byOwner() {
    // Seeding previous with the first entry's key keeps a total line from being written before the
    // first parcel.
    std::string previous = text::left(site_.registerOwnerOrder[1], 9);
    ForEachInOrder(xl_, site_, site_.registerOwnerOrder, kRegisterOwnerOrderRowAt, [&](int row) {
      // entry_ counts callbacks so that the key comes from the same RegisterOwnerOrder position as
      // row; this relies on ForEachInOrder calling back once per entry, in order.
      const std::string key = text::left(site_.registerOwnerOrder[++entry_], 9);
      if (key != previous) {
        writeTotal("      合計", owner_);
        owner_ = {};
        // A key change writes the finished group's 合計 line, resets its totals and leaves one empty
        // line before the next group.
        pages_.line += 1;
      }
      writeParcel(row);
      previous = key;
    });
    // The last group's total comes after the walk, followed by an empty line and the grand total.
    writeTotal("      合計", owner_);
    pages_.line += 1;
    writeTotal("     総合計", all_);
  }

  void byPlace() {
    // Only the grand total is printed here; owner_ still accumulates but is never written.
    ForEachPlace(xl_, site_, [&](int row) { writeParcel(row); });
    writeTotal("     総合計", all_);
  }

  void finish() { pages_.finish(); }

 private:
  void set(int col, const Cell& v) { WriteValue(xl_, pages_.row(pages_.line), col, v); }
  void set(int col, const std::string& v) { xl_.setCell(pages_.row(pages_.line), col, v); }
  void nextLine() {
    // Every total line and every parcel's first line passes through here, so each of them opens a
    // page under the same test.
    if (pages_.needsPage(kLastLine)) pages_.openPage(kFirstLine);
  }

  void writeTotal(const char* label, const Totals& t) {
    nextLine();
    set(2, std::string(label));
    set(6, std::to_string(t.parcels) + "筆");
    set(8, areaText(t.registered));
    set(10, areaText(t.acquired));
    ++pages_.line;
  }

  void writeParcel(int row) {
    nextLine();
    const ParcelAreas areas(site_, row, items_, noTolerance_);
    const text::AreaBreakdown& ab = areas.breakdown;
    set(2, OwnerWithOthers(site_, site_.landTable, row));
    if (site_.land(row, 31).asText() != kUnregistered) set(3, site_.land(row, 31));
    const text::OazaNames names = text::StripOazaWords(site_.land(row, 5).asText(), site_.land(row, 6).asText());
    set(4, names.oaza);
    set(5, names.aza);
    set(6, JoinedColumns(site_.landTable, row, 7, 9));
    set(7, site_.land(row, 11));
    set(8, AreaText(site_.land(row, 12)));
    set(13, site_.land(row, 21));
    set(14, site_.land(row, 23));
    // Three cases set column 9 and the acquired area. A surveyed part in the breakdown gives 分筆
    // with the part total. Otherwise a nonzero column 13 that differs from column 12 gives 地積更正
    // with column 13's value. Anything else gives 全筆 with column 12. For example, registered 100
    // and corrected 98.5 with no parts gives 地積更正 with 98.5 acquired.
    const double registered = site_.land(row, 12).numericValue();
    const double corrected = site_.land(row, 13).numericValue();
    double acquired = 0;
    if (!ab.partArea[0].empty()) {
      set(9, "分筆");
      acquired = ab.partTotal;
      for (int k = 1; k <= std::max({ab.lastPart, ab.remainderCount, 1}); ++k) {
        if (k > 1 && ++pages_.line > kLastLine) pages_.openPage(kFirstLine);
        set(10, ab.partArea[k - 1]);
        set(11, ab.partCategory[k - 1]);
        // The subtracted remainder uses ParcelAreas' registeredArea, not the column 12 value that
        // feeds the totals.
        if (k == 1 && ab.remainderBySubtraction) set(12, areaText(areas.registeredArea - ab.partTotal));
        else set(12, ab.remainderArea[k - 1]);
      }
    } else if (corrected != 0 && corrected != registered) {
      set(9, "地積更正");
      set(10, AreaText(site_.land(row, 13)));
      set(11, site_.land(row, 19));
      acquired = corrected;
    } else {
      set(9, "全筆");
      set(10, AreaText(site_.land(row, 12)));
      set(11, site_.land(row, 19));
      acquired = registered;
    }
    // The cursor advances only after the parcel's last line, so the next parcel starts below any
    // split lines.
    ++pages_.line;
    // Every parcel counts once in the owner group's totals and once in the grand totals.
    for (Totals* t : {&owner_, &all_}) {
      ++t->parcels;
      t->registered += registered;
      t->acquired += acquired;
    }
  }

  ExcelContext& xl_;
  const Site& site_;
  const SettingsItems& items_;
  PagedSheet pages_;
  const text::AreaTolerance noTolerance_{};  // the old form has no accuracy column
  int entry_ = 0;
  Totals owner_, all_;
};

}  // namespace

void WriteOldLandList(ExcelContext& excel, const Site& site, const SettingsItems& items) {
  excel.selectSheet(kOldLandListSheet);
  OldLandList list(excel, site, items);
  list.writeHeader();
  // Item 58 = 1 lists by place with only a grand total; any other value groups by registered
  // owner.
  if (items.integer(58) == 1) list.byPlace();
  else list.byOwner();
  list.finish();
}

}  // namespace zamru::reports
