/*
 * Loads the LAND, PERSON and heir sheets into the Site tables. Each reader requires its sheet and
 * walks the data rows through forEachDataRow, which reports progress to the host. A reader throws
 * LoadFailure, naming file, sheet and row, when a row breaks a rule or a capacity is reached. LAND
 * rows feed both the parcel table and a co-owner scratch table; the co-owners are sorted by key
 * afterwards. The heir reader then groups consecutive rows of equal key.
 */
#include "data/input_sheets.h"

#include <algorithm>
#include <vector>

#include "data/key_list.h"
#include "data/load_failure.h"
#include "data/orders.h"
#include "excel/cell_ref.h"
#include "text/vbstring.h"

namespace zamru {

namespace {

// Co-owner keys are cut to this width, and the scratch row number follows them in the key entry.
constexpr int kKeyWidth = 8;

const excel::SheetView& requireSheet(const SheetSource& source, const char* name) {
  const excel::SheetView* sheet = source.book.sheet(name);
  if (!sheet) throw LoadFailure("ファイル「" + source.fileName + "」にシート「" + name + "」がありません。");
  return *sheet;
}

[[noreturn]] void refuseRow(const SheetSource& source, const char* sheet, int row, const std::string& what) {
  throw LoadFailure("ファイル「" + source.fileName + "」シート「" + sheet + "」" + std::to_string(row) + "行目: " + what);
}

// Calls each(row, cells) for row 2, 3, ... while column A is filled, with columns
// 1..columns of the row in cells[0..columns-1] (the callee may move them out), showing the
// running count (and the progress against the sheet's last filled row, where the user may stop).
template <class Each>
void forEachDataRow(const excel::SheetView& sheet, int columns, Host& host, Each each) {
  // Total for the progress bar: the last filled row minus the header row, at least 0. If reading
  // runs past it, the total grows with the count, so the current value never exceeds the total.
  const long rows = std::max(sheet.lastRow() - 1, 0);
  std::vector<Cell> cells;
  for (int row = 2;; ++row) {
    sheet.readRow(row, columns, cells);
    // The first empty column A ends the sheet; later rows are not read.
    if (cells[0].isEmpty()) break;
    host.setStatus(3, std::to_string(row - 1));
    host.progress(row - 1, std::max<long>(rows, row - 1));
    each(row, cells);
  }
}

// Sheet columns of a parcel row, by table column: 1-32 as they are, then 35-37, 34,
// 40-55, 38, 56-63.
constexpr int kLandSheetColumns = 63;
// Builds the table-to-sheet column map: table 1-32 from sheet 1-32, 33-35 from 35-37, 36 from 34,
// 37-52 from 40-55, 53 from 38, and 54-61 from 56-63. Sheet columns 33 and 39 are not copied.
constexpr auto kLandSheetColumn = [] {
  std::array<int, Site::kLandColumns + 1> map{};
  int t = 1;
  for (int c = 1; c <= 32; ++c) map[t++] = c;
  for (int c = 35; c <= 37; ++c) map[t++] = c;
  map[t++] = 34;
  for (int c = 40; c <= 55; ++c) map[t++] = c;
  map[t++] = 38;
  for (int c = 56; c <= 63; ++c) map[t++] = c;
  return map;
}();

// Co-owner table columns 1-10 from sheet columns 34, 37, 33, 31, 32, 25-28, 21.
constexpr std::array<int, Site::kCoOwnerColumns + 1> kCoOwnerSheetColumn{0, 34, 37, 33, 31, 32, 25, 26, 27, 28, 21};

}  // namespace

void ReadLandSheet(const SheetSource& source, Site& site, Host& host) {
  const excel::SheetView& sheet = requireSheet(source, kLandSheet);
  host.setStatus(2, "LANDシート処理中...");
  site.allLandCount = 0;
  site.coOwnerCount = 0;
  CellTable scratch(Site::kCoOwnerCapacity, Site::kCoOwnerColumns);
  KeyList scratchKeys;
  forEachDataRow(sheet, kLandSheetColumns, host, [&](int row, std::vector<Cell>& cells) {
    const auto at = [&](int column) -> Cell& { return cells[static_cast<size_t>(column - 1)]; };
    // A co-owner row has both columns 33 and 34 filled; it may also be a parcel row. Its cells are
    // copied here, before the parcel move below empties them.
    if (!at(33).isEmpty() && !at(34).isEmpty()) {
      // The check runs before the write, so the first co-owner row past capacity throws.
      if (scratchKeys.count() == Site::kCoOwnerCapacity)
        refuseRow(source, kLandSheet, row, "共有者の行が" + std::to_string(Site::kCoOwnerCapacity) + "行を超えています。");
      const int n = scratchKeys.count() + 1;
      for (int c = 1; c <= Site::kCoOwnerColumns; ++c) scratch.at(n, c) = at(kCoOwnerSheetColumn[c]);
      // Each key entry carries its scratch row n, so the row can be found again after sorting.
      scratchKeys.push_back(MakeKeyEntry(at(34).asText(), kKeyWidth, n));
    }
    if (!at(8).isEmpty()) {
      if (const auto problem = FindLotKeyProblem(at(7), at(8), at(9)))
        refuseRow(source, kLandSheet, row, excel::columnLetters(problem->column) + "列: " + problem->reason);
      if (site.allLandCount == Site::kLandCapacity)
        refuseRow(source, kLandSheet, row, "土地が" + std::to_string(Site::kLandCapacity) + "筆を超えています。");
      const auto parcel = site.allLandTable.writableRow(++site.allLandCount);
      // Each sheet column goes to one table column at most, so the cells can be moved.
      for (int c = 1; c <= Site::kLandColumns; ++c) parcel[static_cast<size_t>(c - 1)] = std::move(at(kLandSheetColumn[c]));
    }
  });
  // Co-owners are ordered by key. Each sorted entry's number after the key names the scratch row
  // copied to position i. For example, with "B" in scratch row 1 and "A" in row 2, table row 1
  // comes from scratch row 2.
  site.coOwnerCount = scratchKeys.count();
  if (site.coOwnerCount >= 2) SortKeyList(scratchKeys, 1, site.coOwnerCount);
  // Emptied first, because copyRow appends rows at 1..coOwnerCount.
  site.coOwnerTable.clear();
  for (int i = 1; i <= site.coOwnerCount; ++i)
    site.coOwnerTable.copyRow(scratch, static_cast<int>(leadingNumber(text::mid(scratchKeys[i], kKeyWidth + 1))), i);
}

void ReadPersonSheet(const SheetSource& source, Site& site, Host& host) {
  const excel::SheetView& sheet = requireSheet(source, kPersonSheet);
  host.setStatus(2, "PERSONシート処理中...");
  site.loadedPersonCount = 0;
  forEachDataRow(sheet, Site::kPersonColumns, host, [&](int row, std::vector<Cell>& cells) {
    if (site.loadedPersonCount == Site::kPersonCapacity)
      refuseRow(source, kPersonSheet, row, "所有者が" + std::to_string(Site::kPersonCapacity) + "人を超えています。");
    // The whole row of cells is moved into the new table row.
    std::ranges::move(cells, site.loadedPersonTable.writableRow(++site.loadedPersonCount).begin());
  });
}

void ReadHeirSheet(const SheetSource& source, Site& site, Host& host) {
  const excel::SheetView& sheet = requireSheet(source, kHeirSheet);
  host.setStatus(2, "相続シート処理中...");
  site.heirCount = 0;
  forEachDataRow(sheet, Site::kHeirColumns, host, [&](int row, std::vector<Cell>& cells) {
    if (site.heirCount == Site::kHeirCapacity)
      refuseRow(source, kHeirSheet, row, "相続人の行が" + std::to_string(Site::kHeirCapacity) + "行を超えています。");
    std::ranges::move(cells, site.heirTable.writableRow(++site.heirCount).begin());
  });
  // Runs of equal key in sheet order; rows of one deceased person must be adjacent.
  site.heirGroups.clear();
  // A key equal to the previous row's key extends the last group. Any other key starts a group
  // with first = last = r. A key that comes back after other keys starts a second group.
  for (int r = 1; r <= site.heirCount; ++r) {
    const Cell& key = site.heirs(r, 1);
    if (r > 1 && key.asText() == site.heirs(r - 1, 1).asText()) {
      site.heirGroups[site.heirGroups.count()].last = r;
      continue;
    }
    // Table row r is sheet row r + 1, since data start on sheet row 2.
    if (site.heirGroups.count() == Site::kHeirGroupCapacity)
      refuseRow(source, kHeirSheet, r + 1, "相続人のグループ（被相続人）が" + std::to_string(Site::kHeirGroupCapacity) + "を超えています。");
    site.heirGroups.push_back({key.asText(), r, r});
  }
  site.heirGroupCount = site.heirGroups.count();
}

}  // namespace zamru
