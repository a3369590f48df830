#pragma once
// Sheet "土地ＤＢ": A5 the number of rows R, row t in sheet row t + 4. A row with a lot
// number (J) starts a parcel; the rows below it without one continue it: with an area
// in AN they are its parts (split areas), without one its further remainders.
#include <string>
#include <vector>

#include "convert/category_list.h"
#include "convert/registry_tables.h"
#include "excel/workbook_view.h"

namespace zamru::convert {

struct LandRows {
  std::vector<LandRow> rows;  // parcel rows and the co-owner rows below them
  int parcelCount = 0;
};

// A5 states more rows than a worksheet has below row 4: no real count.
inline constexpr int kLandRowsLimit = 1048576 - 4;

// Walks the land rows, giving every parcel of a co-ownership block ("A3:…" as owner name)
// its co-owners, the first parcel of a block all of them in rows of their own, later
// parcels the first one's address, name and key. Marks the blocks it takes.
// Throws ConvertFailure when the output rows exceed 2000 or A5 exceeds kLandRowsLimit.
LandRows ConvertLandRows(const excel::SheetView& sheet, const std::string& origin, CoOwnerRegister& coOwners,
                         const CategoryList& categories);

// Place names as Zamru expects them: column 5 (大字) and 6 (字) of every row get their
// prefix unless they hold "丁目" or have it already; a leading "," instead says "no
// prefix" and is removed. Empty cells get the bare prefix.
void AddPlacePrefixes(std::vector<LandRow>& rows);

}  // namespace zamru::convert
