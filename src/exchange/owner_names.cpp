#include "exchange/owner_names.h"

#include "data/site.h"

namespace zamru::exchange {

std::string RemoveFirstWideSpace(std::string_view name) {
  const auto first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  std::string s(name.substr(first, name.find_last_not_of(' ') - first + 1));
  static constexpr std::string_view kWideSpace = "\u3000";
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
  owner.share = site.coOwners(rows.first, 3).asText();
  for (int r = rows.first + 1; r <= rows.last; ++r)
    owner.others.push_back({RemoveFirstWideSpace(site.coOwners(r, 5).asText()), site.coOwners(r, 3).asText()});
  return owner;
}

std::string OthersCountSuffix(const OwnerParts& owner) {
  if (owner.others.empty()) return {};
  return " 外" + std::to_string(owner.others.size()) + "名";
}

}  // namespace zamru::exchange
