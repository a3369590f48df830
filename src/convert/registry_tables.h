#pragma once
// The tables the conversion fills from the three registry workbooks before anything is
// written: co-owners by block, owners and land rows in the input workbook's columns.
#include <array>
#include <string>
#include <vector>

#include "text/cell.h"

namespace zamru::convert {

inline constexpr int kCoOwnerCapacity = 2000;
inline constexpr int kOwnerCapacity = 2000;
inline constexpr int kLandCapacity = 2000;
inline constexpr int kBlockRows = 50;  // rows of one co-ownership block in "登記共有"

struct CoOwnerEntry {
  std::string share;    // "1/3"
  std::string address;
  std::string name;
};

struct CoOwnerBlock {
  int first = 0;  // index into CoOwnerRegister::coOwners
  int count = 0;
  bool taken = false;  // its co-owners have been written under a parcel
};

struct CoOwnerRegister {
  int blockCount = 0;  // as the register states it (A1)
  std::vector<CoOwnerEntry> coOwners;
  std::vector<CoOwnerBlock> blocks;  // blocks[h - 1]; blocks below the sheet's data are absent

  // Block n (1-based) when it holds co-owners, else nullptr.
  CoOwnerBlock* block(int n);
};

// Sheet "PERSON" columns 1 to 9; sheet "LAND" columns 1 to 37.
using OwnerRow = std::array<Cell, 9>;
using LandRow = std::array<Cell, 37>;

}  // namespace zamru::convert
