#pragma once
// What both layouts of the land survey table share: reading items and table cells as the
// sheet should show them, and the serial number of each parcel.
#include <string>
#include <vector>

#include "text/cell.h"
#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports::survey {

// The registered address of a parcel that is not registered (Land column 31).
inline constexpr const char* kUnregistered = "未登記";

// An item as a worksheet value (empty, number or text).
Cell itemCell(const SettingsItems& items, int index);
// `EraDate` of a value, as text.
std::string eraText(const Cell& value);
// Land columns first..last of row r joined without separators.
std::string joinedColumns(const Site& site, int r, int first, int last);
// A table value into a cell: dates as the date text a spreadsheet shows for them (a bare
// serial number would be meaningless on a form), everything else as it is.
void writeValue(reports::ExcelContext& excel, int row, int col, const Cell& value);
// The Land row of place-order position i.
int placeRow(const Site& site, int i);

// Walks PlaceOrder from 1 to LandCount, showing each record number and the progress,
// and hands the parcel's Land row to `write`.
template <class Write>
void forEachPlace(reports::ExcelContext& excel, const Site& site, Write write) {
  for (int i = 1; i <= site.landCount; ++i) {
    excel.showRecordNumber(i);
    excel.host().progress(i, site.landCount);
    write(placeRow(site, i));
  }
}

// Item 47 on: each parcel's serial number, the parcel's code (column 29) when item 37 is
// 0 or empty, otherwise counted up from item 37.
class SerialNumbers {
 public:
  explicit SerialNumbers(const SettingsItems& items);
  bool printed() const { return printed_; }
  Cell next(const Site& site, int landRow);

 private:
  bool printed_;
  bool renumber_;
  long long counter_;
};

}  // namespace zamru::reports::survey
