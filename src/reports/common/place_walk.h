#pragma once
// Walking the parcels the way every document does: record number and progress shown for
// each entry, the Land row handed on.
#include "data/site.h"
#include "reports/common/person_lookup.h"
#include "reports/engine/report_context.h"

namespace zamru::reports {

// Walks Land in table order (rows 1 to LandCount), as the documents that follow the
// input workbook's own order do.
template <class Write>
void ForEachLandRow(ExcelContext& excel, const Site& site, Write write) {
  for (int row = 1; row <= site.landCount; ++row) {
    excel.showRecordNumber(row);
    excel.host().progress(row, site.landCount);
    write(row);
  }
}

// Walks PlaceOrder from 1 to LandCount and hands each parcel's Land row to `write`.
template <class Write>
void ForEachPlace(ExcelContext& excel, const Site& site, Write write) {
  for (int i = 1; i <= site.landCount; ++i) {
    excel.showRecordNumber(i);
    excel.host().progress(i, site.landCount);
    write(LandRowOf(site, site.placeOrder[i], kPlaceOrderRowAt));
  }
}

}  // namespace zamru::reports
