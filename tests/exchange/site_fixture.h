#pragma once
// A small site for the exchange tests: parcels given by the columns that matter, and
// co-ownership groups given as (name, share) rows, the first being the owner of record.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/site.h"

namespace zamru::test {

struct ParcelFixture {
  std::map<int, std::string> columns;  // Land column -> text
  std::vector<std::pair<std::string, std::string>> coOwners;  // empty: sole owner
};

inline Site makeSite(const std::vector<ParcelFixture>& parcels) {
  Site site;
  for (const auto& p : parcels) {
    const int r = ++site.landCount;
    for (const auto& [col, value] : p.columns) site.land(r, col) = Cell::fromText(value);
    if (p.coOwners.empty()) continue;
    const int first = site.coOwnerCount + 1;
    for (const auto& [name, share] : p.coOwners) {
      ++site.coOwnerCount;
      site.coOwners(site.coOwnerCount, 5) = Cell::fromText(name);
      site.coOwners(site.coOwnerCount, 3) = Cell::fromText(share);
    }
    site.coOwnerGroups.push_back({first, site.coOwnerCount});
    site.land(r, Site::kColCoOwnerGroup) = Cell::fromNumber(++site.coOwnerGroupCount);
  }
  return site;
}

}  // namespace zamru::test
