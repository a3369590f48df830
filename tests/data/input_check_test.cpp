// The input check: each kind of finding on a workbook that carries just that fault, and a
// clean workbook that gives none.
#include <gtest/gtest.h>

#include <functional>

#include "data/input_check.h"
#include "fake_workbook.h"
#include "settings/settings_items.h"
#include "support/param_names.h"

namespace zamru::test {
namespace {

// A clean site: two parcels that name each other, one co-owned by two persons, a deceased
// owner with a presumed heir.
FakeWorkbook cleanSite() {
  // FakeSheet::add starts at row 2, so the LAND rows are: parcel 12 at 2, parcel 13 at 3, parcel
  // 14 at 4, and the two co-owners of key G1 at 5 and 6. PERSON P1 and P2 are rows 2 and 3, and
  // the heir is 相続 row 2. The fault cases below use these row numbers.
  FakeWorkbook b;
  b["LAND"]
      .add({{1, T("K")}, {8, T("12")}, {12, T("100.00")}, {15, T("40.00*宅地")}, {29, T("A")}, {30, T("B")},
            {35, Cell::fromDate(45413)}, {36, Cell::fromDate(0.375)}, {37, T("P1")}})
      .add({{1, T("K")}, {8, T("13")}, {9, T("-1")}, {12, T("50")}, {29, T("B")}, {30, T("A*C")}, {34, T("G1")}})
      .add({{1, T("K")}, {8, T("14")}, {12, T("10")}, {29, T("C")}})
      .add({{1, T("K")}, {33, T("1/2")}, {34, T("G1")}, {37, T("P1")}})
      .add({{1, T("K")}, {33, T("1/2")}, {34, T("G1")}, {37, T("P2")}});
  b["PERSON"]
      .add({{1, T("山田太郎")}, {3, Cell::fromDate(20000)}, {9, T("P1")}})
      .add({{1, T("山田一郎")}, {4, Cell::fromDate(40000)}, {9, T("P2")}, {11, T("S1")}});
  b["相続"].add({{1, T("S1")}, {2, T("山田花子")}, {9, T("推定相続人")}});
  return b;
}

// sheet, row and column describe the first finding only; count checks how many findings there are
// in all.
struct FaultCase {
  const char* name;
  std::function<void(FakeWorkbook&)> spoil;
  FindingLevel level;
  const char* sheet;
  int row, column;
  const char* what;  // a part of the message
  size_t count = 1;  // findings in all (a collision names every row that takes part)
  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class InputCheckFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(InputCheckFault, NamesTheCell) {
  FakeWorkbook b = cleanSite();
  GetParam().spoil(b);
  const auto findings = CheckInputWorkbook(b, SettingsItems{});
  // On a wrong count, the first and last messages are printed to show what was actually found.
  ASSERT_EQ(findings.size(), GetParam().count) << (findings.empty() ? "" : findings[0].what + " / " + findings.back().what);
  const InputFinding& f = findings[0];
  EXPECT_EQ(f.level, GetParam().level);
  EXPECT_EQ(f.sheet, GetParam().sheet);
  EXPECT_EQ(f.row, GetParam().row);
  EXPECT_EQ(f.column, GetParam().column);
  EXPECT_NE(f.what.find(GetParam().what), std::string::npos) << f.what;
}

using L = FindingLevel;
// PersonCodesCollide gives two codes that agree in their first eight characters; both PERSON rows
// are reported, hence a count of 2. PartsExceedArea is reported at column 15, not 16, because the
// parts 40.00 + 70.00 are checked against the area of 100.00. SheetMissing reports row and column
// 0, and two findings in all.
INSTANTIATE_TEST_SUITE_P(
    Kinds, InputCheckFault,
    ::testing::Values(
        FaultCase{"OwnerCodeMissing", [](FakeWorkbook& b) { b["LAND"].rows[2][37] = T("P9"); }, L::Error, "LAND", 2, 37, "PERSONシートにありません"},
        FaultCase{"CoOwnerCodeMissing", [](FakeWorkbook& b) { b["LAND"].rows[6][37] = T("P9"); }, L::Error, "LAND", 6, 37, "共有者"},
        FaultCase{"FurtherCodeMissing", [](FakeWorkbook& b) { b["LAND"].rows[2][38] = T("P1,P9"); }, L::Error, "LAND", 2, 38, "関係者"},
        FaultCase{"KeyWithoutCoOwners", [](FakeWorkbook& b) { b["LAND"].rows[4][34] = T("G2"); }, L::Error, "LAND", 4, 34, "共有者の行がありません"},
        FaultCase{"PersonCodesCollide", [](FakeWorkbook& b) { b["PERSON"].rows[2][9] = T("ABCDEFGH1"), b["PERSON"].rows[3][9] = T("ABCDEFGH2"), b["LAND"].rows[2][37] = T("ABCDEFGH1"), b["LAND"].rows[5][37] = T("ABCDEFGH1"), b["LAND"].rows[6][37] = T("ABCDEFGH2"); },
                  L::Error, "PERSON", 2, 9, "先頭8文字", 2},
        FaultCase{"NeighbourUnknown", [](FakeWorkbook& b) { b["LAND"].rows[2][30] = T("B,X"); }, L::Error, "LAND", 2, 30, "「X」の土地がありません"},
        FaultCase{"NeighbourItself", [](FakeWorkbook& b) { b["LAND"].rows[2][30] = T("B,A"); }, L::Warning, "LAND", 2, 30, "自分自身"},
        FaultCase{"WitnessDateText", [](FakeWorkbook& b) { b["LAND"].rows[2][35] = T("来週"); }, L::Warning, "LAND", 2, 35, "立会日が日付として読めません"},
        FaultCase{"BirthOutOfRange", [](FakeWorkbook& b) { b["PERSON"].rows[2][3] = T("1850/1/1"); }, L::Warning, "PERSON", 2, 3, "1868年から2100年"},
        FaultCase{"WitnessTimeNoTime", [](FakeWorkbook& b) { b["LAND"].rows[2][36] = T("午前"); }, L::Warning, "LAND", 2, 36, "時刻"},
        FaultCase{"AreaNotNumber", [](FakeWorkbook& b) { b["LAND"].rows[4][12] = T("10坪"); }, L::Error, "LAND", 4, 12, "数値ではありません"},
        FaultCase{"PartsExceedArea", [](FakeWorkbook& b) { b["LAND"].rows[2][16] = T("70.00"); }, L::Error, "LAND", 2, 15, "超えています"},
        FaultCase{"DeceasedWithoutHeirs", [](FakeWorkbook& b) { b["PERSON"].rows[3][11] = T("S9"); }, L::Warning, "PERSON", 3, 11, "相続人"},
        FaultCase{"HeirsWithoutPresumed", [](FakeWorkbook& b) { b["相続"].rows[2][9] = T("相続人"); }, L::Warning, "相続", 2, 9, "推定相続人"},
        FaultCase{"LotTooLong", [](FakeWorkbook& b) { b["LAND"].rows[4][8] = T("1234567"); }, L::Error, "LAND", 4, 8, "0から999999"},
        FaultCase{"LotNegative", [](FakeWorkbook& b) { b["LAND"].rows[4][8] = N(-9999999999); }, L::Error, "LAND", 4, 8, "並べられません"},
        FaultCase{"LotBeyondADouble", [](FakeWorkbook& b) { b["LAND"].rows[4][8] = N(1e308); }, L::Error, "LAND", 4, 8, "1E+308"},
        FaultCase{"BranchOfFiveDigits", [](FakeWorkbook& b) { b["LAND"].rows[4][9] = T("12345"); }, L::Error, "LAND", 4, 9, "支号"},
        FaultCase{"CellTooLong", [](FakeWorkbook& b) { b["LAND"].rows[4][23] = T(std::string(40000, 'x')); }, L::Error, "LAND", 4, 23, "32767"},
        FaultCase{"SheetMissing", [](FakeWorkbook& b) { b.remove("相続"); }, L::Error, "相続", 0, 0, "シート「相続」がありません", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputCheck, CleanSiteHasNoFindingsAndErrorsComeFirst) {
  FakeWorkbook b = cleanSite();
  EXPECT_TRUE(CheckInputWorkbook(b, SettingsItems{}).empty());
  b["PERSON"].rows[2][3] = T("不明");   // a warning on PERSON
  b["LAND"].rows[4][30] = T("Z");      // an error on LAND, later in the sheet order of rows
  const auto findings = CheckInputWorkbook(b, SettingsItems{});
  // The PERSON warning comes before the LAND error in sheet order, yet the error is listed first:
  // findings are ordered by level before position.
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].level, FindingLevel::Error);
  EXPECT_EQ(findings[1].level, FindingLevel::Warning);
}

TEST(InputCheck, AreaToleranceOfTheAccuracyClass) {
  FakeWorkbook b = cleanSite();
  // A surveyed area of 60 against 10 registered is far outside any tolerance, so a class that
  // checks at all must flag it.
  b["LAND"].rows[4][13] = T("60.00");  // surveyed 60 against 10 registered
  SettingsItems items;
  EXPECT_TRUE(CheckInputWorkbook(b, items).empty());  // class 0: no tolerance check
  // Item 130 holds the accuracy class. Setting it to 1 turns the tolerance check on.
  items.set(130, 1.0);
  const auto findings = CheckInputWorkbook(b, items);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_NE(findings[0].what.find("要"), std::string::npos);
}

}  // namespace
}  // namespace zamru::test
