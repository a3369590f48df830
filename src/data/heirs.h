#pragma once
// The one heir lookup every document uses: a deceased person's heirs are the Heirs rows
// of the groups whose key equals the person's InheritanceKey.
#include <vector>

#include "data/site.h"

namespace zamru {

// Numbers of the heir groups whose key equals the InheritanceKey of person `personIndex`,
// in group order; empty for person 0, a person without a key, or a key without heirs.
std::vector<int> HeirGroupsOf(const Site& site, int personIndex);

// The Heirs row of the presumed heir: the first row with status "推定相続人" in the
// first matching group; 0 when there is none.
int PresumedHeirRow(const Site& site, int personIndex);
// The same lookup under the name the land record documents know it by.
inline int Suitei_SSK(const Site& site, int personIndex) { return PresumedHeirRow(site, personIndex); }

// The Heirs row of the first member marked "推定相続人" in any group with the person's
// key, groups in order: what letters and labels address a deceased owner to. A key that
// occurs in two separate runs of the sheet forms two groups, and the heir may be in the
// second.
int AddresseeHeirRow(const Site& site, int personIndex);

constexpr int kHeirColStatus = 9;
constexpr const char* kPresumedHeirStatus = "推定相続人";

}  // namespace zamru
