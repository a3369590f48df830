// Page and cell rules of the land survey table on small sites made for each case.
#include "support/param_names.h"
#include "survey_fixture.h"

namespace zamru::test {
namespace {

using reports::kLandSurveySheetA;
using reports::kLandSurveySheetA4;
using reports::kLandSurveySheetFarm;

// A parcel with the columns every page prints.
int plainParcel(SiteBuilder& s, const std::string& lot, std::initializer_list<std::pair<int, std::string>> more = {}) {
  const int r = s.parcel({{2, "北見沢市"}, {5, "大字上野"}, {8, lot}, {11, "宅地"}, {12, "200.00"},
                          {29, "C" + lot}, {31, "住所"}, {32, "所有者"}});
  for (const auto& [c, v] : more) s.site.land(r, c) = Cell::fromText(v);
  return r;
}

SettingsItems layout(int item49, int item102 = 0) {
  SettingsItems items;
  items.setNumber(49, item49);
  items.setNumber(102, item102);
  return items;
}

int pagesOf(SurveyRun& run, const std::string& sheet, int rowsPerPage) {
  const int last = run.sheet(sheet).lastRow();
  return (last + rowsPerPage - 1) / rowsPerPage;
}

// Owners a page: layout A puts the first co-owner on the parcel page and twelve on each
// continuation page; layout B three on every page.
struct PagesCase {
  int owners;
  int pagesA;
  int pagesA4;
};
void PrintTo(const PagesCase& c, std::ostream* os) { *os << c.owners << " co-owners"; }

class CoOwnerPages : public ::testing::TestWithParam<PagesCase> {};

TEST_P(CoOwnerPages, GrowAsTheGroupNeeds) {
  const PagesCase& c = GetParam();
  SiteBuilder s;
  const int r = plainParcel(s, "10");
  if (c.owners > 1) s.coOwned(r, c.owners);
  plainParcel(s, "11");  // a sole owner after it starts on the next page

  auto a = runSurvey(s.site, layout(0), "pages-a-" + std::to_string(c.owners));
  EXPECT_EQ(pagesOf(*a, kLandSurveySheetA, 30), c.pagesA + 1);
  EXPECT_EQ(a->text(kLandSurveySheetA, c.pagesA * 30 + 9, 3), "11");
  if (c.owners > 1) {
    EXPECT_EQ(a->text(kLandSurveySheetA, 15, 8), "持分" + std::to_string(c.owners) + "分の1");
    EXPECT_EQ(a->text(kLandSurveySheetA, 16, 8), " 外" + std::to_string(c.owners - 1) + "名別紙");
    // The last co-owner is on the last continuation page, on line 6 + 2·((n−2) mod 12).
    const int line = 6 + 2 * ((c.owners - 2) % 12);
    EXPECT_EQ(a->text(kLandSurveySheetA, (c.pagesA - 1) * 30 + line, 10),
              "共有者" + std::to_string(c.owners) + " 持分" + std::to_string(c.owners) + "分の1");
  }

  auto b = runSurvey(s.site, layout(1), "pages-b-" + std::to_string(c.owners));
  EXPECT_EQ(pagesOf(*b, kLandSurveySheetA4, 25), c.pagesA4 + 1);
  for (int k = 0; k < c.pagesA4; ++k) EXPECT_EQ(b->text(kLandSurveySheetA4, k * 25 + 6, 4), "10") << "page " << k;
}

INSTANTIATE_TEST_SUITE_P(Owners, CoOwnerPages,
                         ::testing::Values(PagesCase{1, 1, 1}, PagesCase{2, 2, 1}, PagesCase{7, 2, 3},
                                           PagesCase{13, 2, 5}, PagesCase{14, 3, 5}), test::ByIndex());

TEST(LandSurveyTable, GroupOfOneHasNoContinuationPageAndNoReference) {
  SiteBuilder s;
  const int r = plainParcel(s, "10");
  s.coOwned(r, 1);
  auto run = runSurvey(s.site, layout(0), "group-of-one");
  EXPECT_EQ(pagesOf(*run, kLandSurveySheetA, 30), 1);
  EXPECT_EQ(run->text(kLandSurveySheetA, 15, 8), "持分1分の1");
  EXPECT_EQ(run->text(kLandSurveySheetA, 16, 8), "");
}

TEST(LandSurveyTable, UnregisteredParcelPrintsOnlyTheRegisteredName) {
  SiteBuilder s;
  const int owner = s.person({{1, "石川　清"}, {6, "現住所X"}, {11, "S1"}});
  const int r = plainParcel(s, "10", {{31, "未登記"}, {32, "石川　清"}});
  s.site.land(r, Site::kColOwner) = Cell::fromNumber(owner);
  SettingsItems items = layout(0);
  items.setNumber(38, 1);
  s.coOwned(r, 3);
  auto a = runSurvey(s.site, items, "unregistered-a");
  EXPECT_EQ(a->text(kLandSurveySheetA, 14, 3), "石川　清");
  for (auto [row, col] : {std::pair{11, 8}, {13, 8}, {15, 8}, {16, 8}, {26, 3}, {27, 3}, {28, 3}})
    EXPECT_EQ(a->text(kLandSurveySheetA, row, col), "") << row << "," << col;
  // The further co-owners are not lost: they follow on a continuation page.
  EXPECT_EQ(pagesOf(*a, kLandSurveySheetA, 30), 2);
  EXPECT_EQ(a->text(kLandSurveySheetA, 38, 10), "共有者3 持分3分の1");

  auto b = runSurvey(s.site, layout(1, 1), "unregistered-b");
  EXPECT_EQ(b->text(kLandSurveySheetFarm, 8, 4), "石川　清");
  EXPECT_EQ(b->text(kLandSurveySheetFarm, 10, 6), "");
}

// Item 47 on: start number 5 numbers the parcel pages 5, 6; continuation pages carry the
// parcel's code; layout B repeats one number on every page of a parcel.
TEST(LandSurveyTable, SerialNumbers) {
  SiteBuilder s;
  const int r = plainParcel(s, "10");
  s.coOwned(r, 15);
  plainParcel(s, "11");
  SettingsItems items = layout(0);
  items.setNumber(47, 1);
  items.setText(37, "5");
  auto a = runSurvey(s.site, items, "serial-a");
  EXPECT_EQ(a->text(kLandSurveySheetA, 2, 18), "5");
  EXPECT_EQ(a->text(kLandSurveySheetA, 32, 18), "C10");
  EXPECT_EQ(a->text(kLandSurveySheetA, 62, 18), "C10");
  EXPECT_EQ(a->text(kLandSurveySheetA, 92, 18), "6");

  items.setNumber(49, 1);
  auto b = runSurvey(s.site, items, "serial-b");
  for (int k = 0; k < 5; ++k) EXPECT_EQ(b->text(kLandSurveySheetA4, k * 25 + 3, 14), "5") << "page " << k;
  EXPECT_EQ(b->text(kLandSurveySheetA4, 5 * 25 + 3, 14), "6");

  items.setNumber(49, 0);
  items.set(37, std::monostate{});
  auto codes = runSurvey(s.site, items, "serial-codes");
  EXPECT_EQ(codes->text(kLandSurveySheetA, 2, 18), "C10");
  EXPECT_EQ(codes->text(kLandSurveySheetA, 92, 18), "C11");
}

// The remark on the last branch number and the numbering of the split parts and the
// remainder that follows from it.
struct BranchCase {
  const char* branch;      // column 9
  const char* lastBranch;  // column 10
  int item48;
  const char* remark;      // (18, 3)
  const char* firstPart;   // sign of the first split part (6, 11)
  const char* remainder;   // sign of the remainder (11, 11)
};
void PrintTo(const BranchCase& c, std::ostream* os) { *os << "branch '" << c.branch << "', last branch '" << c.lastBranch << "', item 48 = " << c.item48; }

class LastBranch : public ::testing::TestWithParam<BranchCase> {};

TEST_P(LastBranch, NumbersTheSplit) {
  const BranchCase& c = GetParam();
  SiteBuilder s;
  plainParcel(s, "10", {{9, c.branch}, {10, c.lastBranch}, {15, "50.5"}, {16, "20"}});
  SettingsItems items = layout(0);
  items.setNumber(48, c.item48);
  items.setNumber(100, 1);
  auto run = runSurvey(s.site, items, std::string("branch-") + c.lastBranch + "-" + c.branch);
  EXPECT_EQ(run->text(kLandSurveySheetA, 18, 3), c.remark);
  EXPECT_EQ(run->text(kLandSurveySheetA, 6, 11), c.firstPart);
  EXPECT_EQ(run->text(kLandSurveySheetA, 6, 12), "50.50");
  EXPECT_EQ(run->text(kLandSurveySheetA, 7, 12), "20   ");
  EXPECT_EQ(run->text(kLandSurveySheetA, 11, 11), c.remainder);
  EXPECT_EQ(run->text(kLandSurveySheetA, 11, 12), "129.50");
}

INSTANTIATE_TEST_SUITE_P(Cases, LastBranch,
                         ::testing::Values(BranchCase{"-4", "12", 0, "止番 -12", "-13", "-4"},
                                           BranchCase{"-4", "12", 1, "最終支号 -12", "-13", "-4"},
                                           BranchCase{"-2", "-6", 0, "止番 -6", "-7", "-2"},
                                           BranchCase{"", "3", 0, "止番 -3", "-4", "-"},
                                           BranchCase{"", "", 0, "", "-2", "-1"},
                                           BranchCase{"-4", "", 0, "", "-5", "-4"}), test::ByIndex());

// The remainder: computed from the survey-map area (or the registered one) whenever split
// parts come without remainders; nothing when nothing remains; given remainders as written.
struct RemainderCase {
  const char* name;
  const char* surveyArea;  // column 13
  const char* remainders;  // column 18
  int item110;
  const char* line11;
  const char* line13;
};
void PrintTo(const RemainderCase& c, std::ostream* os) { *os << c.name; }

class Remainder : public ::testing::TestWithParam<RemainderCase> {};

TEST_P(Remainder, Line11) {
  const RemainderCase& c = GetParam();
  SiteBuilder s;
  plainParcel(s, "10", {{9, "-1"}, {10, "3"}, {13, c.surveyArea}, {15, "60"}, {18, c.remainders}});
  SettingsItems items = layout(0);
  items.setNumber(110, c.item110);
  auto run = runSurvey(s.site, items, std::string("remainder-") + c.name);
  EXPECT_EQ(run->text(kLandSurveySheetA, 11, 12), c.line11);
  EXPECT_EQ(run->text(kLandSurveySheetA, 11, 11), *c.line11 ? "1" : "");
  EXPECT_EQ(run->text(kLandSurveySheetA, 13, 12), c.line13);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Remainder,
    ::testing::Values(RemainderCase{"computed", "", "", 0, "140.00", ""},
                      RemainderCase{"from_survey_map", "100.256", "", 0, "40.25", ""},
                      RemainderCase{"nothing_left", "60", "", 0, "", ""},
                      RemainderCase{"given", "", "120.5/10", 0, "120.50", "10.00"},
                      RemainderCase{"item110_recomputes", "", "120.5/10", 1, "140.00", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LandSurveyTable, RegisterSurveyOfOrganisationHeirAndPerson) {
  SiteBuilder s;
  const int firm = s.person({{1, "株式会社青葉"}, {12, "青葉太郎"}, {13, "代表取締役"}, {14, "本店X"}});
  const int deceased = s.person({{1, "田中健二"}, {11, "S1"}});
  const int alive = s.person({{1, "佐藤一郎"}, {4, "2019/8/21"}, {6, "現住所Y"}, {7, "本籍Z"}});
  s.site.heirs(1, 1) = Cell::fromText("S1");
  s.site.heirs(1, 2) = Cell::fromText("田中浩");
  s.site.heirs(2, 1) = Cell::fromText("S1");
  s.site.heirs(2, 2) = Cell::fromText("田中花子");
  s.site.heirs(2, 3) = Cell::fromText("1948/3/12");
  s.site.heirs(2, 6) = Cell::fromText("住所H");
  s.site.heirs(2, 9) = Cell::fromText("推定相続人");
  s.site.heirGroups.push_back({"S1", 1, 2});
  s.site.heirGroupCount = 1;
  for (int owner : {firm, deceased, alive}) {
    const int r = plainParcel(s, std::to_string(owner));
    s.site.land(r, Site::kColOwner) = Cell::fromNumber(owner);
  }
  SettingsItems items = layout(0);
  items.setNumber(38, 1);
  auto run = runSurvey(s.site, items, "register-survey");
  EXPECT_EQ(run->text(kLandSurveySheetA, 26, 3), "本店X");
  EXPECT_EQ(run->text(kLandSurveySheetA, 28, 3), "株式会社青葉\n代表取締役　青葉太郎");
  EXPECT_EQ(run->text(kLandSurveySheetA, 56, 3), "被相続人 田中健二　推定相続人");
  EXPECT_EQ(run->text(kLandSurveySheetA, 57, 3), "住所H\n昭和23年3月12日　生");
  EXPECT_EQ(run->text(kLandSurveySheetA, 58, 3), "田中花子");
  EXPECT_EQ(run->text(kLandSurveySheetA, 86, 3), "現住所　現住所Y\n本籍地　本籍Z");
  // No birth date: the death date starts the cell without a line feed.
  EXPECT_EQ(run->text(kLandSurveySheetA, 87, 3), "令和1年8月21日　死亡");
  EXPECT_EQ(run->text(kLandSurveySheetA, 88, 3), "佐藤一郎");

  items.setNumber(38, 0);
  auto quiet = runSurvey(s.site, items, "register-survey-off");
  EXPECT_EQ(quiet->text(kLandSurveySheetA, 88, 3), "");
}

TEST(LandSurveyTable, CoOwnerLineWithSeparatorAndLifeDates) {
  SiteBuilder s;
  const int p = s.person({{4, "2020/5/5"}, {6, "現住所Q"}, {7, "本籍Q"}});
  const int r = plainParcel(s, "10");
  s.coOwned(r, 2);
  s.site.coOwners(2, 2) = Cell::fromNumber(p);
  s.site.coOwners(2, 7) = Cell::fromText("1053");
  SettingsItems items = layout(0);
  items.setNumber(1, 1);  // shares on a second line
  auto run = runSurvey(s.site, items, "co-owner-line");
  EXPECT_EQ(run->text(kLandSurveySheetA, 36, 10), "共有者2\n 持分2分の1");
  EXPECT_EQ(run->text(kLandSurveySheetA, 36, 4), "第1053号");
  EXPECT_EQ(run->text(kLandSurveySheetA, 36, 12), "現住所Q");
  EXPECT_EQ(run->text(kLandSurveySheetA, 36, 14), "本籍Q");
  EXPECT_EQ(run->text(kLandSurveySheetA, 36, 17), "令和2年5月5日");
}

// The eight free cells of layout B name, in the template, the Land column each prints.
// Both forms read them at the same cells and print one row lower on "土地登記簿農"; the
// numbers must not survive into the document, nor may the form lose a caption to them.
class FreeCells : public ::testing::TestWithParam<int> {};

TEST_P(FreeCells, PrintTheirColumnsOneRowLowerOnTheFarmForm) {
  const int o = GetParam();
  const std::string sheet = o ? kLandSurveySheetFarm : kLandSurveySheetA4;
  SiteBuilder s;
  plainParcel(s, "10", {{12, ""}, {13, "C13"}, {14, "C14"}, {18, "C18"}, {19, "C19"}, {20, "C20"}, {23, "C23"},
                        {30, "C30"}, {37, "C37"}});
  auto run = runSurvey(s.site, layout(1, o), "free-cells-" + std::to_string(o));
  const struct {
    int row, col;
    const char* value;
  } printed[] = {{20, 6, "C19"}, {21, 6, "C20"}, {22, 6, "C13"}, {22, 9, "C18"},
                 {22, 12, "C14"}, {23, 6, "C30"}, {23, 12, "C37"}, {25, 2, "C23"}};
  for (const auto& p : printed) EXPECT_EQ(run->text(sheet, p.row + o, p.col), p.value) << p.row + o << "," << p.col;
  if (o) {
    EXPECT_EQ(run->text(sheet, 20, 6), "");  // read there, emptied, then the (empty) column 46
    EXPECT_EQ(run->text(sheet, 25, 3), "備　　考");
  }
  EXPECT_EQ(run->text(sheet, 6 + o, o ? 12 : 14), "");  // no " ㎡" without an area
}

INSTANTIATE_TEST_SUITE_P(Forms, FreeCells, ::testing::Values(0, 1), test::ByIndex());

}  // namespace
}  // namespace zamru::test
