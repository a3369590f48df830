#pragma once
// A site built row by row in memory, for tests of what runs after loading.
#include <map>

#include "data/site.h"

namespace zamru::test {

// Appends a parcel to AllLand and Land with the given table columns.
inline int addParcel(Site& site, const std::map<int, Cell>& cols) {
  const int r = ++site.allLandCount;
  site.landCount = r;
  for (const auto& [c, v] : cols) {
    site.allLand(r, c) = v;
    site.land(r, c) = v;
  }
  return r;
}

}  // namespace zamru::test
