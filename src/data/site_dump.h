#pragma once
// The loaded site as text, one tab-separated line per table row, group and list entry,
// each line starting with its section name; for scripts, golden files and bug reports.
#include <ostream>

#include "data/site.h"

namespace zamru {

// Sections in this order: AllLand, Land, Persons, CoOwners, CoOwnerGroups (g first last
// key), Heirs, HeirGroups (g key first last), PlaceOrder, RegisterOwnerOrder, OwnerOrder,
// LocationOwnerOrder, WitnessDates, WitnessTimes. Values are Cell::asText, escaped.
void WriteSiteDump(const Site& site, std::ostream& out);

}  // namespace zamru
