// The letter block is rows 1-38 of the template: the parcel in rows 12-16, eight
// neighbour slots of two rows each in rows 20-35.
#include "reports/prefecture/confirmation_letter.h"

#include <string>
#include <vector>

#include "reports/common/cell_values.h"
#include "reports/common/co_owner_text.h"
#include "reports/common/neighbours.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/place_walk.h"

namespace zamru::reports {

namespace {

constexpr int kRows = 38;
constexpr int kFirstSlotLine = 20;
constexpr int kSlots = 8;
constexpr int kSlotRows = 2;

// The AllLand rows of a parcel's neighbours: those that adjoin it, then the further
// parcels of the sheet; codes that name no loaded parcel are passed over.
std::vector<int> neighbourRows(const Site& site, const NeighbourIndex& index, int row) {
  const NeighbourLists lists = ParseNeighbourList(site.land(row, 30).asText());
  std::vector<int> rows;
  for (const auto* codes : {&lists.before, &lists.after})
    for (const std::string& code : *codes)
      if (const int found = index.find(code); found > 0) rows.push_back(found);
  return rows;
}

std::string ownerAddress(const CellTable& table, int row) {
  const std::string address = table.at(row, 31).asText();
  return address == kUnregistered ? std::string() : address;
}

class Letters {
 public:
  Letters(ExcelContext& excel, const Site& site, const SettingsItems& items)
      : xl_(excel), site_(site), items_(items), pages_(excel, 1, kRows) {}

  void prepareTemplate() { xl_.setCell(5, 2, ItemCell(items_, kLetterAddresseeItem)); }

  void write(int row, const std::vector<int>& neighbours) {
    pages_.openPage();
    writeParcel(row);
    int slot = 0;
    for (int n : neighbours) {
      if (slot == kSlots) {
        // The continuation keeps the parcel and its owner; only the neighbours are new.
        pages_.continuePage();
        const int first = pages_.row(kFirstSlotLine);
        xl_.clearRange("B" + std::to_string(first) + ":P" + std::to_string(first + kSlots * kSlotRows - 1));
        slot = 0;
      }
      writeNeighbour(kFirstSlotLine + kSlotRows * slot++, n);
    }
  }

  void finish() { pages_.finish(); }

 private:
  void set(int line, int col, const Cell& v) { WriteValue(xl_, pages_.row(line), col, v); }
  void set(int line, int col, const std::string& v) { xl_.setCell(pages_.row(line), col, v); }

  void writeParcel(int row) {
    const CellTable& land = site_.landTable;
    const std::string owner = OwnerWithOthers(site_, land, row);
    if (items_.integer(kOwnerInCornerItem) == 1) set(2, 11, "所有者　" + owner);
    set(12, 2, JoinedColumns(land, row, 2, 6));
    set(12, 6, JoinedColumns(land, row, 7, 9));
    set(12, 9, site_.land(row, 11));
    set(12, 11, AreaText(site_.land(row, 12)));
    if (items_.integer(kWitnessDateItem) == 1) {
      set(12, 14, EraText(site_.land(row, Site::kColWitnessDate)));
      set(16, 5, FormatIfDate(site_.land(row, Site::kColWitnessTime), "h時nn分"));
    }
    set(14, 2, ownerAddress(land, row));
    set(14, 9, owner);
  }

  void writeNeighbour(int line, int n) {
    const CellTable& all = site_.allLandTable;
    set(line, 2, JoinedColumns(all, n, 2, 6));
    set(line, 5, JoinedColumns(all, n, 7, 9));
    set(line, 7, site_.allLand(n, 11));
    set(line, 8, ownerAddress(all, n));
    set(line, 11, OwnerWithOthers(site_, all, n));
  }

  ExcelContext& xl_;
  const Site& site_;
  const SettingsItems& items_;
  PagedSheet pages_;
};

}  // namespace

void WriteConfirmationLetters(ExcelContext& excel, const Site& site, const SettingsItems& items) {
  excel.showProgress("隣地情報収集中");
  const NeighbourIndex index(site);
  std::vector<std::vector<int>> neighbours(static_cast<size_t>(site.landCount) + 1);
  for (int r = 1; r <= site.landCount; ++r) neighbours[static_cast<size_t>(r)] = neighbourRows(site, index, r);

  excel.showProgress("境界立会確認書出力中");
  excel.selectSheet(kConfirmationSheet);
  Letters letters(excel, site, items);
  letters.prepareTemplate();
  ForEachPlace(excel, site, [&](int row) {
    // A parcel whose column 30 lists no code has nobody to confirm a boundary with.
    if (!site.land(row, 30).isEmpty()) letters.write(row, neighbours[static_cast<size_t>(row)]);
  });
  letters.finish();
}

}  // namespace zamru::reports
