#pragma once
// `DrawingOwnerKey`: the order of the witness register, the consent letters and their table
// of contents: drawing number (Land column 14) in 10 characters followed by the parcel's
// RegisterOwnerOrder entry, so parcels of one drawing come together by owner.
#include <string>
#include <string_view>
#include <vector>

#include "data/site.h"

namespace zamru::reports {

struct DrawingOwnerEntry {
  std::string key;
  int landRow = 0;
  std::string_view drawingGroup() const;  // the drawing number field
  std::string_view letterGroup() const;   // drawing, owner and co-ownership group
};

// One entry per RegisterOwnerOrder position, sorted.
std::vector<DrawingOwnerEntry> DrawingOwnerKeys(const Site& site);

}  // namespace zamru::reports
