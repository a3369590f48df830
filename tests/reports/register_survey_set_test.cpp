// The second ministry set (土地登記簿調査表, 立会整理簿, 承諾書, 境界承諾書目次): the golden dump
// of the sample site and the cases that matter on small sites.
#include "ledger_set_fixture.h"

namespace zamru::test {
namespace {

using reports::kConsentContentsSheet;
using reports::kConsentLetterSheet;
using reports::kRegisterSurveySheet;
using reports::kWitnessRegisterSheet;

const std::vector<std::string> kSheets = {kRegisterSurveySheet, kWitnessRegisterSheet, kConsentLetterSheet,
                                          kConsentContentsSheet};

TEST(RegisterSurveySetGolden, SampleSiteMatchesReviewedDump) {
  SettingsItems items;
  const Site site = sampleSite(items);
  auto run = runMinistry(MinistryDocument::RegisterSet, site, items, "set-golden");
  ASSERT_TRUE(run->made);
  EXPECT_EQ(run->book->sheetNames(), kSheets);
  std::string all;
  for (const auto& sheet : kSheets) all += run->dump(sheet);
  expectGolden(all, "ministry_set_2", run->file);
  EXPECT_EQ(run->host.panel(1), (std::vector<std::string>{"土地登記簿調査表を出力中", "立会整理簿", "承諾書", "境界承諾書目次", ""}));
}

// Parcels of drawing numbers and owners as given: {drawing, owner (person), lot}.
struct Drawn {
  const char* drawing;
  int owner;
  int lot;
};
Site drawnSite(const std::vector<Drawn>& parcels, int persons = 3) {
  SiteBuilder b;
  for (int p = 1; p <= persons; ++p)
    b.person({{1, "所有者" + std::to_string(p)}, {6, "住所" + std::to_string(p)}});
  for (const Drawn& d : parcels) {
    b.parcel({{2, "東原町"}, {5, "大字新田"}, {6, "字東"}, {8, std::to_string(d.lot)}, {14, d.drawing},
              {32, "所有者" + std::to_string(d.owner)}, {35, std::to_string(d.owner)}});
  }
  buildOrders(b.site);
  return b.site;
}

TEST(RegisterSurveySet, ANinthParcelOfOneLetterContinuesOnASecondPage) {
  std::vector<Drawn> parcels;
  for (int lot = 1; lot <= 9; ++lot) parcels.push_back({"D-7", 1, lot});
  const Site site = drawnSite(parcels);
  SettingsItems items;
  auto run = runMinistry(MinistryDocument::RegisterSet, site, items, "nine");
  ASSERT_TRUE(run->made);
  const std::string& L = kConsentLetterSheet;
  EXPECT_EQ(run->text(L, 18, 2), "新田");
  EXPECT_EQ(run->text(L, 18, 3), "1");
  EXPECT_EQ(run->text(L, 18, 4), "住所1");
  EXPECT_EQ(run->text(L, 25, 3), "8");
  EXPECT_EQ(run->text(L, 32 + 18, 3), "9");
  EXPECT_EQ(run->text(L, 32 + 19, 3), "");
  for (int row : {28, 30, 60, 62}) EXPECT_EQ(run->text(L, row, 6), "D-7") << row;
  EXPECT_EQ(run->text(L, 64 + 18, 3), "") << "two pages only";
  // One letter in the table of contents: nine lines numbered 1; the witness register
  // holds the nine parcels on one page.
  for (int row = 3; row <= 11; ++row) EXPECT_EQ(run->text(kConsentContentsSheet, row, 2), "1") << row;
  EXPECT_EQ(run->text(kWitnessRegisterSheet, 5, 2), "図面番号  D-7");
  EXPECT_EQ(run->text(kWitnessRegisterSheet, 16, 3), "大字新田字東9");
}

TEST(RegisterSurveySet, Item76LeavesTheOwnerColumnsOfTheLettersToThePencil) {
  const Site site = drawnSite({{"D-1", 1, 1}, {"D-1", 2, 2}});
  SettingsItems items;
  items.setNumber(76, 1);
  auto run = runMinistry(MinistryDocument::RegisterSet, site, items, "pencil");
  ASSERT_TRUE(run->made);
  for (int row : {18, 32 + 18}) {
    EXPECT_FALSE(run->text(kConsentLetterSheet, row, 3).empty()) << row;
    EXPECT_EQ(run->text(kConsentLetterSheet, row, 4), "") << row;
    EXPECT_EQ(run->text(kConsentLetterSheet, row, 5), "") << row;
  }
  // The table of contents still names the owners.
  EXPECT_EQ(run->text(kConsentContentsSheet, 3, 3), "所有者1");
}

TEST(RegisterSurveySet, DrawingsGroupOnTenCharactersAndPrintWhole) {
  // An empty drawing number first, in a group of its own; two 12-character numbers that agree
  // in their first 10 share one witness page and, for one owner, one letter.
  const Site site = drawnSite({{"ABCDEFGHIJ-2", 1, 2}, {"", 1, 3}, {"ABCDEFGHIJ-1", 1, 1}, {"ABCDEFGHIJ-1", 2, 4}});
  SettingsItems items;
  auto run = runMinistry(MinistryDocument::RegisterSet, site, items, "drawings");
  ASSERT_TRUE(run->made);
  const std::string& W = kWitnessRegisterSheet;
  EXPECT_EQ(run->text(W, 5, 2), "図面番号  ");
  EXPECT_EQ(run->text(W, 8, 3), "大字新田字東3");
  EXPECT_EQ(run->text(W, 9, 3), "");
  EXPECT_EQ(run->text(W, 18 + 5, 2), "図面番号  ABCDEFGHIJ-1");
  EXPECT_EQ(run->text(W, 18 + 8, 3), "大字新田字東1");
  EXPECT_EQ(run->text(W, 18 + 9, 3), "大字新田字東2");
  EXPECT_EQ(run->text(W, 18 + 10, 3), "大字新田字東4");
  EXPECT_EQ(run->text(W, 36 + 5, 2), "") << "two witness pages only";
  // Letters: the empty drawing, then owner 1's two parcels, then owner 2.
  const std::string& L = kConsentLetterSheet;
  EXPECT_EQ(run->text(L, 18, 3), "3");
  EXPECT_EQ(run->text(L, 28, 6), "");
  EXPECT_EQ(run->text(L, 32 + 18, 3), "1");
  EXPECT_EQ(run->text(L, 32 + 19, 3), "2");
  EXPECT_EQ(run->text(L, 32 + 28, 6), "ABCDEFGHIJ-1");
  EXPECT_EQ(run->text(L, 64 + 18, 3), "4");
  EXPECT_EQ(run->text(L, 64 + 18, 5), "所有者2");
  // Letter numbers 1, 2, 2, 3 in the table of contents.
  const std::string& C = kConsentContentsSheet;
  EXPECT_EQ(run->text(C, 3, 2), "1");
  EXPECT_EQ(run->text(C, 4, 2), "2");
  EXPECT_EQ(run->text(C, 5, 2), "2");
  EXPECT_EQ(run->text(C, 6, 2), "3");
}

// Owner 1 holds lot 1 alone and lot 2 with owner 2, both on drawing D-1.
Site soleAndSharedSite() {
  SiteBuilder b;
  b.person({{1, "所有者1"}, {6, "住所1"}});
  b.person({{1, "所有者2"}, {6, "住所2"}});
  const int sole = b.parcel({{1, "青葉県"}, {2, "東原町"}, {5, "大字新田"}, {8, "1"}, {14, "D-1"}, {32, "所有者1"}, {35, "1"},
                             {33, "2024/10/15"}, {34, "9:30"}});
  const int shared = b.parcel({{1, "青葉県"}, {2, "東原町"}, {5, "大字新田"}, {8, "2"}, {14, "D-1"}, {32, "所有者1"},
                               {35, "1"}, {33, "2024/10/15"}});
  b.coOwned(shared, 2);
  b.site.coOwners(1, 2) = Cell::fromNumber(1);
  b.site.coOwners(2, 2) = Cell::fromNumber(2);
  (void)sole;
  buildOrders(b.site);
  return b.site;
}

TEST(RegisterSurveySet, SoleAndCoOwnedParcelsOfOneOwnerGetSeparateLetters) {
  const Site site = soleAndSharedSite();
  SettingsItems items;
  auto run = runMinistry(MinistryDocument::RegisterSet, site, items, "sole-shared");
  ASSERT_TRUE(run->made);
  const std::string& L = kConsentLetterSheet;
  EXPECT_EQ(run->text(L, 18, 3), "1");
  EXPECT_EQ(run->text(L, 18, 5), "所有者1");
  EXPECT_EQ(run->text(L, 19, 3), "");
  EXPECT_EQ(run->text(L, 32 + 18, 3), "2");
  EXPECT_EQ(run->text(L, 32 + 18, 5), "所有者1 外1名");
  EXPECT_EQ(run->text(kConsentContentsSheet, 4, 2), "2");
  // Witness date and time on two lines; a date alone without a line feed.
  EXPECT_EQ(run->text(kWitnessRegisterSheet, 8, 7), "10月15日\n9:30");
  EXPECT_EQ(run->text(kWitnessRegisterSheet, 9, 7), "10月15日");
}

TEST(RegisterSurveySet, ShareSeparatorComesFromThisRunsItem1) {
  const Site site = soleAndSharedSite();
  for (const int item1 : {0, 1}) {
    SettingsItems items;
    items.setNumber(1, item1);
    // A separator left by an earlier document must not survive into this one.
    auto run = runMinistry(MinistryDocument::RegisterSet, site, items, "separator-" + std::to_string(item1),
                           item1 ? "" : "\n");
    ASSERT_TRUE(run->made);
    const std::string& S = kRegisterSurveySheet;
    EXPECT_EQ(run->text(S, 3, 6), "都道府県名  青葉県");
    EXPECT_EQ(run->text(S, 3, 11), "市区町村名  東原町");
    EXPECT_EQ(run->text(S, 8, 10), "所有者1");
    EXPECT_EQ(run->text(S, 9, 10), item1 ? "共有者1\n 持分2分の1" : "共有者1 持分2分の1");
    EXPECT_EQ(run->text(S, 10, 10), item1 ? "共有者2\n 持分2分の1" : "共有者2 持分2分の1");
    EXPECT_EQ(run->text(S, 9, 5), "2");
    EXPECT_EQ(run->text(S, 10, 5), "") << "the parcel is written once on its page";
  }
}

TEST(RegisterSurveySet, SurveyTableStartsAPageForEachDistrictAndRepeatsTheParcelAfterAFullPage) {
  SiteBuilder b;
  b.person({{1, "所有者1"}});
  const int big = b.parcel({{1, "青葉県"}, {2, "北見沢市"}, {5, "大字上野"}, {8, "5"}, {35, "1"}});
  b.coOwned(big, 12);
  b.parcel({{1, "青葉県"}, {2, "東原町"}, {5, "大字新田"}, {8, "6"}, {35, "1"}, {32, "所有者1"}});
  buildOrders(b.site);
  SettingsItems items;
  auto run = runMinistry(MinistryDocument::RegisterSet, b.site, items, "districts");
  ASSERT_TRUE(run->made);
  const std::string& S = kRegisterSurveySheet;
  // Ten co-owners on page 1 (lines 8 to 17), two more on page 2 under the repeated parcel.
  EXPECT_EQ(run->text(S, 17, 10), "共有者10 持分12分の1");
  EXPECT_EQ(run->text(S, 17 + 8, 5), "5");
  EXPECT_EQ(run->text(S, 17 + 8, 10), "共有者11 持分12分の1");
  EXPECT_EQ(run->text(S, 17 + 9, 10), "共有者12 持分12分の1");
  EXPECT_EQ(run->text(S, 17 + 3, 11), "市区町村名  北見沢市");
  // The next district on a page of its own even though page 2 has room.
  EXPECT_EQ(run->text(S, 34 + 3, 11), "市区町村名  東原町");
  EXPECT_EQ(run->text(S, 34 + 8, 5), "6");
  EXPECT_EQ(run->text(S, 34 + 8, 10), "所有者1");
}

}  // namespace
}  // namespace zamru::test
