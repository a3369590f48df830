#pragma once
// The neighbour lists of column 30 and the index of parcel codes live with the site data
// (the input check reads them too); documents include them from here.
#include "data/neighbours.h"

namespace zamru::reports {
using zamru::NeighbourIndex;
using zamru::NeighbourLists;
using zamru::ParseNeighbourList;
}  // namespace zamru::reports
