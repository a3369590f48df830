#pragma once
// Adjoining parcels. Land column 30 lists the codes (column 29) of a parcel's neighbours:
// those before the first "*" adjoin it, those after it are the further parcels of the
// confirmation sheet. Codes match on their first 8 characters.
#include <string>
#include <string_view>
#include <vector>

#include "data/site.h"

namespace zamru {

struct NeighbourLists {
  std::vector<std::string> before;  // the codes before the first "*" (all when there is none)
  std::vector<std::string> after;   // the codes after it
};

// Splits column 30 at the first "*" and at commas. Blanks around a code are trimmed and
// empty codes ("A,,B", a trailing comma, "*C") are skipped: an empty code would match every
// parcel that has no code of its own.
NeighbourLists ParseNeighbourList(std::string_view text);

// The codes of every loaded parcel (AllLand), so that a neighbour left out by the
// extraction filter is still found: its owner must sign all the same.
class NeighbourIndex {
 public:
  static constexpr int kCodeWidth = 8;
  explicit NeighbourIndex(const Site& site);
  // The AllLand row of the parcel with this code, 0 when none has it. Of parcels sharing a
  // code the first in table order is found.
  int find(std::string_view code) const;

 private:
  KeyList keys_;
};

}  // namespace zamru
