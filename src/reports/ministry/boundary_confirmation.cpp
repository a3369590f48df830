// 立会確認書: a page for every parcel (in table order) that has a neighbour list. Line 32
// holds the parcel, lines 33 to 41 on the left the further parcels confirmed with it (the
// codes after "*"), lines 32 to 41 on the right its neighbours with their owners, who sign
// in the last column. A list longer than its lines goes on over a copy of the page.
#include <string>
#include <vector>

#include "reports/common/co_owner_text.h"
#include "reports/common/neighbours.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/common/place_walk.h"
#include "reports/ministry/survey_list_sections.h"
#include "reports/ministry/survey_lists.h"
#include "text/place_forms.h"

namespace zamru::reports::ministry {

namespace {

constexpr int kRows = 42;
constexpr int kParcelLine = 32;
constexpr int kLastLine = 41;

// One line of either list: 大字, 字, lot and category, then the area (left list) or the
// owner (right list).
struct ListLine {
  std::string oaza, aza, lot, category, last;
};

ListLine parcelLine(const CellTable& table, int row) {
  const text::OazaNames names = text::StripOazaWords(table.at(row, 5).asText(), table.at(row, 6).asText());
  return {names.oaza, names.aza, JoinedColumns(table, row, 7, 9), table.at(row, 11).asText(), {}};
}

class Confirmation {
 public:
  Confirmation(ExcelContext& excel, const Site& site, const SettingsItems& items)
      : xl_(excel), site_(site), allCoOwners_(items.integer(3) == 1), index_(site), sheet_(excel, 1, kRows) {}

  void writeParcel(int m) {
    const NeighbourLists lists = ParseNeighbourList(site_.land(m, 30).asText());
    std::vector<ListLine> left = further(lists.after);
    std::vector<ListLine> right;
    if (!site_.land(m, 29).isEmpty()) right = neighbours(lists.before);

    sheet_.openPage();
    xl_.setCell(sheet_.row(29), 2, JoinedColumns(site_.landTable, m, 1, 4));
    ListLine self = parcelLine(site_.landTable, m);
    self.last = AreaText(site_.land(m, 12));
    write(kParcelLine, 2, self);

    size_t l = 0, n = 0;
    int leftLine = kParcelLine + 1, rightLine = kParcelLine;
    for (;;) {
      for (; l < left.size() && leftLine <= kLastLine; ++l) write(leftLine++, 2, left[l]);
      for (; n < right.size() && rightLine <= kLastLine; ++n) write(rightLine++, 7, right[n]);
      if (l == left.size() && n == right.size()) return;
      // A copy of the page carries the heading and the parcel; the neighbours start again
      // at the top, and so do the further parcels when some are still to come.
      sheet_.continuePage();
      xl_.clearRange(range("G", kParcelLine, "L", kLastLine));
      rightLine = kParcelLine;
      if (l < left.size()) {
        xl_.clearRange(range("B", kParcelLine + 1, "F", kLastLine));
        leftLine = kParcelLine + 1;
      }
    }
  }

  void finish() { sheet_.finish(); }

 private:
  std::string range(const char* firstCol, int firstLine, const char* lastCol, int lastLine) const {
    return firstCol + std::to_string(sheet_.row(firstLine)) + ":" + lastCol + std::to_string(sheet_.row(lastLine));
  }

  void write(int line, int firstCol, const ListLine& v) {
    const int row = sheet_.row(line);
    xl_.setCell(row, firstCol, v.oaza);
    xl_.setCell(row, firstCol + 1, v.aza);
    xl_.setCell(row, firstCol + 2, v.lot);
    xl_.setCell(row, firstCol + 3, v.category);
    xl_.setCell(row, firstCol + 4, v.last);
  }

  std::vector<ListLine> further(const std::vector<std::string>& codes) const {
    std::vector<ListLine> lines;
    for (const std::string& code : codes) {
      const int n = index_.find(code);
      if (n == 0) continue;
      ListLine line = parcelLine(site_.allLandTable, n);
      line.last = AreaText(site_.allLand(n, 12));
      lines.push_back(std::move(line));
    }
    return lines;
  }

  // Each neighbour with its owner of record; with item 3 every further co-owner of it on a
  // line of its own, so that each one can sign.
  std::vector<ListLine> neighbours(const std::vector<std::string>& codes) const {
    std::vector<ListLine> lines;
    for (const std::string& code : codes) {
      const int n = index_.find(code);
      if (n == 0) continue;
      ListLine line = parcelLine(site_.allLandTable, n);
      line.last = allCoOwners_ ? site_.allLand(n, 32).asText() : OwnerWithOthers(site_, site_.allLandTable, n);
      lines.push_back(line);
      if (!allCoOwners_) continue;
      if (const CoOwnerGroup* group = CoOwnerGroupOf(site_, site_.allLand(n, Site::kColCoOwnerGroup))) {
        for (int j = group->first + 1; j <= group->last; ++j) {
          line.last = site_.coOwners(j, 5).asText();
          lines.push_back(line);
        }
      }
    }
    return lines;
  }

  ExcelContext& xl_;
  const Site& site_;
  bool allCoOwners_;
  NeighbourIndex index_;
  PagedSheet sheet_;
};

}  // namespace

void WriteBoundaryConfirmation(ExcelContext& excel, const Site& site, const SettingsItems& items) {
  excel.showProgress("隣地情報収集中");
  Confirmation confirmation(excel, site, items);
  excel.selectSheet(kConfirmationSheet);
  excel.setCell(27, 2, items.text(8) + "のため下記記載の土地の境界について、私共が現場で立会のうえ、確認いたしました。");
  excel.showProgress("境界立会確認書出力中");
  ForEachLandRow(excel, site, [&](int m) {
    if (!site.land(m, 30).isEmpty()) confirmation.writeParcel(m);
  });
  confirmation.finish();
}

}  // namespace zamru::reports::ministry
