#pragma once
// Walking the parcels the way every document does: record number and progress shown for
// each entry, the Land row handed on.
#include <type_traits>

#include "data/site.h"
#include "reports/common/person_lookup.h"
#include "reports/engine/report_context.h"

namespace zamru::reports {

// Walks Land in table order (rows 1 to LandCount), as the documents that follow the
// input workbook's own order do.
template <class Write>
void ForEachLandRow(ExcelContext& excel, const Site& site, Write write) {
  for (int row = 1; row <= site.landCount; ++row) {
    excel.showRecordNumber(row, site.landCount);
    write(row);
  }
}

// Walks an order list (its row number at `rowAt`) from 1 to LandCount and hands each
// parcel's Land row to `write`, or its position in the list and Land row when `write`
// takes two numbers.
template <class Write>
void ForEachInOrder(ExcelContext& excel, const Site& site, const KeyList& order, int rowAt, Write write) {
  for (int i = 1; i <= site.landCount; ++i) {
    excel.showRecordNumber(i, site.landCount);
    const int row = LandRowOf(site, order[i], rowAt);
    if constexpr (std::is_invocable_v<Write, int, int>) write(i, row);
    else write(row);
  }
}

// Walks PlaceOrder.
template <class Write>
void ForEachPlace(ExcelContext& excel, const Site& site, Write write) {
  ForEachInOrder(excel, site, site.placeOrder, kPlaceOrderRowAt, write);
}

}  // namespace zamru::reports
