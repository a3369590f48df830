// Address labels: both label stocks of the sample site against reviewed dumps, and the
// rules of a label and of the list on small sites.
#include "owners_fixture.h"
#include "reports/owners/owner_selection.h"
#include "survey_fixture.h"

namespace zamru::test {
namespace {

struct LabelGolden {
  const char* name;
  int layout;  // item 131
  const char* witnessDate;
  bool check1, check2;
};
void PrintTo(const LabelGolden& c, std::ostream* os) { *os << c.name; }

class AddressLabelGolden : public ::testing::TestWithParam<LabelGolden> {};

TEST_P(AddressLabelGolden, MatchesReviewedDump) {
  const LabelGolden& c = GetParam();
  Site site;
  SettingsItems items;
  loadSampleSite(site, items);
  items.setNumber(131, c.layout);
  reports::DocumentChoices window;
  window.witnessDate = c.witnessDate;
  window.labelCheck1 = c.check1;
  window.labelCheck2 = c.check2;
  auto run = runLabels(site, items, window, c.name);
  ASSERT_TRUE(run->made);
  const std::string sheet = c.layout == 0 ? reports::kLabelSheet12 : reports::kLabelSheet14;
  // Only the stock used and the list are left.
  EXPECT_EQ(run->book->sheetNames(), (std::vector<std::string>{sheet, reports::kLabelListSheet}));
  expectGolden(run->dump(sheet) + run->dump(reports::kLabelListSheet), std::string("labels_") + c.name, run->file);
  EXPECT_EQ(run->host.panel(1).front(), "宛名ラベルを出力中");
  EXPECT_EQ(run->host.opened, std::vector<std::filesystem::path>{run->file});
}

// The owners witnessed on one day (every co-owner, organisations 御中) on twelve labels;
// every person on fourteen.
INSTANTIATE_TEST_SUITE_P(SampleSite, AddressLabelGolden,
                         ::testing::Values(LabelGolden{"12_witnessed", 0, "2024/10/15", true, true},
                                           LabelGolden{"14_everyone", 1, "", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Persons: a numbered owner "所有者 n" at "住所 n" with postal code "981-000n".
SiteBuilder ownersSite(int persons) {
  SiteBuilder b;
  for (int i = 1; i <= persons; ++i)
    b.person({{1, "所有者　" + std::to_string(i)}, {5, "981-" + std::to_string(1000 + i)}, {6, "住所" + std::to_string(i)}});
  return b;
}

reports::DocumentChoices chosen(std::vector<int> persons, bool check1 = false) {
  reports::DocumentChoices window;
  window.persons = std::move(persons);
  window.labelCheck1 = check1;
  return window;
}

TEST(AddressLabels, ThirteenPersonsOnTwelveLabelsOpenASecondPage) {
  SiteBuilder b = ownersSite(13);
  b.site.landCount = 1;
  std::vector<int> all;
  for (int i = 1; i <= 13; ++i) all.push_back(i);
  auto run = runLabels(b.site, SettingsItems{}, chosen(all), "thirteen");
  ASSERT_TRUE(run->made);
  // Labels two to a row, five rows apart, from row 3: the twelfth at E28, the thirteenth at
  // the first label of page 2 (row 34 + 3, column B).
  EXPECT_EQ(run->text("宛名12", 3, 2), "〒981-1001");
  EXPECT_EQ(run->text("宛名12", 3, 5), "〒981-1002");
  EXPECT_EQ(run->text("宛名12", 31, 5), "所有者　12");
  EXPECT_EQ(run->text("宛名12", 37, 2), "〒981-1013");
  EXPECT_EQ(run->text("宛名12", 38, 2), "住所13");
  EXPECT_EQ(run->text("宛名12", 40, 2), "所有者　13");
  EXPECT_EQ(run->text("宛名12", 40, 4), "様");
  EXPECT_EQ(run->text("宛名12", 37, 5), "");
  EXPECT_EQ(run->book->sheet("宛名12").rowBreaks(), (std::vector<int>{34, 68}));
}

TEST(AddressLabels, FourteenPersonsFillOneSheetOfFourteen) {
  SiteBuilder b = ownersSite(15);
  SettingsItems items;
  items.setNumber(131, 1);
  std::vector<int> all;
  for (int i = 1; i <= 15; ++i) all.push_back(i);
  auto run = runLabels(b.site, items, chosen(all), "fourteen");
  ASSERT_TRUE(run->made);
  EXPECT_EQ(run->text("宛名14", 33, 5), "〒981-1014");  // row 3 + 6 * 5
  EXPECT_EQ(run->text("宛名14", 39 + 3, 2), "〒981-1015");
  EXPECT_EQ(run->book->sheetNames(), (std::vector<std::string>{"宛名14", "DB"}));
}

// Heirs, organisations and the list's own forms of a name and a postal code.
TEST(AddressLabels, HeirsOrganisationsAndTheList) {
  SiteBuilder b;
  // 1 deceased with a presumed heir living elsewhere, 2 deceased with an heir at the same
  // address, 3 deceased whose group marks nobody, 4 an organisation.
  b.person({{1, "山田　一郎"}, {5, "981-0001"}, {6, "北見沢市１－２"}, {11, "K1"}});
  b.person({{1, "山田　二郎"}, {5, "981-0002"}, {6, "東原町5"}, {11, "K2"}});
  b.person({{1, " 川口　三郎 "}, {5, "981-0003"}, {6, "新田3"}, {11, "K3"}});
  b.person({{1, "株式会社青葉"}, {5, "981-0004"}, {6, "本町4"}, {12, "代表者"}});
  const std::tuple<const char*, const char*, const char*, const char*> heirs[] = {
      {"K1", "山田　花子", "遠方市9", "推定相続人"},
      {"K2", "山田　太郎", "東原町5", "推定相続人"},
      {"K3", "川口　四郎", "新田4", ""},
  };
  for (const auto& [key, name, address, status] : heirs) {
    const int h = ++b.site.heirCount;
    b.site.heirs(h, 1) = Cell::fromText(key);
    b.site.heirs(h, 2) = Cell::fromText(name);
    b.site.heirs(h, 6) = Cell::fromText(address);
    b.site.heirs(h, 9) = Cell::fromText(status);
    b.site.heirGroups.push_back({key, h, h});
  }
  b.site.heirGroupCount = 3;
  auto run = runLabels(b.site, SettingsItems{}, chosen({1, 2, 3, 4}, true), "heirs");
  ASSERT_TRUE(run->made);
  // The heir elsewhere gets a bare 〒 (the deceased's code would misroute the mail).
  EXPECT_EQ(run->text("宛名12", 3, 2), "〒");
  EXPECT_EQ(run->text("宛名12", 4, 2), "遠方市9");
  EXPECT_EQ(run->text("宛名12", 6, 2), "山田　花子");
  EXPECT_EQ(run->text("宛名12", 3, 5), "〒981-0002");
  EXPECT_EQ(run->text("宛名12", 6, 5), "山田　太郎");
  EXPECT_EQ(run->text("宛名12", 6 + 5, 2), " 川口　三郎 ");
  EXPECT_EQ(run->text("宛名12", 4 + 5, 2), "新田3");
  EXPECT_EQ(run->text("宛名12", 6 + 5, 7), "御中");
  EXPECT_EQ(run->text("宛名12", 6 + 5, 4), "様");

  const std::vector<std::vector<std::string>> list = {
      {"山田　花子", "様", "", "遠方市9", "推定相続人"},
      {"山田　太郎", "様", "9810002", "東原町5", "推定相続人"},
      {"川口三郎", "様", "9810003", "新田3", ""},
      {"株式会社青葉", "御中", "9810004", "本町4", ""},
  };
  for (size_t r = 0; r < list.size(); ++r)
    for (size_t c = 0; c < 5; ++c) EXPECT_EQ(run->text("DB", static_cast<int>(r) + 2, static_cast<int>(c) + 1), list[r][c]) << r << "," << c;
}

TEST(AddressLabels, ThePersonsAddressIsHalfWidthInTheListOnly) {
  SiteBuilder b;
  b.person({{1, "北原　一"}, {5, "981-0001"}, {6, "北見沢市１－２　コーポ"}});
  auto run = runLabels(b.site, SettingsItems{}, chosen({1}), "width");
  ASSERT_TRUE(run->made);
  EXPECT_EQ(run->text("宛名12", 4, 2), "北見沢市１－２　コーポ");
  EXPECT_EQ(run->text("DB", 2, 4), "北見沢市1-2 ｺｰﾎﾟ");
}

TEST(AddressLabels, NoPersonSelectedLeavesNoLabelPageAndTheListHeading) {
  SiteBuilder b = ownersSite(2);
  auto run = runLabels(b.site, SettingsItems{}, chosen({}), "none");
  ASSERT_TRUE(run->made);
  EXPECT_TRUE(run->book->sheet("宛名12").valuePositions().empty());
  EXPECT_EQ(run->text("DB", 1, 1), "氏名");
  EXPECT_EQ(run->text("DB", 2, 1), "");
}

// "実行": owners of parcels witnessed on the date; co-owners by Check2, unknown members
// skipped one by one.
TEST(OwnersWitnessedOn, SelectsOwnersAndCoOwners) {
  SiteBuilder b = ownersSite(6);
  Site& site = b.site;
  auto parcel = [&](const char* date, int owner) {
    const int r = b.parcel({{Site::kColWitnessDate, date}, {Site::kColOwner, std::to_string(owner)}});
    site.ownerOrder.push_back(text::zeroPad(owner, 5) + "0000" + text::field("", 10) + text::zeroPad(r, 5));
    return r;
  };
  auto group = [&](int r, std::vector<int> members) {
    const int first = site.coOwnerCount + 1;
    for (int m : members) site.coOwners(++site.coOwnerCount, 2) = Cell::fromNumber(m);
    site.coOwnerGroups.push_back({first, site.coOwnerCount});
    site.land(r, Site::kColCoOwnerGroup) = Cell::fromNumber(++site.coOwnerGroupCount);
  };
  parcel("2024/10/15", 1);
  group(parcel("2024/10/15", 2), {2, 3});
  group(parcel("2024/10/15", 0), {0, 4, 99});  // first member and one more not in PERSON
  parcel("2024/10/16", 5);
  parcel("未定", 6);

  EXPECT_EQ(reports::OwnersWitnessedOn(site, "2024/10/15", false), (std::vector<int>{1, 2}));
  EXPECT_EQ(reports::OwnersWitnessedOn(site, "2024/10/15", true), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(reports::OwnersWitnessedOn(site, "2024/10/16", true), (std::vector<int>{5}));
  EXPECT_TRUE(reports::OwnersWitnessedOn(site, "未定", true).empty()) << "a date that is no date selects nobody";
  EXPECT_TRUE(reports::OwnersWitnessedOn(site, "", true).empty());
}

}  // namespace
}  // namespace zamru::test
