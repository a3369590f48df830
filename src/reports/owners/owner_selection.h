#pragma once
// Which persons the owner dialogs offer and select, as plain PersonIndex lists that the
// dialogs and zamru-cli share.
#include <string>
#include <vector>

#include "data/site.h"

namespace zamru::reports {

// PSNDialog "実行" (Command4): the owners of the parcels (OwnerOrder) whose witness date
// (Land column 33) is `date` and reads as a date. A co-owned parcel gives its group's first
// member, or every member with `withCoOwners` (Check2). A member who is not in PERSON is
// skipped on its own, so the known members of a group whose first member is unknown are
// still selected with `withCoOwners`. Ascending PersonIndex, each person once.
std::vector<int> OwnersWitnessedOn(const Site& site, const std::string& date, bool withCoOwners);

// SZKDialog's grid SS10: every person with an InheritanceKey, in Persons order.
std::vector<int> PersonsWithInheritanceKey(const Site& site);

// Persons by their person codes (Persons column 9), in Persons order as the grids select
// them. A code that names nobody is returned in `unknown` (a code held by several persons
// gives each of them).
std::vector<int> PersonsByCode(const Site& site, const std::vector<std::string>& codes, std::vector<std::string>& unknown);

}  // namespace zamru::reports
