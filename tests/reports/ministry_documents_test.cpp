// The ministry tab's documents on small hand-made sites: where pages change, how long
// lists go on over a page, how neighbours are found, and which sheets are left.
#include <algorithm>

#include "ministry_fixture.h"
#include "reports/document_registry.h"

namespace zamru::test {
namespace {

using reports::MinistrySurveyChoices;

const MinistrySurveyChoices kList{true, false};
const MinistrySurveyChoices kConfirmation{false, true};

// A parcel of place "K" + municipality with a code and a neighbour list.
int parcel(SiteBuilder& b, const std::string& municipality, const std::string& lot, const std::string& code,
           const std::string& neighbours = "") {
  return b.parcel({{2, municipality}, {5, "大字上野"}, {6, "字中島"}, {8, lot}, {11, "宅地"}, {12, "100"},
                   {29, code}, {30, neighbours}, {32, "所有者" + lot}});
}

void syncAllLand(Site& site) {
  site.allLandTable = site.landTable;
  site.allLandCount = site.landCount;
}

TEST(MinistrySurveyList, NewPlaceOpensANewPageAndLongGroupsRepeatTheParcel) {
  SiteBuilder b;
  parcel(b, "北見沢市", "1", "1");
  const int shared = parcel(b, "東原町", "2", "2");
  b.coOwned(shared, 20);
  syncAllLand(b.site);
  SettingsItems items;
  auto run = runMinistrySurvey(b.site, items, kList, "pages");
  // Page 1: parcel 1 alone. Page 2: the co-owned parcel with 15 co-owners on lines 7-21;
  // page 3 repeats the parcel on line 7 and puts the place on line 4 (layout "一覧").
  EXPECT_EQ(run->text("一覧", 3, 3), "K北見沢市");
  EXPECT_EQ(run->text("一覧", 7, 4), "1");
  EXPECT_EQ(run->text("一覧", 8, 10), "");
  EXPECT_EQ(run->text("一覧", 22 + 3, 3), "K東原町");
  EXPECT_EQ(run->text("一覧", 22 + 7, 4), "2");
  EXPECT_EQ(run->text("一覧", 22 + 7, 10), "共有者1 持分20分の1");
  EXPECT_EQ(run->text("一覧", 22 + 21, 10), "共有者15 持分20分の1");
  EXPECT_EQ(run->text("一覧", 44 + 4, 3), "K東原町");
  EXPECT_EQ(run->text("一覧", 44 + 3, 3), "");
  EXPECT_EQ(run->text("一覧", 44 + 7, 4), "2");
  EXPECT_EQ(run->text("一覧", 44 + 7, 10), "共有者16 持分20分の1");
  EXPECT_EQ(run->text("一覧", 44 + 11, 10), "共有者20 持分20分の1");
  EXPECT_EQ(run->text("一覧", 44 + 12, 10), "");
  EXPECT_EQ(run->text("一覧", 66 + 7, 4), "");
}

struct LayoutCase {
  const char* name;
  double item13;
  std::vector<std::string> sheets;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class MinistryLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MinistryLayouts, LeaveOnlyTheChosenSheet) {
  SiteBuilder b;
  parcel(b, "北見沢市", "1", "1", "1");
  syncAllLand(b.site);
  SettingsItems items;
  items.setNumber(13, GetParam().item13);
  auto run = runMinistrySurvey(b.site, items, kList, std::string("layout-") + GetParam().name);
  EXPECT_EQ(run->book->sheetNames(), GetParam().sheets);
}

INSTANTIATE_TEST_SUITE_P(Item13, MinistryLayouts,
                         ::testing::Values(LayoutCase{"old", 0, {"一覧"}}, LayoutCase{"rights", 3, {"権利一覧"}},
                                           LayoutCase{"tokn2", 4, {"特N-2"}}, LayoutCase{"outOfRange", 7, {"一覧"}},
                                           LayoutCase{"negative", -1, {"一覧"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MinistryConfirmation, LongListsGoOnOverCopiesOfThePage) {
  SiteBuilder b;
  // Eleven neighbours, one of them co-owned by three, and eleven further parcels.
  std::string before, after;
  for (int k = 1; k <= 11; ++k) before += (k > 1 ? "," : "") + std::string("N") + std::to_string(k);
  for (int k = 1; k <= 11; ++k) after += (k > 1 ? "," : "") + std::string("F") + std::to_string(k);
  parcel(b, "北見沢市", "1", "P", before + "*" + after);
  for (int k = 1; k <= 11; ++k) parcel(b, "北見沢市", std::to_string(100 + k), "N" + std::to_string(k));
  b.coOwned(2, 3);
  for (int k = 1; k <= 11; ++k) parcel(b, "北見沢市", std::to_string(200 + k), "F" + std::to_string(k));
  syncAllLand(b.site);
  SettingsItems items;
  items.setNumber(3, 1);
  auto run = runMinistrySurvey(b.site, items, kConfirmation, "continued");
  const auto at = [&](int page, int line, int col) { return run->text("立会確認書", page * 42 + line, col); };
  // Page 1: the parcel, further parcels F1-F9, neighbours N1 (with its two further
  // co-owners), N2 … N8.
  EXPECT_EQ(at(0, 32, 4), "1");
  EXPECT_EQ(at(0, 33, 4), "201");
  EXPECT_EQ(at(0, 41, 4), "209");
  EXPECT_EQ(at(0, 32, 9), "101");
  EXPECT_EQ(at(0, 32, 11), "所有者101");
  EXPECT_EQ(at(0, 33, 9), "101");
  EXPECT_EQ(at(0, 33, 11), "共有者2");
  EXPECT_EQ(at(0, 34, 11), "共有者3");
  EXPECT_EQ(at(0, 41, 9), "108");
  // Page 2 (a copy of page 1): the parcel again, F10-F11 and N9-N11, nothing left over.
  EXPECT_EQ(at(1, 29, 2), at(0, 29, 2));
  EXPECT_EQ(at(1, 32, 4), "1");
  EXPECT_EQ(at(1, 33, 4), "210");
  EXPECT_EQ(at(1, 34, 4), "211");
  EXPECT_EQ(at(1, 35, 4), "");
  EXPECT_EQ(at(1, 32, 9), "109");
  EXPECT_EQ(at(1, 34, 9), "111");
  EXPECT_EQ(at(1, 35, 9), "");
  EXPECT_EQ(at(1, 41, 11), "");
  EXPECT_EQ(at(2, 32, 4), "");
}

TEST(MinistryConfirmation, WithoutItem3TheOwnerCarriesTheOthersCount) {
  SiteBuilder b;
  parcel(b, "北見沢市", "1", "P", "N1");
  const int n = parcel(b, "北見沢市", "2", "N1");
  b.coOwned(n, 3);
  syncAllLand(b.site);
  SettingsItems items;
  auto run = runMinistrySurvey(b.site, items, kConfirmation, "others");
  EXPECT_EQ(run->text("立会確認書", 32, 11), "所有者2 外2名");
  EXPECT_EQ(run->text("立会確認書", 33, 11), "");
  // Only the parcel with a neighbour list has a page.
  EXPECT_EQ(run->text("立会確認書", 42 + 32, 4), "");
}

TEST(MinistryConfirmation, EmptyCodesNeverMatchACodelessParcel) {
  SiteBuilder b;
  parcel(b, "北見沢市", "1", "P", "A,,B,*,C");
  parcel(b, "北見沢市", "2", "");  // no code: an empty code would have found it
  parcel(b, "北見沢市", "3", "B");
  syncAllLand(b.site);
  SettingsItems items;
  auto run = runMinistrySurvey(b.site, items, kConfirmation, "empty-codes");
  EXPECT_EQ(run->text("立会確認書", 32, 9), "3");
  EXPECT_EQ(run->text("立会確認書", 33, 9), "");
  EXPECT_EQ(run->text("立会確認書", 33, 4), "");
}

TEST(MinistryConfirmation, NeighboursOutsideTheFilterAreStillFound) {
  SiteBuilder b;
  parcel(b, "北見沢市", "1", "P", "N1");
  parcel(b, "北見沢市", "2", "N1");
  syncAllLand(b.site);
  b.site.landCount = 1;  // the filter left only the first parcel
  SettingsItems items;
  auto run = runMinistrySurvey(b.site, items, kConfirmation, "filtered");
  EXPECT_EQ(run->text("立会確認書", 32, 9), "2");
  EXPECT_EQ(run->text("立会確認書", 32, 11), "所有者2");
}

TEST(MinistryWitnessRoll, LinesPagesNeighboursAndCoOwners) {
  SiteBuilder b;
  const int owner = b.person({{1, "佐藤　一郎"}, {2, "サトウ"}, {6, "北見沢市上野1"}});
  const int first = b.parcel({{2, "北見沢市"}, {3, "南区"}, {5, "大字上野"}, {6, "字中島"}, {8, "1"}, {29, "1"},
                              {30, "2*3"}, {33, "2024/10/15"}, {34, "9:30"}});
  b.site.land(first, Site::kColOwner) = Cell::fromNumber(owner);
  b.parcel({{2, "東原町"}, {5, "大字川口"}, {6, "字宮前"}, {8, "2"}, {29, "2"}, {33, "未定"}});
  b.parcel({{2, "北見沢市"}, {5, "大字上野"}, {8, "3"}, {29, ""}, {30, "1"}});
  // A parcel of 17 co-owners: 16 further lines, the last one on page 2; co-owner 2 is
  // not in the person table and keeps its line from the co-owner row.
  const int shared = b.parcel({{2, "北見沢市"}, {5, "大字上野"}, {8, "4"}, {29, "4"}});
  b.coOwned(shared, 17);
  for (int j = b.site.coOwnerCount - 16; j <= b.site.coOwnerCount; ++j)
    if (j != b.site.coOwnerCount - 14) b.site.coOwners(j, 2) = Cell::fromNumber(owner);
  syncAllLand(b.site);
  SettingsItems items;
  items.setNumber(3, 1);
  auto run = runWitnessRoll(b.site, items, "北見沢市", "roll");
  const auto at = [&](int page, int line, int col) { return run->text("立会人名簿", 3 + page * 17 + line, col); };
  EXPECT_EQ(at(0, 1, 1), "1");
  EXPECT_EQ(at(0, 1, 2), "佐藤　一郎");
  EXPECT_EQ(at(0, 1, 3), "サトウ");
  EXPECT_EQ(at(0, 1, 5), "南区大字上野字中島1");
  EXPECT_EQ(at(0, 1, 6), "東原町川口宮前2");
  EXPECT_EQ(at(0, 1, 9), "10/15 9:30");
  EXPECT_EQ(at(0, 2, 5), "東原町大字川口字宮前2");
  EXPECT_EQ(at(0, 2, 9), "未定");
  EXPECT_EQ(at(0, 3, 1), "");
  EXPECT_EQ(at(0, 3, 6), "");  // no code of its own: no neighbours
  EXPECT_EQ(at(0, 4, 1), "4");
  EXPECT_EQ(at(0, 5, 1), "4-1");
  EXPECT_EQ(at(0, 5, 2), "佐藤　一郎");
  EXPECT_EQ(at(0, 6, 1), "4-2");
  EXPECT_EQ(at(0, 6, 2), "共有者3");
  EXPECT_EQ(at(0, 6, 4), "住所3");
  EXPECT_EQ(at(0, 17, 1), "4-13");
  EXPECT_EQ(at(1, 1, 1), "4-14");
  EXPECT_EQ(at(1, 3, 1), "4-16");
  EXPECT_EQ(at(1, 4, 1), "");
}

TEST(MinistryRegistry, KeepsTheOrderOfTheTabsButton) {
  std::vector<std::string> ministry;
  for (const auto& e : reports::DocumentRegistry())
    if (e.tab == "国交省") ministry.push_back(e.id + " " + e.checkBox);
  const std::vector<std::string> expected = {"survey-list Chk2k(0)", "boundary-confirmation Chk2k(2)",
                                             "witness-roll Chk2k(4)"};
  // Other documents of the tab may stand between these, but never out of this order.
  std::vector<std::string> ours;
  for (const auto& id : ministry)
    if (std::find(expected.begin(), expected.end(), id) != expected.end()) ours.push_back(id);
  EXPECT_EQ(ours, expected);
  EXPECT_EQ(reports::FindDocument("survey-list")->batch, reports::FindDocument("boundary-confirmation")->batch);
}

}  // namespace
}  // namespace zamru::test
