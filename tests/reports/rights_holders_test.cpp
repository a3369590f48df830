// Rights-holder list and survey: who is taken, heirs, continuation pages, organisations.
#include "witness_fixture.h"

namespace zamru::test {
namespace {

// The constructor adds one parcel. holder fills a person with name, birth day, death day, address,
// rights text and heir key, and heirs appends a run of heirs under a key, marking the presumed
// one.
class RightsSite : public SiteBuilder {
 public:
  RightsSite() { parcel({{8, "1"}}); }
  int holder(const std::string& name, const std::string& rights, const std::string& death = "",
             const std::string& key = "") {
    return person({{1, name}, {3, "1940/1/1"}, {4, death}, {6, name + "の住所"}, {10, rights}, {11, key}});
  }
  void heirs(const std::string& key, int count, int presumed = 0) {
    // first is one past the heirs already added, so the recorded group covers only this call's
    // rows; a second call with the same key records a second group.
    const int first = site.heirCount + 1;
    for (int i = 1; i <= count; ++i) {
      const int h = ++site.heirCount;
      site.heirs(h, 1) = Cell::fromText(key);
      site.heirs(h, 2) = Cell::fromText("相続人" + std::to_string(i));
      site.heirs(h, 5) = Cell::fromText("子");
      site.heirs(h, 6) = Cell::fromText("相続人住所" + std::to_string(i));
      if (i == presumed) site.heirs(h, 9) = Cell::fromText("推定相続人");
    }
    site.heirGroups.push_back({key, first, site.heirCount});
    ++site.heirGroupCount;
  }
};

// Fixed settings give the survey date (92) and a name (93); extra overrides or adds settings such
// as layout choices and the rights marker.
std::unique_ptr<SurveyRun> rights(const std::string& name, const Site& site, reports::RightsHolderChoices choices,
                                  std::vector<std::pair<int, std::string>> extra = {}) {
  SettingsItems items;
  items.setText(92, "2024/10/1");
  items.setText(93, "前田");
  items.setNumber(95, 1);
  for (const auto& [i, v] : extra) items.setText(i, v);
  return runWitness(name, "権利調査.xlsx",
                    [&](reports::ExcelContext& xl) { return reports::RightsHolderDocuments(xl, site, items, choices); });
}

// A holder whose rights text is empty is not listed, and the deceased holder's row is followed
// only by the heir marked presumed.
TEST(RightsHolderList, ADeceasedHolderIsFollowedByThePresumedHeir) {
  RightsSite b;
  b.holder("生存者", "所有権");
  b.holder("故人", "所有権", "2020/5/5", "K1");
  b.holder("対象外", "");
  b.heirs("K1", 2);
  b.heirs("K1", 2, 2);  // the key's second run holds the presumed heir
  auto run = rights("list", b.site, {true, false});
  EXPECT_EQ(run->book->sheetNames(), std::vector<std::string>{"権利者一覧表"});
  EXPECT_EQ(run->text("権利者一覧表", 2, 5), "令和6年10月1日");
  EXPECT_EQ(run->text("権利者一覧表", 5, 3), "生存者");
  EXPECT_EQ(run->text("権利者一覧表", 5, 4), "昭和15年1月1日");
  EXPECT_EQ(run->text("権利者一覧表", 6, 3), "故人");
  EXPECT_EQ(run->text("権利者一覧表", 6, 5), "令和2年5月5日 死亡");
  EXPECT_EQ(run->text("権利者一覧表", 7, 3), "相続人2");
  EXPECT_EQ(run->text("権利者一覧表", 7, 5), "上記推定相続人");
  EXPECT_EQ(run->text("権利者一覧表", 8, 3), "");
}

// Setting 128 chooses the N-1 sheet, which lists from row 4; the marker in setting 96 keeps the
// holder with 抵当権 and leaves out the owner.
TEST(RightsHolderList, TheN1LayoutShiftsTheDatesAndTheMarkerSelects) {
  RightsSite b;
  b.holder("所有者", "所有権");
  b.holder("抵当権者", "抵当権");
  auto run = rights("list-n1", b.site, {true, false}, {{128, "1"}, {96, "抵当"}});
  EXPECT_EQ(run->book->sheetNames(), std::vector<std::string>{"一覧N-1"});
  EXPECT_EQ(run->text("一覧N-1", 2, 4), "令和6年10月1日");
  EXPECT_EQ(run->text("一覧N-1", 2, 6), "前田");
  EXPECT_EQ(run->text("一覧N-1", 4, 3), "抵当権者");
  EXPECT_EQ(run->text("一覧N-1", 4, 5), "昭和15年1月1日");
  EXPECT_EQ(run->text("一覧N-1", 5, 3), "");
}

// Page 1 holds eight heirs on rows 8 to 15; the ninth goes on page 2 under the repeated deceased
// holder, and the page numbers run 1-1 and 1-2.
TEST(RightsHolderSurvey, NineMembersContinueOnASecondNumberedPage) {
  RightsSite b;
  b.holder("故人", "所有権", "2020/5/5", "K1");
  b.heirs("K1", 9);
  auto run = rights("survey-nine", b.site, {false, true});
  EXPECT_EQ(run->book->sheetNames(), std::vector<std::string>{"権利者調査表"});
  // Page 1 is rows 3..26 (the template page was deleted), page 2 rows 27..50.
  EXPECT_EQ(run->text("権利者調査表", 3, 11), "1-1");
  EXPECT_EQ(run->text("権利者調査表", 6, 11), "別 紙");
  EXPECT_EQ(run->text("権利者調査表", 8, 3), "相続人1");
  EXPECT_EQ(run->text("権利者調査表", 15, 3), "相続人8");
  EXPECT_EQ(run->text("権利者調査表", 27, 11), "1-2");
  EXPECT_EQ(run->text("権利者調査表", 28, 5), "故人");
  EXPECT_EQ(run->text("権利者調査表", 28, 11), "昭和15年1月1日\n令和2年5月5日");
  EXPECT_EQ(run->text("権利者調査表", 30, 11), "別 紙");
  EXPECT_EQ(run->text("権利者調査表", 32, 3), "相続人9");
  EXPECT_EQ(run->text("権利者調査表", 33, 3), "");
  EXPECT_EQ(run->text("権利者調査表", 5, 3), "登記名義人の住所");
}

// Once the representative columns 12 to 14 are filled, the person rows and the heir list stay
// empty and the rows from 20 hold the name, address, title with representative, and head-office
// text.
TEST(RightsHolderSurvey, AnOrganisationFillsItsOwnRowsAndListsNoHeirs) {
  RightsSite b;
  const int p = b.holder("株式会社青葉", "所有権", "", "K1");
  b.site.persons(p, 12) = Cell::fromText("青葉　一郎");
  b.site.persons(p, 13) = Cell::fromText("代表取締役");
  b.site.persons(p, 14) = Cell::fromText("本店の所在地");
  b.heirs("K1", 2);
  auto run = rights("survey-organisation", b.site, {false, true});
  EXPECT_EQ(run->text("権利者調査表", 4, 5), "");
  EXPECT_EQ(run->text("権利者調査表", 5, 5), "");
  EXPECT_EQ(run->text("権利者調査表", 8, 3), "");
  EXPECT_EQ(run->text("権利者調査表", 6, 11), "");
  EXPECT_EQ(run->text("権利者調査表", 20, 5), "株式会社青葉");
  EXPECT_EQ(run->text("権利者調査表", 21, 5), "株式会社青葉の住所");
  EXPECT_EQ(run->text("権利者調査表", 22, 5), "代表取締役  青葉　一郎");
  EXPECT_EQ(run->text("権利者調査表", 23, 5), "本店の所在地");
}

// Setting 97 chooses the old sheet; its 15-row pages put the second page number on row 17.
TEST(RightsHolderSurvey, TheOldLayoutHasFifteenRowPages) {
  RightsSite b;
  b.holder("故人", "所有権", "2020/5/5", "K1");
  b.heirs("K1", 9, 1);
  auto run = rights("survey-old", b.site, {false, true}, {{97, "1"}});
  EXPECT_EQ(run->book->sheetNames(), std::vector<std::string>{"旧権利者調査票"});
  EXPECT_EQ(run->text("旧権利者調査票", 2, 7), "令和6年10月1日");
  EXPECT_EQ(run->text("旧権利者調査票", 2, 11), "1-1");
  EXPECT_EQ(run->text("旧権利者調査票", 4, 4), "故人\n昭和15年1月1日");
  EXPECT_EQ(run->text("旧権利者調査票", 8, 10), "推定相続人");
  EXPECT_EQ(run->text("旧権利者調査票", 17, 11), "1-2");
  EXPECT_EQ(run->text("旧権利者調査票", 23, 2), "相続人9");
}

// No holder has the marker, so both sheets are kept but empty: the list ends at its heading on row
// 4, the survey at its title on row 2.
TEST(RightsHolderDocuments, AMarkerNobodyHasLeavesBothEmpty) {
  RightsSite b;
  b.holder("所有者", "所有権");
  auto run = rights("none", b.site, {true, true}, {{96, "地上権"}});
  EXPECT_EQ(run->book->sheetNames(), (std::vector<std::string>{"権利者一覧表", "権利者調査表"}));
  EXPECT_EQ(run->sheet("権利者一覧表").lastRow(), 4);
  EXPECT_EQ(run->sheet("権利者調査表").lastRow(), 2);  // the title above the pages
}

}  // namespace
}  // namespace zamru::test
