#pragma once
// Safe reading of the references the tables hold: a person index, a co-ownership group or
// a Land row read back from an order-list entry. A reference outside its table (0, or a
// damaged input) gives "nothing" instead of another row's data or an exception.
#include <string_view>

#include "data/site.h"

namespace zamru::reports {

// Column `col` of person `personIndex`; an empty cell when the index is not in 1..PersonCount.
const Cell& PersonCell(const Site& site, int personIndex, int col);
// A PersonIndex held in a cell, or 0 when it names no person of the table.
int PersonIndexIn(const Site& site, const Cell& value);
// The owner (Land column 35) of Land row `row` of `table` (Land or AllLand), 0 when none.
int OwnerOf(const Site& site, const CellTable& table, int row);
// The co-ownership group a CoOwnerGroupNo cell names, or nullptr for a sole owner (0) or a
// number outside the groups.
const CoOwnerGroup* CoOwnerGroupOf(const Site& site, const Cell& groupNo);
// The Land row an order-list entry ends in, from its 1-based position; an entry that does
// not name a row in 1..LandCount is a fault of the list and throws.
int LandRowOf(const Site& site, std::string_view entry, int position);

}  // namespace zamru::reports
