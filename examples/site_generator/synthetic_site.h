#pragma once
// Large input workbooks for benchmarks and capacity tests: plausible parcels, owners,
// co-ownership groups and heirs in any amount up to the program's capacities.
#include <string>
#include <vector>

#include "input_workbook_writer.h"

namespace zamru::examples {

struct SiteCounts {
  int parcels = 6000;
  int persons = 2000;
  int coOwnerRows = 2000;  // rows that name a co-owner, the parcel rows of co-owned parcels included
  int groups = 999;        // co-ownership groups
  int heirRows = 1000;
  int heirGroups = 300;
  unsigned seed = 1;
};

// Empty when the counts can be generated, otherwise the reason (a capacity exceeded,
// more groups than rows to fill them, …).
std::string checkCounts(const SiteCounts& counts);

// The sheets "LAND", "PERSON", "相続" and "詳細設定". The same counts and seed always
// give the same rows.
std::vector<SheetRows> generateSite(const SiteCounts& counts);

}  // namespace zamru::examples
