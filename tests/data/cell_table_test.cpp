// A table copied whole from another shares its rows until one of them is written to:
// a write, a clear or a later copy must never show through to the other table.
#include <gtest/gtest.h>

#include "data/cell_table.h"

namespace zamru {
namespace {

CellTable filled(int rows) {
  CellTable t(10, 3);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= 3; ++c) t.at(r, c) = Cell::fromText("r" + std::to_string(r) + "c" + std::to_string(c));
  return t;
}

TEST(CellTable, TablesCopiedWholeStayIndependent) {
  CellTable all = filled(4);
  CellTable shown(10, 3);
  shown.copyRowsFrom(all, 4);
  EXPECT_EQ(shown.at(4, 3).text, "r4c3");

  shown.at(2, 2) = Cell::fromNumber(7);  // the shown table written: the whole table keeps its cell
  EXPECT_EQ(all.at(2, 2).text, "r2c2");
  EXPECT_EQ(shown.at(2, 2).number, 7);
  EXPECT_EQ(shown.at(3, 1).text, "r3c1");

  shown.copyRowsFrom(all, 4);
  all.at(1, 1) = Cell::fromText("changed");  // and the other way round
  EXPECT_EQ(shown.at(1, 1).text, "r1c1");

  shown.copyRowsFrom(all, 4);
  shown.writableRow(6)[2] = Cell::fromText("row 6");  // a row written whole, past the stored ones
  EXPECT_EQ(shown.at(6, 3).text, "row 6");
  EXPECT_EQ(shown.at(4, 3).text, "r4c3");
  EXPECT_TRUE(all.at(6, 3).isEmpty());
  EXPECT_THROW(shown.writableRow(11), std::out_of_range);

  shown.copyRowsFrom(all, 4);
  shown.clear();
  EXPECT_TRUE(shown.at(1, 1).isEmpty());
  EXPECT_EQ(all.at(1, 1).text, "changed");
}

TEST(CellTable, CopyingFewerRowsThanStoredLeavesTheRestEmpty) {
  const CellTable all = filled(4);
  CellTable shown = filled(6);
  shown.copyRowsFrom(all, 2);
  EXPECT_EQ(shown.at(2, 3).text, "r2c3");
  EXPECT_TRUE(shown.at(3, 1).isEmpty());
  EXPECT_TRUE(shown.at(6, 1).isEmpty());
  shown.copyRowsFrom(all, 9);  // more rows than stored: the rest read empty too
  EXPECT_EQ(shown.at(4, 1).text, "r4c1");
  EXPECT_TRUE(shown.at(6, 1).isEmpty());
  EXPECT_THROW(shown.at(11, 1), std::out_of_range);
}

}  // namespace
}  // namespace zamru
