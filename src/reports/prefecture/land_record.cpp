// A page is rows 1-26 (A4) or 1-36 (A3) of the template, heading in rows 1-6 and the
// lines from row 7. A parcel's lines stay on one page unless they fill more than a page.
#include "reports/prefecture/land_record.h"

#include <algorithm>
#include <vector>

#include "data/key_list.h"
#include "data/orders.h"
#include "reports/common/cell_values.h"
#include "reports/common/co_owner_text.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/common/place_walk.h"
#include "text/area_text.h"
#include "text/co_owner_text.h"
#include "text/number_format.h"
#include "text/round_area.h"

namespace zamru::reports {

namespace {

// Every page's parcel lines start here, below the six heading rows; it is the line openPage is
// given for each new page.
constexpr int kFirstLine = 7;
// At most twelve entries of column 22's comma list become further rights, after the single right
// from column 21.
constexpr int kMaxFurtherRights = 12;

// What one line of a parcel holds beyond the parcel's own first line.
struct RecordLine {
  std::string acquired, remaining;  // 取得 and 残地 areas
  std::string address, owner;       // an owner or co-owner
  std::string right;                // a 乙区 entry
};

// Writes parcels one after another and keeps the parcel count and the registered and acquired sums
// that finish prints as the total line; write runs once per parcel in order, then finish runs
// once.
class LandRecord {
 public:
  LandRecord(ExcelContext& excel, const Site& site, const SettingsItems& items, int rows)
      : xl_(excel), site_(site), items_(items), pages_(excel, 1, rows), lastLine_(rows) {}

  void prepareTemplate() {
    xl_.setCell(3, 4, ItemCell(items_, kLandRecordUndertakerItem));
    xl_.setCell(3, 11, EraText(ItemCell(items_, kLandRecordDateItem)));
    xl_.setCell(4, 4, ItemCell(items_, 51));
  }

  void write(int row) {
    const std::vector<RecordLine> lines = linesOf(row);
    const int count = static_cast<int>(lines.size());
    if (pages_.needsPage(lastLine_) || (pages_.line + count - 1 > lastLine_ && pages_.line > kFirstLine))
      pages_.openPage(kFirstLine);
    set(pages_.line, 2, site_.land(row, 29));
    set(pages_.line, 3, JoinedColumns(site_.landTable, row, 2, 6));
    set(pages_.line, 4, JoinedColumns(site_.landTable, row, 7, 9));
    set(pages_.line, 5, site_.land(row, 11));
    set(pages_.line, 6, site_.land(row, 19));
    set(pages_.line, 7, AreaText(site_.land(row, 12)));
    set(pages_.line, 13, site_.land(row, 23));
    for (int k = 0; k < count; ++k) {
      if (pages_.line > lastLine_) pages_.openPage(kFirstLine);
      const RecordLine& l = lines[static_cast<size_t>(k)];
      set(pages_.line, 8, l.acquired);
      set(pages_.line, 9, l.remaining);
      set(pages_.line, 10, l.address);
      set(pages_.line, 11, l.owner);
      set(pages_.line, 12, l.right);
      ++pages_.line;
    }
    // The count and the registered area grow here for every written parcel, while the acquired
    // area is added in linesOf.
    ++parcels_;
    registeredTotal_ += site_.land(row, 12).numericValue();
  }

  void finish() {
    // The total line takes the next line, with a new page under the same test write uses.
    if (pages_.needsPage(lastLine_)) pages_.openPage(kFirstLine);
    set(pages_.line, 3, "計　" + std::to_string(parcels_) + "筆");
    set(pages_.line, 7, text::formatFixed(text::roundArea(registeredTotal_, 2, 0), 2));
    // An acquired total of 0 leaves column 8 empty instead of printing 0.00.
    if (acquiredTotal_ != 0) set(pages_.line, 8, text::formatFixed(text::roundArea(acquiredTotal_, 2, 0), 2));
    pages_.finish();
  }

 private:
  void set(int line, int col, const Cell& v) { WriteValue(xl_, pages_.row(line), col, v); }
  void set(int line, int col, const std::string& v) { xl_.setCell(pages_.row(line), col, v); }

  // The parcel's parts and remainders, owners and rights side by side, as many lines as
  // the longest of them needs.
  std::vector<RecordLine> linesOf(int row) {
    // With item 110 on, an empty string stands in for column 18, so the breakdown is built without
    // it.
    const text::AreaBreakdown ab =
        text::areaBreakdown(site_.land(row, 15).asText(), site_.land(row, 16).asText(), site_.land(row, 17).asText(),
                            items_.integer(110) == 1 ? std::string() : site_.land(row, 18).asText(),
                            site_.land(row, 19).asText());
    // The acquired sum accumulates here, so linesOf must run exactly once for each written parcel.
    acquiredTotal_ += ab.partTotal;
    std::vector<RecordLine> lines(1);
    // at grows lines on demand, so the line count is the highest index reached by parts,
    // remainders, owners or rights, and is never below one.
    const auto at = [&](size_t k) -> RecordLine& {
      if (lines.size() <= k) lines.resize(k + 1);
      return lines[k];
    };
    for (size_t k = 0; k < 3; ++k) {
      if (!ab.partArea[k].empty()) at(k).acquired = ab.partArea[k];
      // With remainderBySubtraction the first remainder is not copied; it is set below as
      // registered area minus the part total, e.g. 120.5 and 80.25 give 40.25.
      if (!ab.remainderArea[k].empty() && !(k == 0 && ab.remainderBySubtraction)) at(k).remaining = ab.remainderArea[k];
    }
    if (ab.remainderBySubtraction) {
      const double rest = text::roundArea(site_.land(row, 12).numericValue() - ab.partTotal, 2, 0);
      at(0).remaining = text::formatFixed(rest, 2);
    }
    const CoOwnerGroup* group = CoOwnerGroupOf(site_, site_.land(row, Site::kColCoOwnerGroup));
    // An unregistered address or a parcel without a co-owner group gives one owner line from
    // columns 31 and 32, with the unregistered marker printed as an empty address; otherwise each
    // group member takes its own line in group order.
    if (site_.land(row, 31).asText() == kUnregistered || !group) {
      at(0).address = site_.land(row, 31).asText() == kUnregistered ? std::string() : site_.land(row, 31).asText();
      at(0).owner = site_.land(row, 32).asText();
    } else {
      for (int j = group->first; j <= group->last; ++j) {
        RecordLine& l = at(static_cast<size_t>(j - group->first));
        l.address = site_.coOwners(j, 4).asText();
        l.owner = CoOwnerWithShare(site_, j, xl_.shareSeparator);
      }
    }
    // Rights fill lines from the first line, independently of owners: column 21 first, then column
    // 22's non-empty entries. Empty entries take no line but still count toward the limit of
    // twelve.
    size_t r = 0;
    if (!site_.land(row, 21).isEmpty()) at(r++).right = site_.land(row, 21).asText();
    if (!site_.land(row, 22).isEmpty()) {
      const CommaParts parts = SplitCommaList(site_.land(row, 22).asText());
      for (int k = 1; k <= std::min(parts.count, kMaxFurtherRights); ++k)
        if (!parts[k].empty()) at(r++).right = parts[k];
    }
    return lines;
  }

  ExcelContext& xl_;
  const Site& site_;
  const SettingsItems& items_;
  PagedSheet pages_;
  int lastLine_;
  int parcels_ = 0;
  double registeredTotal_ = 0;
  double acquiredTotal_ = 0;
};

}  // namespace

// Any item 78 value other than 1 selects the A4 sheet.
std::string LandRecordSheetName(const SettingsItems& items) {
  return items.integer(kLandRecordPaperItem) == 1 ? kLandRecordSheetA3 : kLandRecordSheetA4;
}

void WriteLandRecord(ExcelContext& excel, const Site& site, const SettingsItems& items) {
  const bool a3 = items.integer(kLandRecordPaperItem) == 1;
  excel.selectSheet(LandRecordSheetName(items));
  // 36 or 26 is the last row of a page block and thus the last line a parcel may use.
  LandRecord record(excel, site, items, a3 ? 36 : 26);
  record.prepareTemplate();
  // ForEachInOrder walks the location-owner order built from the site and passes each resolved
  // land row to write.
  const KeyList order = LocationOwnerOrderOf(site);
  ForEachInOrder(excel, site, order, kLocationOwnerOrderRowAt, [&](int row) { record.write(row); });
  record.finish();
}

}  // namespace zamru::reports
