// Boundary consent lists in both layouts: co-owner lines, pages, location sheets.
#include "witness_fixture.h"

namespace zamru::test {
namespace {

struct NameCase {
  const char* name;
  std::string location;
  std::vector<std::string> taken;
  std::string expected;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class LocationSheetNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(LocationSheetNameTest, IsValidAndUnique) {
  EXPECT_EQ(reports::LocationSheetName(GetParam().location, GetParam().taken), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LocationSheetNameTest,
    testing::Values(NameCase{"plain", "南区大字上野", {"oaz", "dmy"}, "南区大字上野"},
                    NameCase{"empty", "", {}, "所在なし"},
                    NameCase{"forbidden_characters", "A/B:C?[1]*\\'x", {}, "A／B：C？［1］＊＼’x"},
                    NameCase{"cut_to_31", std::string("大字") + "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ", {},
                             "大字あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへ"},
                    NameCase{"repeated", "大字川口", {"大字川口", "大字川口(2)"}, "大字川口(3)"},
                    NameCase{"repeated_and_long", "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほま",
                             {"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほま"},
                             "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふ(2)"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

class ConsentSite : public SiteBuilder {
 public:
  int lot(const std::string& ward, const std::string& oaza, const std::string& lot, const std::string& height = "") {
    const int r = parcel({{2, "市"}, {3, ward}, {5, oaza}, {6, "字東"}, {8, lot}, {9, "-1"}, {20, height},
                          {26, "受" + lot}, {32, "所有" + lot}, {48, "整" + lot}});
    return r;
  }
  const Site& ordered() {
    BuildLocationOrder(site);
    return site;
  }
};

std::unique_ptr<SurveyRun> consent(const std::string& name, const Site& site, int oldLayout) {
  SettingsItems items;
  items.setNumber(119, oldLayout);
  items.setText(99, "第1工区");
  return runWitness(name, "ORGCOPY.xlsx", [&](reports::ExcelContext& xl) { return reports::ConsentLists(xl, site, items); });
}

TEST(ConsentList, CoOwnersTakeALineEachAndContinueOnTheNextPage) {
  ConsentSite b;
  for (int i = 1; i <= 29; ++i) b.lot("南区", "大字上野", std::to_string(i));
  const int r = b.lot("北見沢区", "大字上野", "100");
  b.coOwned(r, 3);
  auto run = consent("current-pages", b.site, 0);
  // The first page: rows 2..31 under the heading; the co-owned parcel starts on line 30.
  EXPECT_EQ(run->text("同意書一覧表", 2, 1), "南");
  EXPECT_EQ(run->text("同意書一覧表", 2, 2), "上野");
  EXPECT_EQ(run->text("同意書一覧表", 2, 3), "東");
  EXPECT_EQ(run->text("同意書一覧表", 2, 4), "1");
  EXPECT_EQ(run->text("同意書一覧表", 2, 5), "-");
  EXPECT_EQ(run->text("同意書一覧表", 2, 6), "1");
  EXPECT_EQ(run->text("同意書一覧表", 2, 7), "所有1");
  EXPECT_EQ(run->text("同意書一覧表", 2, 8), "受1");
  EXPECT_EQ(run->text("同意書一覧表", 2, 9), "整1");
  EXPECT_EQ(run->text("同意書一覧表", 31, 1), "北見沢");
  EXPECT_EQ(run->text("同意書一覧表", 31, 7), "共有者1 (3分の1)");
  EXPECT_EQ(run->text("同意書一覧表", 31, 8), "受100");
  // The next co-owner opens page 2 and repeats the location, not columns H to L.
  EXPECT_EQ(run->text("同意書一覧表", 32, 4), "100");
  EXPECT_EQ(run->text("同意書一覧表", 32, 7), "共有者2 (3分の1)");
  EXPECT_EQ(run->text("同意書一覧表", 32, 8), "");
  EXPECT_EQ(run->text("同意書一覧表", 33, 7), "共有者3 (3分の1)");
  EXPECT_EQ(run->sheet("同意書一覧表").rowBreaks(), (std::vector<int>{31, 61}));
  // The data sheet: one row per parcel.
  EXPECT_EQ(run->text("DB", 31, 5), "100-1");
}

TEST(ConsentListOld, ASheetPerLocationWithMergedLotBlocks) {
  ConsentSite b;
  b.lot("", "大字川口", "1", "3");
  b.site.land(1, 2) = Cell::fromText("甲町");
  b.lot("", "大字川口", "2");
  b.site.land(2, 2) = Cell::fromText("乙町");  // another municipality, the same 大字
  b.lot("", "", "3");
  auto run = consent("old-sheets", b.ordered(), 1);
  // In location order (乙町, the parcel without a location, 甲町); the second sheet of the
  // same 大字 gets a name of its own.
  EXPECT_EQ(run->book->sheetNames(), (std::vector<std::string>{"大字川口", "所在なし", "大字川口(2)"}));
  EXPECT_EQ(run->text("大字川口", 2, 2), "大字川口");
  EXPECT_EQ(run->text("大字川口(2)", 2, 2), "大字川口");
  EXPECT_EQ(run->text("大字川口", 4, 2), "2-1");
  EXPECT_EQ(run->text("所在なし", 4, 2), "3-1");
  excel::Worksheet& three = run->sheet("大字川口(2)");
  EXPECT_EQ(three.cell(4, 2).asText(), "1-1");
  EXPECT_EQ(three.cell(4, 3).asText(), "所有1");
  EXPECT_EQ(three.cell(5, 3).asText(), "");
  EXPECT_EQ(three.merges().back().first.row, 4);
  EXPECT_EQ(three.merges().back().last.row, 6);
}

TEST(ConsentListOld, ABlockLongerThanAPageIsSplitWithTheLotRepeated) {
  ConsentSite b;
  for (int i = 1; i <= 25; ++i) b.lot("", "大字新田", std::to_string(i));
  const int r = b.lot("", "大字新田", "99", "40");  // taller than a page: cut to one
  b.coOwned(r, 32);
  auto run = consent("old-split", b.ordered(), 1);
  excel::Worksheet& sheet = run->sheet("大字新田");
  // Lines 26.. of page 1 would not hold 30 lines: the block opens page 2 (rows 34..63)
  // and its 31st and 32nd owners continue on page 3 under the repeated lot.
  EXPECT_EQ(sheet.cell(34, 2).asText(), "99-1");
  EXPECT_EQ(sheet.cell(34, 3).asText(), "共有者1");
  EXPECT_EQ(sheet.cell(63, 3).asText(), "共有者30");
  EXPECT_EQ(sheet.cell(64, 2).asText(), "99-1");
  EXPECT_EQ(sheet.cell(65, 3).asText(), "共有者32");
  std::vector<std::string> merged;
  for (const auto& m : sheet.merges())
    if (m.first.col == 2 && m.first.row > 3) merged.push_back(excel::rangeName(m));
  EXPECT_EQ(merged, (std::vector<std::string>{"B34:B63", "B64:B65"}));
  EXPECT_EQ(sheet.rowBreaks(), (std::vector<int>{33, 63, 93}));
}

}  // namespace
}  // namespace zamru::test
