// The owner ledger (一筆調査名寄帳): golden dumps of the sample site and the cases that matter
// on small sites.
#include "ledger_set_fixture.h"
#include "reports/engine/program_folder.h"

namespace zamru::test {
namespace {

struct LedgerGolden {
  const char* name;
  bool coOwners;  // item 165
};
void PrintTo(const LedgerGolden& c, std::ostream* os) { *os << c.name; }

class OwnerLedgerGolden : public ::testing::TestWithParam<LedgerGolden> {};

TEST_P(OwnerLedgerGolden, MatchesReviewedDump) {
  SettingsItems items;
  const Site site = sampleSite(items);
  items.setNumber(165, GetParam().coOwners ? 1 : 0);
  auto run = runMinistry(MinistryDocument::OwnerLedger, site, items, GetParam().name);
  ASSERT_TRUE(run->made);
  expectGolden(run->dump(run->book->sheetNames().front()), std::string("owner_ledger_") + GetParam().name, run->file);
  EXPECT_EQ(run->host.panel(1).front(), "名寄せ処理中です。");
  EXPECT_EQ(run->host.opened, std::vector<std::filesystem::path>{run->file});
}

INSTANTIATE_TEST_SUITE_P(SampleSite, OwnerLedgerGolden,
                         ::testing::Values(LedgerGolden{"owners_of_record", false}, LedgerGolden{"with_co_owners", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two parcels sharing one co-ownership group of two; the second member is not in PERSON.
struct SharedGroupSite {
  SiteBuilder b;
  int p1, first, second;
  SharedGroupSite() {
    p1 = b.person({{1, "甲野　一郎"}, {2, "コウノ"}, {5, "4600001"}, {6, "愛知県名古屋市中区三の丸三丁目１番２号"}, {8, "052-000"}});
    first = b.parcel({{2, "北見沢市"}, {3, "南区"}, {5, "大字上野"}, {8, "12"}, {9, "-3"}, {11, "宅地"}, {12, "300.5"},
                      {15, "100.25*公衆用道路"}, {16, "50"}, {19, "宅地"}, {35, "1"}});
    second = b.parcel({{2, "北見沢市"}, {5, "大字上野"}, {8, "9"}, {11, "田"}, {12, "120"}, {15, "20"}, {18, "60/40"}, {35, "1"}});
    const int g = b.coOwned(first, 2);
    b.site.land(second, Site::kColCoOwnerGroup) = Cell::fromNumber(g);
    b.site.coOwners(1, 2) = Cell::fromNumber(p1);
    b.site.coOwners(2, 2) = Cell::fromNumber(0);
    b.site.coOwners(2, 3) = Cell::fromText("123/1000000");
    b.site.coOwners(2, 4) = Cell::fromText("大阪府大阪市都島区中野町５丁目１５番２１号");
  }
};

TEST(OwnerLedger, Item165OffOneLineUnderTheOwnerOfRecord) {
  SharedGroupSite s;
  SettingsItems items;
  auto run = runMinistry(MinistryDocument::OwnerLedger, s.b.site, items, "165-off");
  ASSERT_TRUE(run->made);
  // Sorted by lot: 9 before 12; no share; the first page is row 4 on after the block went.
  EXPECT_EQ(run->text(4, 20), "9");
  EXPECT_EQ(run->text(5, 20), "12");
  EXPECT_EQ(run->text(6, 3), "");
  for (int row : {4, 5}) {
    EXPECT_EQ(run->text(row, 3), "甲野　一郎");
    EXPECT_EQ(run->text(row, 5), "");
    // Address in five parts, the block kept apart from a town written with kanji numerals.
    EXPECT_EQ(run->text(row, 7), "愛知県");
    EXPECT_EQ(run->text(row, 8), "名古屋市中区");
    EXPECT_EQ(run->text(row, 9), "三の丸");
    EXPECT_EQ(run->text(row, 10), "三丁目");
    EXPECT_EQ(run->text(row, 11), "1番2号");
    // Seven plain digits split 3 + 4.
    EXPECT_EQ(run->text(row, 13), "460");
    EXPECT_EQ(run->text(row, 14), "-");
    EXPECT_EQ(run->text(row, 15), "0001");
    EXPECT_EQ(run->text(row, 16), "052-000");
  }
  // Lot 12-3: parts 100.25 + 50 without remainders; the remainder is computed, never -999.
  EXPECT_EQ(run->text(5, 18), "南区");
  EXPECT_EQ(run->text(5, 21), "-");
  EXPECT_EQ(run->text(5, 22), "3");
  EXPECT_EQ(run->text(5, 24), "300.50");
  EXPECT_EQ(run->text(5, 25), "宅地");
  EXPECT_EQ(run->text(5, 26), "150.25");
  EXPECT_EQ(run->text(5, 27), "150.25");
  // Lot 9: stated remainders are totalled.
  EXPECT_EQ(run->text(4, 26), "20.00");
  EXPECT_EQ(run->text(4, 27), "100.00");
}

TEST(OwnerLedger, Item165OnEveryMemberOnBothParcelsWithItsOwnShare) {
  SharedGroupSite s;
  SettingsItems items;
  items.setNumber(165, 1);
  auto run = runMinistry(MinistryDocument::OwnerLedger, s.b.site, items, "165-on");
  ASSERT_TRUE(run->made);
  // The member outside PERSON (person 0) first, under the name and address the register
  // gives, with the share read from its row, not from a key cut at 10 characters.
  for (int row : {4, 5}) {
    EXPECT_EQ(run->text(row, 3), "共有者2");
    EXPECT_EQ(run->text(row, 5), "1000000分の123");
    EXPECT_EQ(run->text(row, 7), "大阪府");
    EXPECT_EQ(run->text(row, 8), "大阪市都島区");
    EXPECT_EQ(run->text(row, 13), "") << "no postal code for an unknown person";
  }
  EXPECT_EQ(run->text(4, 20), "9");
  EXPECT_EQ(run->text(5, 20), "12");
  for (int row : {6, 7}) {
    EXPECT_EQ(run->text(row, 3), "甲野　一郎");
    EXPECT_EQ(run->text(row, 5), "2分の1");
  }
  EXPECT_EQ(run->text(8, 3), "");
  EXPECT_EQ(run->host.panel(1), (std::vector<std::string>{"名寄せ処理中です。", "一筆調査名寄帳を出力中", ""}));
}

TEST(OwnerLedger, FortySecondLineOpensPageTwo) {
  SiteBuilder b;
  const int p = b.person({{1, "丙川　三郎"}, {5, "981-1000"}});
  for (int i = 1; i <= 42; ++i) b.parcel({{5, "大字新田"}, {8, std::to_string(i)}, {35, std::to_string(p)}});
  b.parcel({{5, "大字新田"}, {8, "99"}});  // no owner: no line
  SettingsItems items;
  auto run = runMinistry(MinistryDocument::OwnerLedger, b.site, items, "pages");
  ASSERT_TRUE(run->made);
  EXPECT_EQ(run->text(4, 20), "1");
  EXPECT_EQ(run->text(44, 20), "41");
  EXPECT_EQ(run->text(45, 20), "42");
  EXPECT_EQ(run->text(46, 20), "");
  // The headings stay once at the top; page 2 keeps the block's own formulas.
  EXPECT_EQ(run->text(3, 3), "氏　　名");
  EXPECT_EQ(run->book->sheet(1).rowBreaks(), (std::vector<int>{44, 85}));
}

TEST(OwnerLedger, MissingMunicipalityListIsNamed) {
  SharedGroupSite s;
  const auto folder = scratchDir("ledger-no-list");
  std::filesystem::copy_file(programDir() / "国_所有者一覧ORG.xlsx", folder / "国_所有者一覧ORG.xlsx",
                             std::filesystem::copy_options::overwrite_existing);
  RecordingHost host;
  reports::setProgramFolder(folder);
  reports::ExcelContext context(host, scratchDir("ledger-no-list-site"));
  SettingsItems items;
  EXPECT_FALSE(reports::WriteOwnerLedger(context, s.b.site, items));
  reports::setProgramFolder({});
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("municipalities.tsv"), std::string::npos) << host.messages[0].text;
  EXPECT_TRUE(host.opened.empty());
}

TEST(OwnerLedger, RefusesWithoutData) {
  Site empty;
  SettingsItems items;
  auto run = runMinistry(MinistryDocument::OwnerLedger, empty, items, "empty");
  EXPECT_FALSE(run->made);
  ASSERT_EQ(run->host.messages.size(), 1u);
  EXPECT_EQ(run->host.messages[0].text, "データがありません。入力呼出しを行なって下さい。");
}

}  // namespace
}  // namespace zamru::test
