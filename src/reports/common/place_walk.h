#pragma once
// Walking an order list the way every document does: record number and progress shown for
// each entry, the entry's Land row handed on.
#include <type_traits>

#include "data/site.h"
#include "reports/common/person_lookup.h"
#include "reports/engine/report_context.h"

namespace zamru::reports {

// Walks PlaceOrder from 1 to LandCount and hands each parcel's Land row to `write`, or
// its place position and Land row when `write` takes two numbers.
template <class Write>
void ForEachPlace(ExcelContext& excel, const Site& site, Write write) {
  for (int i = 1; i <= site.landCount; ++i) {
    excel.showRecordNumber(i);
    excel.host().progress(i, site.landCount);
    const int row = LandRowOf(site, site.placeOrder[i], kPlaceOrderRowAt);
    if constexpr (std::is_invocable_v<Write, int, int>) write(i, row);
    else write(row);
  }
}

}  // namespace zamru::reports
