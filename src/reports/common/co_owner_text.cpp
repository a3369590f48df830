/*
 * Builds the printed owner texts from the CoOwners table: a co-owner's name with its share, or the
 * owner of record with the count of the others in its group.
 */
#include "reports/common/co_owner_text.h"

#include "reports/common/person_lookup.h"
#include "text/co_owner_text.h"

namespace zamru::reports {

std::string CoOwnerWithShare(const Site& site, int j, const std::string& shareSeparator) {
  return site.coOwners(j, 5).asText() + shareSeparator + " 持分" + text::shareText(site.coOwners(j, 3).asText());
}

std::string OwnerWithOthers(const Site& site, const CellTable& table, int row) {
  const std::string name = table.at(row, 32).asText();
  const CoOwnerGroup* group = CoOwnerGroupOf(site, table.at(row, Site::kColCoOwnerGroup));
  // A row whose group cell finds no group has a sole owner.
  if (!group) return name;
  return text::othersSuffix(name, 1, group->first, group->last);
}

}  // namespace zamru::reports
