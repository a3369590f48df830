/*
 * Reads a parcel's owner name from Land column 32. When the parcel's group number is valid, it
 * also reads the share and the further co-owners from that group's rows in the co-owner table.
 * NameWithOthersCount hands the group's row range to othersSuffix.
 */
#include "exchange/owner_names.h"

#include "data/site.h"
#include "exchange/blank_trim.h"
#include "text/co_owner_text.h"

namespace zamru::exchange {

std::string RemoveFirstWideSpace(std::string_view name) {
  std::string s = trimBlanks(name);
  static constexpr std::string_view kWideSpace = "\u3000";
  // find and erase work on UTF-8 bytes, so the three bytes of the first U+3000 are removed
  // together.
  if (const auto at = s.find(kWideSpace); at != std::string::npos) s.erase(at, kWideSpace.size());
  return s;
}

OwnerParts ReadOwnerParts(const Site& site, int landRow, bool removeWideSpace) {
  OwnerParts owner;
  const std::string name = site.land(landRow, 32).asText();
  owner.name = removeWideSpace ? RemoveFirstWideSpace(name) : name;
  const auto group = static_cast<int>(site.land(landRow, Site::kColCoOwnerGroup).numericValue());
  // A group number the loader did not hand out would read rows of another site; such a
  // parcel counts as solely owned.
  if (group < 1 || group > site.coOwnerGroupCount || group > site.coOwnerGroups.count()) return owner;
  const CoOwnerGroup& rows = site.coOwnerGroups[group];
  owner.coOwned = true;
  owner.group = group;
  owner.firstRow = rows.first;
  owner.lastRow = rows.last;
  // Only the share is read from the group's first row; the Land name stands for that row's owner.
  owner.share = site.coOwners(rows.first, 3).asText();
  for (int r = rows.first + 1; r <= rows.last; ++r)
    owner.others.push_back({RemoveFirstWideSpace(site.coOwners(r, 5).asText()), site.coOwners(r, 3).asText()});
  return owner;
}

std::string NameWithOthersCount(const OwnerParts& owner) {
  return text::othersSuffix(owner.name, owner.group, owner.firstRow, owner.lastRow);
}

}  // namespace zamru::exchange
