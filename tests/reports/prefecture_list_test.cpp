// Page, subtotal and area rules of the prefecture land list on small sites made for each
// case; sheet rows after the model pages are gone: page p (from 1) is rows 30(p−1)+1 on.
#include "prefecture_fixture.h"
#include "reports/prefecture/land_list.h"
#include "text/shared_messages.h"

namespace zamru::test {
namespace {

using reports::kLandListSheet;
// Only the land list is chosen.
constexpr reports::PrefectureChoices kList{true, false, false, false};
// Compared exactly, leading spaces included.
constexpr const char* kSubtotal = "      合計";
constexpr const char* kListTitle = "土　地　調　査　表　（一覧表）";
constexpr const char* kCoOwnerTitle = "共　有　者　一　覧　表";

// A parcel of owner `owner` (PersonIndex) with the columns every line prints.
int parcel(SiteBuilder& s, int owner, const std::string& lot,
           std::initializer_list<std::pair<int, std::string>> more = {}) {
  // Every parcel gets the same place, use and registered area 300.00, with column 29 set to "C"
  // plus the lot and the owner's name 所有者N. That lets tests find lines by lot in column 7.
  const int r = s.parcel({{2, "北見沢市"}, {5, "大字上野"}, {6, "字中島"}, {8, lot}, {11, "宅地"}, {12, "300.00"},
                          {29, "C" + lot}, {31, "住所"}, {32, "所有者" + std::to_string(owner)},
                          {35, std::to_string(owner)}});
  // Extra columns are stored as text cells and replace the defaults set above.
  for (const auto& [c, v] : more) s.site.land(r, c) = Cell::fromText(v);
  return r;
}

// For example, row(2, 6) is 30 + 6 = 36.
int row(int page, int line) { return 30 * (page - 1) + line; }

TEST(PrefectureList, SubtotalOfAFullPageOpensTheNextPage) {
  // 25 one-line parcels fill lines 6-30; the owner's subtotal used to fall on the next
  // page's first row, where the page copy overwrote it.
  SiteBuilder s;
  for (int i = 1; i <= 25; ++i) parcel(s, 1, std::to_string(100 + i));
  parcel(s, 2, "200", {{15, "120.50"}});
  finishSite(s.site);
  auto run = runPrefecture(s.site, SettingsItems{}, kList, "full-page");
  EXPECT_EQ(run->text(kLandListSheet, row(1, 30), 7), "125");
  EXPECT_EQ(run->text(kLandListSheet, row(2, 1), 2), kListTitle);  // the heading repeats
  EXPECT_EQ(run->text(kLandListSheet, row(2, 6), 2), kSubtotal);
  EXPECT_EQ(run->text(kLandListSheet, row(2, 8), 7), "200");
  EXPECT_EQ(run->text(kLandListSheet, row(2, 9), 2), kSubtotal);
  EXPECT_EQ(run->text(kLandListSheet, row(2, 9), 12), "120.50");
}

TEST(PrefectureList, FurtherPartLineAndLastSubtotalContinueWithTheHeading) {
  SiteBuilder s;
  for (int i = 1; i <= 24; ++i) parcel(s, 1, std::to_string(100 + i));
  // Lot 199 is the 25th parcel, with two parts, 10.25 宅地 and 20.50 道路, plus a remainder of 269.25.
  // Its first part line takes row 30 of page 1 and its second part spills onto page 2.
  parcel(s, 1, "199", {{15, "10.25*宅地"}, {16, "20.50*道路"}, {18, "269.25"}});
  finishSite(s.site);
  auto run = runPrefecture(s.site, SettingsItems{}, kList, "further-part");
  EXPECT_EQ(run->text(kLandListSheet, row(1, 30), 12), "10.25");
  EXPECT_EQ(run->text(kLandListSheet, row(2, 1), 2), kListTitle);
  EXPECT_EQ(run->text(kLandListSheet, row(2, 6), 11), "道路");
  EXPECT_EQ(run->text(kLandListSheet, row(2, 6), 12), "20.50");
  EXPECT_EQ(run->text(kLandListSheet, row(2, 7), 2), kSubtotal);
  // The subtotal adds the part areas: 10.25 + 20.50 = 30.75.
  EXPECT_EQ(run->text(kLandListSheet, row(2, 7), 12), "30.75");
}

TEST(PrefectureList, AGroupThatDoesNotFitStartsAPageButNeverLeavesOneEmpty) {
  SiteBuilder s;
  for (int i = 1; i <= 5; ++i) parcel(s, 1, std::to_string(100 + i));
  for (int i = 1; i <= 30; ++i) parcel(s, 2, std::to_string(200 + i));  // longer than a page
  finishSite(s.site);
  auto run = runPrefecture(s.site, SettingsItems{}, kList, "long-group");
  EXPECT_EQ(run->text(kLandListSheet, row(1, 11), 2), kSubtotal);
  EXPECT_EQ(run->text(kLandListSheet, row(2, 6), 7), "201");   // a page of its own
  EXPECT_EQ(run->text(kLandListSheet, row(3, 6), 7), "226");   // and straight on
  EXPECT_EQ(run->text(kLandListSheet, row(3, 11), 2), kSubtotal);
  // A last row before row 91 means that no fourth page was written.
  EXPECT_LT(run->sheet(kLandListSheet).lastRow(), row(4, 1));
}

TEST(PrefectureList, CoOwnerPageContinuesWhileMembersRemain) {
  SiteBuilder s;
  const int r = parcel(s, 1, "101");
  // Item 55 = 1 adds co-owner pages after the main line, which names the owner and the 30 − 1 = 29
  // others.
  s.coOwned(r, 30);
  parcel(s, 2, "102");
  finishSite(s.site);
  SettingsItems items;
  items.setNumber(55, 1);
  auto run = runPrefecture(s.site, items, kList, "co-owner-pages");
  EXPECT_EQ(run->text(kLandListSheet, row(1, 6), 2), "所有者1 外29名");
  EXPECT_EQ(run->text(kLandListSheet, row(2, 1), 2), kCoOwnerTitle);
  EXPECT_EQ(run->text(kLandListSheet, row(2, 6), 2), "共有者1");
  EXPECT_EQ(run->text(kLandListSheet, row(2, 6), 3), "30分の1");
  EXPECT_EQ(run->text(kLandListSheet, row(2, 6), 4), "住所1");
  EXPECT_EQ(run->text(kLandListSheet, row(2, 30), 2), "共有者25");
  EXPECT_EQ(run->text(kLandListSheet, row(3, 1), 2), kCoOwnerTitle);
  EXPECT_EQ(run->text(kLandListSheet, row(3, 10), 2), "共有者30");
  EXPECT_LT(run->sheet(kLandListSheet).lastRow(), row(4, 1));

  items.setNumber(55, 0);
  auto plain = runPrefecture(s.site, items, kList, "co-owner-pages-off");
  // Without item 55 the same site fits on page 1.
  EXPECT_LT(plain->sheet(kLandListSheet).lastRow(), row(2, 1));
}

// One parcel's area columns J and L to P (registered area 300, accuracy class 甲１).
struct AreaCase {
  // Expected columns J (10), M (13), N (14), O (15) and P (16) for one parcel. cols holds extra
  // land columns, and item110 also decides the heading of column N.
  const char* name;
  std::vector<std::pair<int, std::string>> cols;
  int item110;
  const char* j;  // 止番
  const char* m;  // remainder 1
  const char* n;  // 元番地積
  const char* o;  // 全筆/分筆
  const char* p;  // 要
};
void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

class ListAreas : public ::testing::TestWithParam<AreaCase> {};

TEST_P(ListAreas, FollowPartsAndRemainders) {
  const AreaCase& c = GetParam();
  SiteBuilder s;
  const int r = parcel(s, 1, "101");
  // Column 10 given as "0" is stored as the number 0, which last_branch_zero relies on; all other
  // values are text.
  for (const auto& [col, v] : c.cols) s.site.land(r, col) = col == 10 && v == "0" ? Cell::fromNumber(0) : Cell::fromText(v);
  finishSite(s.site);
  SettingsItems items;
  items.setNumber(110, c.item110);
  items.setNumber(130, 1);
  auto run = runPrefecture(s.site, items, kList, std::string("areas-") + c.name);
  EXPECT_EQ(run->text(kLandListSheet, 6, 10), c.j);
  EXPECT_EQ(run->text(kLandListSheet, 6, 13), c.m);
  EXPECT_EQ(run->text(kLandListSheet, 6, 14), c.n);
  EXPECT_EQ(run->text(kLandListSheet, 6, 15), c.o);
  EXPECT_EQ(run->text(kLandListSheet, 6, 16), c.p);
  // Row 4, column 14 is the heading that item 110 switches.
  EXPECT_EQ(run->text(kLandListSheet, 4, 14), c.item110 == 1 ? "元番地積" : "地積計\n（㎡）");
}

// Worked cases against the registered 300. 100 + 200.009 shows 200.00 and 300.00 with no flag,
// while 100 + 150 = 250 is flagged 要. With item 110 the part is subtracted, 300 − 100 = 200, and
// the remainder is not printed; 300 − 400 keeps −100. A column 13 of 290 flags the same 300 total.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListAreas,
    ::testing::Values(
        AreaCase{"whole", {}, 0, "", "", "", "全筆", ""},
        AreaCase{"split_matching", {{15, "100"}, {18, "200.009"}}, 0, "", "200.00", "300.00", "分筆", ""},
        AreaCase{"split_off_tolerance", {{15, "100"}, {18, "150"}}, 0, "", "150.00", "250.00", "分筆", "要"},
        // Without remainders the remainder is found by subtraction: nothing is compared.
        AreaCase{"remainder_by_subtraction", {{15, "100"}}, 0, "", "", "100.00", "分筆", ""},
        AreaCase{"item110_subtracts", {{15, "100"}, {18, "150"}}, 1, "", "", "200.00", "分筆", ""},
        AreaCase{"item110_negative_stays", {{15, "400"}}, 1, "", "", "-100.00", "分筆", ""},
        AreaCase{"last_branch", {{10, "3"}}, 0, "-3", "", "", "全筆", ""},
        AreaCase{"last_branch_zero", {{10, "0"}}, 0, "", "", "", "全筆", ""},
        AreaCase{"survey_map_area_compared", {{13, "290"}, {15, "100"}, {18, "200"}}, 0, "", "200.00", "300.00",
                 "分筆", "要"}),
    [](const auto& info) { return std::string(info.param.name); });

// Items 58 and 59 put lots in place order and head column 18 with 整理番号, numbering from item 54 =
// 7. Lot 103, moved to 大字川口, starts page 2 showing 川口, and its number is 7 + 2 = 9.
TEST(PrefectureList, PlaceOrderStartsEachLocationOnAPageWithoutSubtotals) {
  SiteBuilder s;
  parcel(s, 1, "101");
  parcel(s, 2, "102");
  const int other = parcel(s, 1, "103");
  s.site.land(other, 5) = Cell::fromText("大字川口");
  finishSite(s.site);
  SettingsItems items;
  items.setNumber(58, 1);
  items.setNumber(59, 1);
  items.setNumber(54, 7);
  auto run = runPrefecture(s.site, items, kList, "place");
  EXPECT_EQ(run->text(kLandListSheet, row(1, 6), 7), "101");
  EXPECT_EQ(run->text(kLandListSheet, row(1, 7), 7), "102");
  EXPECT_EQ(run->text(kLandListSheet, row(2, 6), 7), "103");
  EXPECT_EQ(run->text(kLandListSheet, row(2, 6), 5), "川口");
  EXPECT_EQ(run->text(kLandListSheet, 3, 18), "整理番号");
  EXPECT_EQ(run->text(kLandListSheet, row(2, 6), 18), "9");  // renumbered from item 54
  // In place order, no row anywhere carries a subtotal.
  for (int r = 1; r <= run->sheet(kLandListSheet).lastRow(); ++r)
    EXPECT_NE(run->text(kLandListSheet, r, 2), kSubtotal) << "row " << r;
}

// The empty site fails first and the empty choice set second. Each leaves one message, and neither
// leaves a workbook.
TEST(PrefectureBatch, RefusesWithoutDataOrChoice) {
  SiteBuilder s;
  const auto dir = scratchDir("prefecture-refused");
  reports::setProgramFolder(programDir());
  RecordingHost host;
  reports::ExcelContext context(host, dir);
  EXPECT_FALSE(reports::PrefectureDocuments(context, s.site, SettingsItems{}, kList));
  parcel(s, 1, "101");
  finishSite(s.site);
  EXPECT_FALSE(reports::PrefectureDocuments(context, s.site, SettingsItems{}, {}));
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[0].text, text::kNoDataMessage);
  EXPECT_EQ(host.messages[1].text, text::kNoDocumentChosenMessage);
  EXPECT_FALSE(std::filesystem::exists(dir / "ORGCOPY.xlsx"));
}

// Items 62 and 78 pick 転写簿1 and 土地調書A3. The sheets follow the order of the four choices, and the
// panel shows a neighbour-gathering step before the confirmation letter.
TEST(PrefectureBatch, AllFourDocumentsInOneWorkbookInTheTabsOrder) {
  SiteBuilder s;
  parcel(s, 1, "101", {{30, "C102"}});
  parcel(s, 2, "102");
  finishSite(s.site);
  SettingsItems items;
  items.setNumber(62, 1);
  items.setNumber(78, 1);
  auto run = runPrefecture(s.site, items, {true, true, true, true}, "all");
  EXPECT_EQ(run->book->sheetNames(),
            (std::vector<std::string>{"一覧表", "転写簿1", "土地調書A3", "立会確認書（県）"}));
  EXPECT_EQ(run->host.panel(1), (std::vector<std::string>{"土地一覧表を出力中", "土地転写簿を出力中", "土地調書を出力中",
                                                          "隣地情報収集中", "境界立会確認書出力中", ""}));
}

}  // namespace
}  // namespace zamru::test
