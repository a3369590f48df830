#pragma once
// After the sheets are read: person codes become PersonIndex values and co-ownership
// keys become group numbers, through sorted key lists of 8-character keys.
#include <string>

#include "data/site.h"

namespace zamru {

inline constexpr int kCodeWidth = 8;

// Sorted lookup list of the loaded persons' codes: code in 8 characters + row "0000".
KeyList PersonCodeList(const Site& site);

// Owner codes (column 35), the three further codes of column 53 and the co-owners'
// codes become PersonIndex values; a code that is empty or not found becomes 0.
void ResolvePersonCodes(Site& site, const KeyList& personCodes);

// Runs of equal key in the sorted co-owner table become the co-ownership groups and
// their sorted key list. Throws LoadFailure past 999 groups (naming the file).
void BuildCoOwnerGroups(Site& site, const std::string& fileName);

// Column 36 of every parcel: its co-ownership key becomes the group number, 0 when
// empty or not among the co-owner rows.
void LinkCoOwnerGroups(Site& site);

// Codes and keys that differ but agree in their first 8 characters, which the lookups
// cannot tell apart; an empty text when there are none.
std::string DescribeKeyCollisions(const Site& site);

}  // namespace zamru
