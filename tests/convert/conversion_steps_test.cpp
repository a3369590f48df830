// The steps of the registry conversion on sheets held in memory: house-number notation,
// the category list, co-ownership blocks, the walk over the land rows and place names.
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "convert/address_number.h"
#include "convert/category_list.h"
#include "convert/co_owner_register.h"
#include "convert/convert_failure.h"
#include "convert/land_rows.h"
#include "convert/owner_rows.h"
#include "excel/cell_ref.h"

namespace zamru::convert {
namespace {

// A SheetView over an ordered map keyed by (row, column); a cell never set reads as a default
// Cell, so the cases need list only the cells that matter.
class FakeSheet : public excel::SheetView {
 public:
  Cell cell(int row, int col) const override {
    const auto it = cells_.find({row, col});
    return it == cells_.end() ? Cell{} : it->second;
  }
  // Pairs sort by row first, so the last key always holds the highest row set, whatever its
  // column; an empty sheet reports 0.
  int lastRow() const override { return cells_.empty() ? 0 : cells_.rbegin()->first.first; }

  // The column letters go through excel::columnNumber, and each set returns the sheet so that
  // calls chain; setting a cell again replaces its value.
  FakeSheet& set(int row, const char* col, Cell v) {
    cells_[{row, excel::columnNumber(col)}] = std::move(v);
    return *this;
  }
  FakeSheet& set(int row, const char* col, const char* text) { return set(row, col, Cell::fromText(text)); }
  FakeSheet& set(int row, const char* col, double n) { return set(row, col, Cell::fromNumber(n)); }

 private:
  std::map<std::pair<int, int>, Cell> cells_;
};

// With a comma, the part before it is dropped, "=" becomes 番 and 号 is appended ("x,5=3" gives
// "5番3号"); without one, "12=4" gives "12番地4"; text matching neither form comes back unchanged, and
// full-width digits are accepted.
TEST(ConvertAddressNumber, BothNotationsAndEverythingElse) {
  const std::pair<const char*, const char*> cases[] = {
      {"x,5=3", "5番3号"},   {"12=4", "12番地4"},     {",5=", "5番号"},
      {"x,5=3=1", "5番3=1号"}, {"1=2,3", "1=2,3"},      {"a,b", "a,b"},
      {"1-2-3", "1-2-3"},     {"", ""},               {"本町,１２=３", "１２番３号"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ConvertAddressNumber(in), out) << in;
}

TEST(CategoryList, CodesOneTo99ByTheirNumericValue) {
  // Entries are a three-digit code followed by the name; the codes "100" and "000" fall outside 1
  // to 99, and "02X" is no code, so 2 finds nothing.
  const CategoryList list({"001田", "003宅地", "099末尾", "100範囲外", "000零", "abc名なし", "02X"});
  // A code matches by its numeric value whether the cell holds a number or text ("3"); 1.5 and an
  // empty cell find no name.
  const std::pair<Cell, const char*> cases[] = {
      {Cell::fromNumber(1), "田"},  {Cell::fromText("3"), "宅地"}, {Cell::fromNumber(99), "末尾"},
      {Cell::fromNumber(100), ""},  {Cell::fromNumber(0), ""},     {Cell::fromNumber(2), ""},
      {Cell::fromNumber(77), ""},   {Cell::fromNumber(1.5), ""},   {Cell{}, ""},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(list.name(code), name) << code.asText();
}

// Block 1 filled to its 50th row; row 52 starts block 2, which ends at its first empty D.
FakeSheet registerSheet(int blocks) {
  FakeSheet s;
  // A1 states how many 50-row blocks the register has; block 1 takes rows 2 to 51, block 2 starts
  // at row 52, and block 3 would start at row 102.
  s.set(1, "A", blocks);
  // Block 1 is full: the addresses 住所1 to 住所50, each with the share "1,50" in H.
  for (int i = 0; i < 50; ++i) s.set(2 + i, "D", ("住所" + std::to_string(i + 1)).c_str()).set(2 + i, "G", "名").set(2 + i, "H", "1,50");
  s.set(52, "D", "本町").set(52, "E", "x,5=3").set(52, "G", "山田").set(52, "H", "1,2");
  s.set(53, "D", "川口").set(53, "E", "7=1").set(53, "G", "川口").set(53, "H", "1,2");
  // Row 54 is empty in D, so block 2 stops with two co-owners and this row is never read.
  s.set(55, "D", "空行の下").set(55, "G", "読まれない");
  return s;
}

// blocks[1].first is an index into coOwners (50, just after block 1's 50 rows); an address joins D
// with the converted E, and the share "1,2" comes out as "1/2".
TEST(CoOwnerRegister, FiftyRowBlocksEndAtTheFirstEmptyAddress) {
  const CoOwnerRegister reg = ReadCoOwnerRegister(registerSheet(2), "登記共有.xlsx");
  ASSERT_EQ(reg.blocks.size(), 2u);
  EXPECT_EQ(reg.blocks[0].count, 50);
  EXPECT_EQ(reg.blocks[1].first, 50);
  ASSERT_EQ(reg.blocks[1].count, 2);
  EXPECT_EQ(reg.coOwners[49].address, "住所50");
  EXPECT_EQ(reg.coOwners[50].address, "本町5番3号");
  EXPECT_EQ(reg.coOwners[51].address, "川口7番地1");
  EXPECT_EQ(reg.coOwners[51].share, "1/2");
}

TEST(CoOwnerRegister, TheStatedCountLimitsTheBlocksAndTheCapacityHolds) {
  // With A1 at 1 only block 1 is read, although block 2's rows are filled.
  EXPECT_EQ(ReadCoOwnerRegister(registerSheet(1), "x").coOwners.size(), 50u);
  FakeSheet full;
  // Forty-one full blocks are 2050 co-owners, and the test expects that to be refused with a
  // ConvertFailure.
  full.set(1, "A", 41);
  for (int row = 2; row <= 2051; ++row) full.set(row, "D", "住所");
  EXPECT_THROW(ReadCoOwnerRegister(full, "x"), ConvertFailure);
}

TEST(Owners, ColumnsAndTheFirstCommaOfTheAddress) {
  FakeSheet s;
  // A5 states the owner count and the rows start at 5; the address in L loses only its first comma
  // ("上野,4番,4号" gives "上野4番,4号").
  s.set(5, "A", 2).set(5, "B", "P001").set(5, "C", "佐藤").set(5, "L", "上野,4番,4号").set(5, "M", "本籍");
  s.set(6, "B", "P002").set(6, "F", "死亡").set(6, "K", "123-4567");
  // Only the stated two rows are read, so P003 is not an owner.
  s.set(7, "B", "P003");  // beyond the stated count
  const auto owners = ReadOwners(s, "所有ＤＢ.xlsx");
  ASSERT_EQ(owners.size(), 2u);
  EXPECT_EQ(owners[0][0].asText(), "佐藤");
  EXPECT_EQ(owners[0][5].asText(), "上野4番,4号");
  EXPECT_EQ(owners[0][6].asText(), "本籍");
  EXPECT_EQ(owners[0][8].asText(), "P001");
  EXPECT_EQ(owners[1][3].asText(), "死亡");
  EXPECT_EQ(owners[1][4].asText(), "123-4567");
  EXPECT_TRUE(owners[1][7].isEmpty());
}

// Land rows are given as (sheet row, column, value); A5 holds the row count.
struct LandCase {
  const char* name;
  // Each cell is placed on the fake land sheet; the highest row used also sets the count in A5.
  std::vector<std::tuple<int, const char*, Cell>> cells;
  // expected (output row 1-based, output column, text); "" = empty
  std::vector<std::tuple<int, int, const char*>> expect;
  // How many output rows the walk must produce, since one parcel can spread over several co-owner
  // rows.
  size_t rows;
};

// Short builders so that the case tables below stay compact.
Cell T(const char* s) { return Cell::fromText(s); }
Cell N(double v) { return Cell::fromNumber(v); }

void PrintTo(const LandCase& c, std::ostream* os) { *os << c.name; }

class LandWalk : public testing::TestWithParam<LandCase> {};

TEST_P(LandWalk, Converts) {
  const LandCase& c = GetParam();
  FakeSheet s;
  // Starting at 4 makes A5 zero when a case sets no cells; otherwise rows 5 to 9 give a count of
  // 5.
  int last = 4;
  for (const auto& [row, col, v] : c.cells) {
    s.set(row, col, v);
    last = std::max(last, row);
  }
  s.set(5, "A", last - 4);
  // Three blocks stated, the third without co-owners.
  CoOwnerRegister reg = ReadCoOwnerRegister(registerSheet(3), "登記共有.xlsx");
  // Only codes 1, 3 and 9 have names, so 77 in the cases stays unnamed.
  const CategoryList cats({"001田", "003宅地", "009山林"});
  const LandRows out = ConvertLandRows(s, "土地ＤＢ.xlsx", reg, cats);
  // Asserted first, so the indexing below stays in range.
  ASSERT_EQ(out.rows.size(), c.rows);
  for (const auto& [row, col, text] : c.expect)
    EXPECT_EQ(out.rows[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)].asText(), text)
        << "row " << row << " column " << col;
}

// In Mapping, J 101.6 comes out as "102", K 4 as "-4", a BG of -10 as " 10", and category code 77
// as an empty column 19.
INSTANTIATE_TEST_SUITE_P(
    Cases, LandWalk,
    testing::Values(
        LandCase{"Mapping",
                 {{5, "B", N(7.4)}, {5, "C", T("県")}, {5, "I", T("前")}, {5, "J", N(101.6)}, {5, "K", N(4)},
                  {5, "L", N(3)}, {5, "M", N(2)}, {5, "N", N(3)}, {5, "O", N(539.84)}, {5, "P", N(500)},
                  {5, "V", T("本町")}, {5, "W", T("x,5=3")}, {5, "Y", T("佐藤")}, {5, "Z", T("P1")},
                  {5, "AC", T("抵当権")}, {5, "AL", T("2,3")}, {5, "AM", N(77)}, {5, "AN", N(12.5)},
                  {5, "AR", T("相続")}, {5, "BC", Cell::fromDate(45580)}, {5, "BG", N(-10)}},
                 {{1, 1, "県"}, {1, 7, "前"}, {1, 8, "102"}, {1, 9, "-4"}, {1, 10, "3"}, {1, 11, "宅地"},
                  {1, 12, "539.84"}, {1, 13, "500"}, {1, 14, "2"}, {1, 15, "12.5"}, {1, 18, " 10"}, {1, 19, ""},
                  {1, 21, "抵当権"}, {1, 28, "相続"}, {1, 29, "7"}, {1, 30, "2,3"}, {1, 31, "本町5番3号"},
                  {1, 32, "佐藤"}, {1, 35, "2024/10/15"}, {1, 37, "P1"}, {1, 33, ""}, {1, 34, ""}},
                 1},
        LandCase{"RemaindersTwoKeptAfterTheParcelsOwn",
                 {{5, "J", N(1)}, {5, "BG", N(10)}, {6, "BG", N(5.5)}, {7, "BG", N(-3)}, {8, "BG", N(7)}},
                 {{1, 18, " 10/ 5.5/ 3"}}, 1},
        LandCase{"FirstExtraRemainderStandsAloneWhenTheParcelHasNone",
                 {{5, "J", N(1)}, {6, "BG", N(20)}, {7, "J", N(2)}, {8, "BG", Cell{}}, {9, "BG", N(4)}},
                 {{1, 18, " 20"}, {2, 18, " 4"}}, 2},
        LandCase{"PartsWithAndWithoutCategoryNames",
                 {{5, "J", N(1)}, {5, "AN", N(99)}, {5, "AM", N(9)}, {6, "AN", N(50)}, {6, "AM", N(77)},
                  {7, "AN", N(30)}, {7, "AM", N(1)}, {8, "AN", N(10)}, {9, "AN", N(5)}, {9, "AM", N(3)}},
                 {{1, 15, "50"}, {1, 16, "30*田"}, {1, 17, "10"}, {1, 19, "山林"}}, 1},
        LandCase{"FirstPartNamesTheCurrentCategory",
                 {{5, "J", N(1)}, {5, "AM", N(9)}, {6, "AN", N(50)}, {6, "AM", N(1)}},
                 {{1, 15, "50*田"}, {1, 19, "田"}}, 1},
        LandCase{"ContinuationRowsBeforeTheFirstParcelBelongToNone",
                 {{5, "BG", N(5)}, {6, "AN", N(7)}, {7, "J", N(1)}}, {{1, 8, "1"}, {1, 15, ""}, {1, 18, ""}}, 1},
        LandCase{"FirstParcelOfABlockTakesAllItsCoOwners",
                 {{5, "C", T("県")}, {5, "J", N(1)}, {5, "Y", T("A2:山田外1名")}, {5, "Z", T("P9")}},
                 {{1, 31, "本町5番3号"}, {1, 32, "山田"}, {1, 33, "1/2"}, {1, 34, "A2"}, {1, 37, "P9"},
                  {2, 1, "県"}, {2, 8, ""}, {2, 31, "川口7番地1"}, {2, 32, "川口"}, {2, 33, "1/2"}, {2, 34, "A2"}},
                 2},
        LandCase{"LaterParcelOfATakenBlockNamesItsFirstCoOwner",
                 {{5, "J", N(1)}, {5, "Y", T("A2:山田")}, {6, "J", N(2)}, {6, "Y", T("A2:山田")},
                  {6, "V", T("別住所")}},
                 {{3, 8, "2"}, {3, 31, "本町5番3号"}, {3, 32, "山田"}, {3, 33, ""}, {3, 34, "A2"}}, 3},
        LandCase{"TheLastParcelIsCompletedLikeTheOthers",
                 {{5, "J", N(1)}, {6, "J", N(2)}, {6, "Y", T("A1:共有")}, {7, "BG", N(8)}},
                 {{2, 34, "A1"}, {2, 18, " 8"}, {51, 34, "A1"}, {51, 31, "住所50"}}, 51},
        LandCase{"OwnerNamesThatNameNoBlock",
                 {{5, "J", N(1)}, {5, "Y", T("A4:範囲外")}, {6, "J", N(2)}, {6, "Y", T("Ax:文字")},
                  {7, "J", N(3)}, {7, "Y", T("A0:零")}, {8, "J", N(4)}, {8, "Y", T("A1")},
                  {9, "J", N(5)}, {9, "Y", T("B1:別")}, {10, "J", N(6)}, {10, "Y", T("A3:空の組")},
                  {11, "J", N(7)}, {11, "Y", T("A3:空の組")}},
                 {{1, 32, "A4:範囲外"}, {1, 34, ""}, {2, 32, "Ax:文字"}, {3, 34, ""}, {4, 32, "A1"}, {4, 34, ""},
                  {5, 34, ""}, {6, 32, "A3:空の組"}, {6, 34, ""}, {7, 32, "A3:空の組"}, {7, 34, ""}},
                 7},
        LandCase{"NumberTextsAndTextsThatAreNoNumbers",
                 {{5, "J", T("12")}, {5, "K", T("イ")}, {5, "B", T("x1")}, {6, "J", T("12イ")}},
                 {{1, 8, "12"}, {1, 9, "イ"}, {1, 29, "x1"}, {2, 8, "12イ"}}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LandWalk, NumbersStayNumbersAndTheCapacityHolds) {
  FakeSheet s;
  // 2001 parcels, stated and filled, go beyond what the walk holds and must fail; the same sheet
  // with A5 at 2 converts.
  s.set(5, "A", 2001);
  for (int t = 1; t <= 2001; ++t) s.set(t + 4, "J", t);
  CoOwnerRegister reg;
  const CategoryList cats;
  EXPECT_THROW(ConvertLandRows(s, "土地ＤＢ.xlsx", reg, cats), ConvertFailure);
  s.set(5, "A", 2);
  const LandRows out = ConvertLandRows(s, "土地ＤＢ.xlsx", reg, cats);
  // Index 7 is output column 8, the parcel number, which stays a number cell rather than text.
  EXPECT_TRUE(out.rows[0][7].isNumber());
  EXPECT_EQ(out.parcelCount, 2);
}

// The row count in A5 decides how far the walk goes: a count no worksheet can hold is
// refused like the owner count (it looped for ever), one beyond the filled rows reads those.
struct LandCount {
  std::string name;
  double stated;
  int parcels;  // -1: refused
};
void PrintTo(const LandCount& c, std::ostream* os) { *os << c.name; }

class LandRowCount : public testing::TestWithParam<LandCount> {};

TEST_P(LandRowCount, IsHeldToTheRowsOfAWorksheet) {
  FakeSheet s;
  s.set(5, "A", GetParam().stated);
  // Three parcels fill rows 5 to 7, so any count of 3 or more that is accepted still yields 3.
  for (int t = 1; t <= 3; ++t) s.set(t + 4, "J", t);
  CoOwnerRegister reg;
  const CategoryList cats;
  if (GetParam().parcels >= 0) {
    EXPECT_EQ(ConvertLandRows(s, "土地ＤＢ.xls", reg, cats).parcelCount, GetParam().parcels);
    return;
  }
  try {
    ConvertLandRows(s, "土地ＤＢ.xls", reg, cats);
    FAIL() << "A5 " << GetParam().stated << " was walked";
  } catch (const ConvertFailure& e) {
    // The refusal names the file, the 土地ＤＢ sheet, cell A5 and the count.
    EXPECT_NE(std::string(e.what()).find("土地ＤＢ.xls シート「土地ＤＢ」A5: 行数 "), std::string::npos) << e.what();
  }
}

// 2.9 is cut to 2 parcels, while NaN and negative counts read none; counts above kLandRowsLimit,
// up to infinity, are refused.
INSTANTIATE_TEST_SUITE_P(Cases, LandRowCount,
                         testing::Values(LandCount{"TenBillion", 1e10, -1}, LandCount{"ThreeBillion", 3e9, -1},
                                         LandCount{"Infinity", std::numeric_limits<double>::infinity(), -1},
                                         LandCount{"OneRowMoreThanASheetHolds", kLandRowsLimit + 1.0, -1},
                                         LandCount{"AllASheetHolds", kLandRowsLimit, 3},
                                         LandCount{"Exact", 3, 3}, LandCount{"Fewer", 2.9, 2},
                                         LandCount{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0},
                                         LandCount{"Negative", -5, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(PlacePrefixes, OazaAndAza) {
  // Columns 5 and 6 (indices 4 and 5) get 大字 and 字; a leading comma drops both itself and the
  // prefix, names already prefixed and these two with 丁目 are kept, and an empty cell becomes the
  // bare prefix.
  const std::tuple<Cell, Cell, const char*, const char*> cases[] = {
      {T("上野"), T("中島"), "大字上野", "字中島"},
      {T(",上野新田"), T(",中島"), "上野新田", "中島"},
      {T("本町三丁目"), T("一丁目北"), "本町三丁目", "一丁目北"},
      {T("大字上野"), T("字中島"), "大字上野", "字中島"},
      {Cell{}, Cell{}, "大字", "字"},
      {T(","), N(3), "", "字3"},
  };
  for (const auto& [oaza, aza, wantOaza, wantAza] : cases) {
    std::vector<LandRow> rows(1);
    rows[0][4] = oaza;
    rows[0][5] = aza;
    AddPlacePrefixes(rows);
    EXPECT_EQ(rows[0][4].asText(), wantOaza) << oaza.asText();
    EXPECT_EQ(rows[0][5].asText(), wantAza) << aza.asText();
  }
}

}  // namespace
}  // namespace zamru::convert
