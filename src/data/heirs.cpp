/*
 * Heir lookups over a Site. HeirGroupsOf collects the numbers of the groups whose key equals the
 * text of the person's inheritance key. The two row finders scan the rows of those groups for the
 * presumed-heir status.
 */
#include "data/heirs.h"

namespace zamru {

std::vector<int> HeirGroupsOf(const Site& site, int personIndex) {
  std::vector<int> groups;
  // With an out-of-range index the list is empty, so both row finders return 0.
  if (personIndex < 1 || personIndex > site.personCount) return groups;
  const Cell& key = site.persons(personIndex, Site::kColInheritanceKey);
  if (key.isEmpty()) return groups;
  const std::string wanted = key.asText();
  for (int g = 1; g <= site.heirGroupCount; ++g)
    if (site.heirGroups[g].key == wanted) groups.push_back(g);
  return groups;
}

int PresumedHeirRow(const Site& site, int personIndex) {
  const std::vector<int> groups = HeirGroupsOf(site, personIndex);
  if (groups.empty()) return 0;
  // Only the first matching group is scanned, unlike AddresseeHeirRow.
  const HeirGroup& g = site.heirGroups[groups.front()];
  for (int r = g.first; r <= g.last; ++r)
    if (site.heirs(r, kHeirColStatus).asText() == kPresumedHeirStatus) return r;
  return 0;
}

// Example: when the key forms groups 2 and 5 and the heir is only in group 5, PresumedHeirRow
// returns 0 while this returns the row in group 5.
int AddresseeHeirRow(const Site& site, int personIndex) {
  for (int group : HeirGroupsOf(site, personIndex)) {
    const HeirGroup& g = site.heirGroups[group];
    for (int r = g.first; r <= g.last; ++r)
      if (site.heirs(r, kHeirColStatus).asText() == kPresumedHeirStatus) return r;
  }
  return 0;
}

}  // namespace zamru
