/*
 * Turns site tables into ascending PersonIndex lists for the owner dialogs. OwnersWitnessedOn and
 * PersonsByCode gather into a std::set, so each person appears once. PersonsWithInheritanceKey
 * gets the same order by scanning Persons upward.
 */
#include "reports/owners/owner_selection.h"

#include <set>

#include "reports/common/person_lookup.h"
#include "text/date_reading.h"

namespace zamru::reports {

std::vector<int> OwnersWitnessedOn(const Site& site, const std::string& date, bool withCoOwners) {
  std::set<int> chosen;
  if (date.empty()) return {};
  for (int i = 1; i <= site.ownerOrder.count(); ++i) {
    const int row = LandRowOf(site, site.ownerOrder[i], kOwnerOrderRowAt);
    const Cell& witnessed = site.land(row, Site::kColWitnessDate);
    // Both tests must pass: the cell's text equals date exactly and text::dateValue accepts the
    // cell, so matching text that does not read as a date is skipped.
    if (witnessed.asText() != date || !text::dateValue(witnessed)) continue;
    const CoOwnerGroup* group = CoOwnerGroupOf(site, site.land(row, Site::kColCoOwnerGroup));
    if (!group) {
      if (const int owner = OwnerOf(site, site.landTable, row)) chosen.insert(owner);
      continue;
    }
    // Without withCoOwners the range is first..first, so only the first member is tried; a member
    // mapped to 0 is left out without ending the loop.
    const int last = withCoOwners ? group->last : group->first;
    for (int m = group->first; m <= last; ++m)
      if (const int member = PersonIndexIn(site, site.coOwners(m, 2))) chosen.insert(member);
  }
  return {chosen.begin(), chosen.end()};
}

std::vector<int> PersonsWithInheritanceKey(const Site& site) {
  std::vector<int> out;
  for (int p = 1; p <= site.personCount; ++p)
    if (!site.persons(p, Site::kColInheritanceKey).isEmpty()) out.push_back(p);
  return out;
}

std::vector<int> PersonsByCode(const Site& site, const std::vector<std::string>& codes, std::vector<std::string>& unknown) {
  std::set<int> chosen;
  for (const std::string& code : codes) {
    bool found = false;
    for (int p = 1; p <= site.personCount; ++p) {
      if (site.persons(p, Site::kColPersonCode).asText() != code) continue;
      found = true;
      chosen.insert(p);
    }
    // Each occurrence in codes is checked on its own, so a repeated unknown code is reported as
    // often as it appears.
    if (!found) unknown.push_back(code);
  }
  return {chosen.begin(), chosen.end()};
}

}  // namespace zamru::reports
