#pragma once
// How a parcel's own columns read on every document: joined location and lot, the branch
// split off its "-", the "無"/"有" flags, areas and the remarks chosen by an item.
#include <string>

#include "data/cell_table.h"
#include "text/cell.h"

namespace zamru::reports {

// The registered address (Land column 31) of a parcel that is not registered.
inline constexpr const char* kUnregistered = "未登記";

// Columns first..last of `row` joined without separators (Land or AllLand).
std::string JoinedColumns(const CellTable& table, int row, int first, int last);

// A branch number that begins with "-" as its two cells: the sign and the rest ("-3" ->
// "-", "3"); both empty for any other text.
struct BranchParts {
  std::string sign;
  std::string number;
};
BranchParts SplitBranch(const Cell& branch);

// The remainder of a split parcel whose parts come without stated remainders: its area
// (the survey-map area, column 13, when there is one, else the registered area, column 12)
// less the parts' total, cut to two decimals. Zero or less when nothing remains.
double RemainderBySubtraction(const CellTable& table, int row, double partTotal);

// "無" for an empty cell, "有" otherwise.
std::string PresenceFlag(const Cell& value);

// The floor areas of a building (Land column 42, one area per floor separated by "/"),
// each followed by "㎡", one floor a line; empty when there are none.
std::string FloorAreas(const Cell& areas);

// `FormatArea` of a cell: an area with a decimal point rounded half up to "0.00", one
// without followed by three blanks (the category note after "*" is dropped).
std::string AreaText(const Cell& area);

// The last branch number (column 10) as lists print it: "-" and the number; nothing for an
// empty cell or a 0, which is no branch ("-0" would read as one).
std::string LastBranchText(const Cell& lastBranch);

// The remarks column by its item: 0 nothing, 1 Land column 21 (乙区), 2 column 23 (備考).
// Any other value reads as 0.
const Cell& RemarksOf(const CellTable& table, int row, int remarksItem);

}  // namespace zamru::reports
