// The shared document pieces: neighbour lists and their lookup, safe references, key
// fields, dates that may be notes, and the paged sheet.
#include <gtest/gtest.h>

#include <sstream>

#include "excel/dump.h"
#include "excel/template_fixture.h"
#include "reports/common/cell_values.h"
#include "reports/common/co_owner_text.h"
#include "reports/common/key_fields.h"
#include "data/neighbours.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/engine/program_folder.h"
#include "reports/engine/report_working_copy.h"
#include "support/param_names.h"
#include "support/paths.h"
#include "support/recording_host.h"
#include "survey_fixture.h"

namespace zamru::reports {
namespace {

// The expected code lists on each side of the '*' that divides a column-30 text; PrintTo shows the
// raw text as the case label when a case fails.
struct ListCase {
  const char* text;
  std::vector<std::string> before, after;
  friend void PrintTo(const ListCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class NeighbourListParse : public ::testing::TestWithParam<ListCase> {};

TEST_P(NeighbourListParse, SkipsEmptyCodesAndTrimsBlanks) {
  const NeighbourLists lists = ParseNeighbourList(GetParam().text);
  EXPECT_EQ(lists.before, GetParam().before);
  EXPECT_EQ(lists.after, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Column30, NeighbourListParse,
    ::testing::Values(ListCase{"A,B", {"A", "B"}, {}}, ListCase{"A,B,", {"A", "B"}, {}},
                      ListCase{"A,,B", {"A", "B"}, {}}, ListCase{"*C", {}, {"C"}}, ListCase{"A*", {"A"}, {}},
                      ListCase{" A ,\u3000B\u3000* C , D", {"A", "B"}, {"C", "D"}}, ListCase{"", {}, {}},
                      ListCase{",,*,", {}, {}}),
    test::ByIndex());

// Parcel 1's code differs from the query only after its eighth character, so the match is on the
// first eight characters.
TEST(NeighbourIndexTest, MatchesOnEightCharactersAmongAllLoadedParcels) {
  test::SiteBuilder b;
  const int first = b.parcel({{29, "ABCDEFGH-1"}});
  b.parcel({{29, ""}});  // a parcel without a code never answers an empty one
  const int third = b.parcel({{29, "K-3"}});
  Site& site = b.site;
  // Every parcel is copied into the all-land table, and then the filtered count is cut to one.
  // Finding the third parcel afterwards shows that the index searches all loaded parcels, not only
  // the filtered ones.
  site.allLandCount = site.landCount;
  site.allLandTable.copyRowsFrom(site.landTable, site.landCount);
  site.landCount = 1;  // the filter left only the first parcel

  const NeighbourIndex index(site);
  EXPECT_EQ(index.find("ABCDEFGH-2"), first);
  EXPECT_EQ(index.find(" K-3 "), third);
  // 0 means no parcel matched. The code-less parcel added above must not answer an empty query.
  EXPECT_EQ(index.find(""), 0);
  EXPECT_EQ(index.find("K-4"), 0);
}

TEST(SafeReferences, OutOfRangeGivesNothing) {
  test::SiteBuilder b;
  const int r = b.parcel({{29, "A"}});
  const int p = b.person({{1, "山田太郎"}});
  b.coOwned(r, 2);
  Site& site = b.site;
  EXPECT_EQ(PersonCell(site, p, 1).asText(), "山田太郎");
  // The site has one person, so 0, a negative index, 2 and a large index must all give an empty
  // cell rather than a read outside the table.
  for (int bad : {0, -1, 2, 2001}) EXPECT_TRUE(PersonCell(site, bad, 1).isEmpty()) << bad;
  EXPECT_EQ(PersonIndexIn(site, Cell::fromNumber(5)), 0);
  EXPECT_NE(CoOwnerGroupOf(site, Cell::fromNumber(1)), nullptr);
  EXPECT_EQ(CoOwnerGroupOf(site, Cell::fromNumber(2)), nullptr);
  EXPECT_EQ(CoOwnerGroupOf(site, Cell{}), nullptr);
  // There are two co-owners: the first is the named owner, and the remaining one becomes " 外1名".
  EXPECT_EQ(OwnerWithOthers(site, site.landTable, r), " 外1名");
  // Co-owner 2's share "1/2" is written denominator first as "2分の1", after the given separator.
  EXPECT_EQ(CoOwnerWithShare(site, 2, "\n"), "共有者2\n 持分2分の1");
  EXPECT_EQ(LandRowOf(site, site.placeOrder[1], kPlaceOrderRowAt), r);
  // The row number is read from the zero-padded digits after the 50-wide field. A row beyond the
  // land table, or row 0, throws instead of returning a row.
  EXPECT_THROW(LandRowOf(site, text::field("", 50) + "00002", kPlaceOrderRowAt), std::out_of_range);
  EXPECT_THROW(LandRowOf(site, text::field("", 50) + "00000", kPlaceOrderRowAt), std::out_of_range);
}

TEST(KeyFields, KeepTheirWidth) {
  // Width counts characters: two kanji plus two blanks make four.
  EXPECT_EQ(FixedText("山田", 4), "山田  ");
  EXPECT_EQ(FixedText("ABCDEFGHIJ", 8), "ABCDEFGH");
  EXPECT_EQ(FixedNumber(42, 6), "000042");
  // A value too wide for the field becomes all nines, and a negative value becomes all zeros, so
  // the width never changes.
  EXPECT_EQ(FixedNumber(1234567, 6), "999999");  // a 7-digit lot must not shift what follows
  EXPECT_EQ(FixedNumber(-3, 4), "0000");
  // Read back: a field's padding goes, blanks inside it stay.
  const std::string key = FixedText("分筆 新", 10) + FixedText("一部", 10) + FixedNumber(7, 5);
  // Positions are 1-based. Without a length, the field runs to the end of the key.
  EXPECT_EQ(KeyField(key, 1, 10), "分筆 新");
  EXPECT_EQ(KeyField(key, 11, 10), "一部");
  EXPECT_EQ(KeyField(key, 21), "00007");
}

TEST(ParcelTexts, BranchFlagsAreasAndRemarks) {
  EXPECT_EQ(SplitBranch(Cell::fromText("-3")).number, "3");
  EXPECT_EQ(SplitBranch(Cell::fromText("-3")).sign, "-");
  EXPECT_EQ(SplitBranch(Cell::fromText("3")).sign, "");
  EXPECT_EQ(PresenceFlag(Cell{}), "無");
  EXPECT_EQ(PresenceFlag(Cell::fromText("抵当権")), "有");
  EXPECT_EQ(AreaText(Cell::fromText("123.455")), "123.46");
  // A whole number gets three blanks where ".00" would stand, so it keeps the width of the
  // two-decimal form.
  EXPECT_EQ(AreaText(Cell::fromNumber(100)), "100   ");
  CellTable t(1, 61);
  t.at(1, 21) = Cell::fromText("乙区");
  t.at(1, 23) = Cell::fromText("備考");
  // Remark 1 reads column 21 and remark 2 reads column 23. Any other number, here 7, gives an
  // empty cell.
  EXPECT_EQ(RemarksOf(t, 1, 1).asText(), "乙区");
  EXPECT_EQ(RemarksOf(t, 1, 2).asText(), "備考");
  EXPECT_TRUE(RemarksOf(t, 1, 7).isEmpty());
}

TEST(DatesThatMayBeNotes, FormatOnlyDates) {
  EXPECT_EQ(FormatIfDate(Cell::fromDate(45413), "m/d"), "5/1");
  EXPECT_EQ(FormatIfDate(Cell::fromText("2024/5/1"), "m/d"), "5/1");
  // The day fraction 0.395833… × 24 = 9.5 hours, which is 9:30.
  EXPECT_EQ(FormatIfDate(Cell::fromDate(0.395833333333333), "h:nn"), "9:30");
  // Text that does not read as a date or time comes back unchanged.
  EXPECT_EQ(FormatIfDate(Cell::fromText("未定"), "m/d"), "未定");
  EXPECT_EQ(FormatIfDate(Cell::fromText("午前"), "h:nn"), "午前");
  EXPECT_EQ(FormatIfDate(Cell::fromDate(45413), ""), "2024/05/01");
}

TEST(PagedSheetTest, PagesBelowATitleContinueAndLoseTheBlock) {
  const auto program = test::scratchDir("paged-program");
  const auto siteDir = test::scratchDir("paged-site");
  test::buildFormTemplate(program / "共通ORG.xlsx");
  setProgramFolder(program);
  test::RecordingHost host;
  ExcelContext xl(host, siteDir);
  xl.openWorkingCopy(programTemplate("\\共通ORG.xls"), "\\ORGCOPY.xls");
  xl.selectSheet("台帳");
  // A block of rows 3..30 under a two-row title.
  PagedSheet pages(xl, 3, 28);
  EXPECT_TRUE(pages.needsPage(28));
  pages.openPage(5);
  // Before finish, page 1 lies below the 28-row template block and the two title rows: 28 + 2 + 5
  // = 35.
  EXPECT_EQ(pages.row(pages.line), 28 + 2 + 5);
  xl.setCell(pages.row(5), 1, "一頁");
  pages.continuePage(6);
  EXPECT_EQ(pages.row(5), 2 * 28 + 2 + 5);
  xl.setCell(pages.row(6), 1, "二頁");
  pages.openPage();
  pages.finish();
  auto& sheet = xl.sheet();
  EXPECT_EQ(sheet.cell(5 + 2, 1).asText(), "一頁");       // page 1 moved up to the block's place
  EXPECT_EQ(sheet.cell(28 + 5 + 2, 1).asText(), "一頁");  // the continuation repeats it
  EXPECT_EQ(sheet.cell(28 + 6 + 2, 1).asText(), "二頁");
  EXPECT_EQ(sheet.cell(1, 1).asText(), "土地調査表");      // the title stays once at the top
  EXPECT_EQ(sheet.cell(2 * 28 + 5 + 2, 1).asText(), "");  // page 3 is a fresh block
  // The program folder is reset so that later tests do not resolve templates in this scratch
  // folder.
  setProgramFolder({});
}

}  // namespace
}  // namespace zamru::reports
