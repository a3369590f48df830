// The building register survey table: "建物登記簿" (25 rows a page) or its
// agriculture-ministry variant "建物登記簿農" (26 rows, one more column; from the floor
// areas on everything one row lower and the right-hand cells one column further right).
#include <algorithm>
#include <vector>

#include "reports/common/cell_values.h"
#include "reports/common/co_owner_text.h"
#include "reports/common/free_cells.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/common/place_walk.h"
#include "reports/common/serial_numbers.h"
#include "reports/register/building_tables.h"
#include "text/co_owner_text.h"

namespace zamru::reports {

namespace {

// Template cells naming the Land column they print (0 = unused).
const std::vector<std::pair<int, int>> kFreeCells = {{19, 6}, {20, 6}, {21, 6}, {21, 12}, {22, 6}, {22, 12}, {24, 2}};
constexpr int kOwnersPerPage = 2;

class BuildingTable {
 public:
  BuildingTable(ExcelContext& excel, const Site& site, const SettingsItems& items, bool farm)
      : xl_(excel),
        site_(site),
        items_(items),
        farm_(farm),
        o_(farm ? 1 : 0),
        pages_(excel, 1, farm ? 26 : 25),
        serials_(items),
        free_(excel, kFreeCells) {}

  void writeParcel(int position, int r) {
    if (land(r, 41).isEmpty()) return;
    const CoOwnerGroup* group = CoOwnerGroupOf(site_, land(r, Site::kColCoOwnerGroup));
    const bool unregistered = land(r, 31).asText() == kUnregistered;
    const int owners = group && !unregistered ? group->last - group->first + 1 : 1;
    const int pageCount = (owners + kOwnersPerPage - 1) / kOwnersPerPage;
    // The number the land survey table gives the same parcel, on every page of it.
    const Cell serial = serials_.printed() ? serials_.at(site_, r, position) : Cell{};
    for (int k = 1; k <= pageCount; ++k) {
      pages_.openPage();
      b_ = pages_.row(0);
      if (serials_.printed()) set(3, 14 + o_, serial);
      writeBuilding(r);
      writeOwners(r, unregistered ? nullptr : group, unregistered, k);
    }
  }

  void finish() { pages_.finish(); }

 private:
  void set(int line, int col, const Cell& v) { WriteValue(xl_, b_ + line, col, v); }
  void set(int line, int col, const std::string& v) { xl_.setCell(b_ + line, col, v); }
  const Cell& land(int r, int c) const { return site_.land(r, c); }

  void writeBuilding(int r) {
    set(3, 4 + o_, EraText(ItemCell(items_, 39)));
    set(3, 9 + o_, ItemCell(items_, 43));
    set(5, 4, JoinedColumns(site_.landTable, r, 2, 9));
    if (farm_) {
      set(6, 4, land(r, 51));
      set(6, 12, land(r, 52));
      set(7, 4, land(r, 41));
    } else {
      set(5, 13, land(r, 51));
      set(6, 4, land(r, 41));
    }
    set(6 + o_, 7 + o_, land(r, 40));  // the structure, beside the kind
    set(6 + o_, 13 + o_, FloorAreas(land(r, 42)));
    set(7 + o_, 6 + o_, land(r, 39));
    set(8 + o_, 4, land(r, 50));
    set(15 + o_, 6, land(r, 44));
    set(16 + o_, 6, land(r, 43));
    set(17 + o_, 6, land(r, 21));
    set(17 + o_, 12, land(r, 22));
    set(18 + o_, 6, land(r, 46));
    set(18 + o_, 12, land(r, 47));
    free_.write(xl_, site_, r, b_, o_);
  }

  void writeOwners(int r, const CoOwnerGroup* group, bool unregistered, int page) {
    if (unregistered) {
      // Only the title owner (表題部所有者) is known of an unregistered building's land.
      set(13 + o_, 6, land(r, 32));
    } else if (group) {
      WriteCoOwnerPage(site_, *group, page, kOwnersPerPage, 8 + o_, 6, 14 + o_,
                       [this](int line, int column, const auto& value) { set(line, column, value); });
    } else {
      set(10 + o_, 6, land(r, 32));
      set(11 + o_, 6, land(r, 31));
    }
  }

  ExcelContext& xl_;
  const Site& site_;
  const SettingsItems& items_;
  const bool farm_;
  const int o_;
  PagedSheet pages_;
  SerialNumbers serials_;
  FreeCells free_;
  int b_ = 0;  // first row of the current page minus one
};

}  // namespace

std::string BuildingSheetName(const SettingsItems& items) {
  return items.integer(102) == 1 ? kBuildingSheetFarm : kBuildingSheet;
}

void WriteBuildingTable(ExcelContext& excel, const Site& site, const SettingsItems& items) {
  excel.selectSheet(BuildingSheetName(items));
  BuildingTable table(excel, site, items, items.integer(102) == 1);
  ForEachPlace(excel, site, [&](int position, int row) { table.writeParcel(position, row); });
  table.finish();
}

}  // namespace zamru::reports
