#pragma once
// The owner and co-owner texts every document prints: a co-owner's name with its share, and
// the owner of record followed by the number of the further co-owners.
#include <string>

#include "data/site.h"

namespace zamru::reports {

// CoOwners row j: name (column 5), the share separator (a line feed when item 1 puts the
// share on a second line), " 持分" and the `ShareText` of column 3.
std::string CoOwnerWithShare(const Site& site, int j, const std::string& shareSeparator);
// The owner of record of `row` (column 32) followed by `OthersSuffix` of its co-ownership
// group (" 外3名"), or the name alone for a sole owner.
std::string OwnerWithOthers(const Site& site, const CellTable& table, int row);

}  // namespace zamru::reports
