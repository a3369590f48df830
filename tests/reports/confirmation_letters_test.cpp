// Boundary confirmation letters: the parcel line, co-owners, the addressee and its heir,
// neighbours and the continuation letter.
#include "witness_fixture.h"

namespace zamru::test {
namespace {

// A letter of 12 rows: location text (1,B); parcel line 2 (大字 B, 字 C, lot D, owner E,
// address F, share G, real-estate number one row below in C); two co-owner lines; two
// neighbour slots of two rows from row 5 (lot D, owner E, address F, share G); addressee
// address (10,B) and name (11,B).
std::vector<std::string> layout(const std::string& slots = "2") {
  return {"12", "2", "0", "0", "2", "3", "4", "0", "0", "5", "6", "2", "1", "2", "2", "5", slots, "2",
          "0", "0", "0", "4", "0", "0", "0", "5", "6", "3", "1", "7", "10", "2", "11", "2", "0"};
}
// Captions of the template that a continuation letter must keep: beyond column L, and the
// real-estate labels of the slots.
const std::vector<std::pair<std::string, std::string>> kCaptions = {{"M5", "欄外の注記"}, {"B6", "不動産番号"},
                                                                    {"B8", "不動産番号"}};

class ConfirmationSite : public SiteBuilder {
 public:
  int lot(const std::string& code, const std::string& neighbours, int owner = 0) {
    const int r = parcel({{2, "北見沢市"}, {3, "南区"}, {5, "大字上野"}, {6, "字中島"}, {8, code + "0"},
                          {29, code}, {30, neighbours}, {31, "登記住所" + code}, {32, "登記名" + code},
                          {35, owner ? std::to_string(owner) : ""}, {38, "RE" + code}});
    return r;
  }
  // The neighbours are looked up among all loaded parcels.
  const Site& loaded() {
    site.allLandTable = site.landTable;
    site.allLandCount = site.landCount;
    return site;
  }
};

std::unique_ptr<SurveyRun> letters(const std::string& name, const Site& site, int item3,
                                   const std::vector<std::string>& columnC = layout(), bool produced = true) {
  SettingsItems items;
  items.setText(88, letterTemplate(name, 12, columnC, kCaptions).string());
  items.setNumber(3, item3);
  return runWitness(name, "立会確認書.xlsx",
                    [&](reports::ExcelContext& xl) { return reports::ConfirmationLetters(xl, site, items); }, produced);
}

TEST(ConfirmationLetters, NeighboursBeyondTheSlotsContinueOnACopyOfTheLetter) {
  ConfirmationSite b;
  b.lot("1", "2,9,3*4");  // code 9 is not loaded: skipped
  b.lot("2", "");         // no neighbours listed: no letter
  b.lot("3", "");
  b.lot("4", "");
  auto run = letters("continued", b.loaded(), 0);
  excel::Worksheet& sheet = run->sheet("letter");
  // First letter: the parcel and neighbours 2 and 3.
  EXPECT_EQ(run->text("letter", 1, 2), "北見沢市南区");  // location mode 2: without 大字 and 字
  EXPECT_EQ(run->text("letter", 2, 4), "10");
  EXPECT_EQ(run->text("letter", 3, 3), "RE1");
  EXPECT_EQ(run->text("letter", 5, 4), "20");
  EXPECT_EQ(run->text("letter", 6, 3), "RE2");
  EXPECT_EQ(run->text("letter", 7, 4), "30");
  // The second letter repeats the parcel and lists neighbour 4 (after "*") in its first
  // slot; the second slot is emptied, the captions stay.
  EXPECT_EQ(run->text("letter", 14, 4), "10");
  EXPECT_EQ(run->text("letter", 17, 4), "40");
  EXPECT_EQ(run->text("letter", 17, 5), "登記名4");
  EXPECT_EQ(run->text("letter", 18, 3), "RE4");
  EXPECT_EQ(run->text("letter", 19, 4), "");
  EXPECT_EQ(run->text("letter", 19, 5), "");
  EXPECT_EQ(run->text("letter", 20, 3), "");
  EXPECT_EQ(run->text("letter", 17, 13), "欄外の注記");
  EXPECT_EQ(run->text("letter", 18, 2), "不動産番号");
  EXPECT_EQ(run->text("letter", 20, 2), "不動産番号");
  EXPECT_EQ(sheet.lastRow(), 24);
}

TEST(ConfirmationLetters, CoOwnerNamesBeyondTheLinesJoinOnTheLastLine) {
  ConfirmationSite b;
  const int r = b.lot("1", "2");
  b.coOwned(r, 4);
  b.lot("2", "");
  auto run = letters("overflow", b.loaded(), 1);
  EXPECT_EQ(run->text("letter", 2, 5), "共有者1");
  EXPECT_EQ(run->text("letter", 2, 6), "住所1");
  EXPECT_EQ(run->text("letter", 2, 7), "持分4分の1");
  EXPECT_EQ(run->text("letter", 3, 5), "共有者2 共有者3 共有者4 ");
  EXPECT_EQ(run->text("letter", 3, 6), "住所2");
  EXPECT_EQ(run->text("letter", 3, 7), "持分4分の1");
  EXPECT_EQ(run->text("letter", 4, 5), "");
}

TEST(ConfirmationLetters, CoOwnedNeighbourTakesASlotPerMemberOrOneWithOthers) {
  ConfirmationSite b;
  b.lot("1", "2");
  const int n = b.lot("2", "");
  b.coOwned(n, 2);
  auto all = letters("neighbour-members", b.loaded(), 1);
  EXPECT_EQ(all->text("letter", 5, 5), "共有者1");
  EXPECT_EQ(all->text("letter", 5, 7), "持分2分の1");
  EXPECT_EQ(all->text("letter", 7, 5), "共有者2");
  EXPECT_EQ(all->text("letter", 7, 4), "");
  auto owner = letters("neighbour-owner", b.loaded(), 0);
  EXPECT_EQ(owner->text("letter", 5, 5), "登記名2 外1名");
  EXPECT_EQ(owner->text("letter", 7, 5), "");
}

TEST(ConfirmationLetters, TheAddresseesPresumedHeirIsFoundInAnyGroupOfTheKey) {
  ConfirmationSite b;
  b.person({{1, "故　太郎"}, {6, "本人住所"}, {11, "S1"}});
  b.lot("1", "2", 1);
  b.lot("2", "", 1);
  Site& site = b.site;
  auto heir = [&](const std::string& key, const std::string& name, const std::string& status) {
    const int h = ++site.heirCount;
    site.heirs(h, 1) = Cell::fromText(key);
    site.heirs(h, 2) = Cell::fromText(name);
    site.heirs(h, 6) = Cell::fromText(name + "の住所");
    site.heirs(h, 9) = Cell::fromText(status);
    return h;
  };
  // The key's rows were entered in two runs: the presumed heir is in its second group.
  site.heirGroups.push_back({"S1", heir("S1", "長男", ""), 1});
  site.heirGroups.push_back({"S2", heir("S2", "他家", "推定相続人"), 2});
  site.heirGroups.push_back({"S1", heir("S1", "妻", "推定相続人"), 3});
  site.heirGroupCount = 3;
  auto run = letters("heir", b.loaded(), 0);
  EXPECT_EQ(run->text("letter", 11, 2), "故　太郎\n推定相続人 妻");
  EXPECT_EQ(run->text("letter", 10, 2), "妻の住所");
  // The neighbour lists no neighbours of its own: one letter.
  EXPECT_EQ(run->sheet("letter").lastRow(), 12);
}

TEST(ConfirmationLetters, LocationModeOnePutsEverythingInTheLotCell) {
  ConfirmationSite b;
  b.lot("1", "2");
  b.lot("2", "");
  std::vector<std::string> oneCell = layout();
  oneCell[11] = "1";  // C13
  auto run = letters("mode-one", b.loaded(), 0, oneCell);
  EXPECT_EQ(run->text("letter", 2, 4), "北見沢市南区大字上野字中島10");
  EXPECT_EQ(run->text("letter", 2, 2), "");
  EXPECT_EQ(run->text("letter", 2, 5), "");
  EXPECT_EQ(run->text("letter", 5, 4), "20");
}

TEST(ConfirmationLetters, ALayoutWhoseSlotsPassTheLetterIsRefused) {
  ConfirmationSite b;
  b.lot("1", "2");
  b.lot("2", "");
  auto run = letters("bad", b.loaded(), 0, layout("5"), false);
  ASSERT_EQ(run->host.messages.size(), 1u);
  EXPECT_EQ(run->host.messages[0].text.rfind("立会確認書の設定条件が正しくありません。", 0), 0u);
  EXPECT_NE(run->host.messages[0].text.find("セル C18: 隣接地の欄が行 14 まで達し、1通の行数 12 を超えています。"), std::string::npos)
      << run->host.messages[0].text;
  EXPECT_FALSE(std::filesystem::exists(run->file));
}

}  // namespace
}  // namespace zamru::test
