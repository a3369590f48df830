// Witness request letters: who gets a letter, what it says, and how the letters stack.
#include "witness_fixture.h"

namespace zamru::test {
namespace {

// Letters of five rows: name (1,2), date (2,2), time (2,4), first parcel (3,2), others (4,2).
const std::vector<std::string> kLayout = {"5", "1,2", "2,2", "2,4", "3,2", "4,2"};

// Adds parcels in one city, ward and oaza, each with a registered name of "登記名義" plus its lot, so
// letters by registered name can be told apart.
class RequestSite : public SiteBuilder {
 public:
  int parcelOn(const std::string& date, const std::string& time, int owner, const std::string& aza,
               const std::string& lot, const std::string& branch = "") {
    // Column 35 is left empty for owner 0, so that parcel has no person and is addressed by its
    // registered name.
    const int r = parcel({{2, "北見沢市"}, {3, "南区"}, {5, "大字上野"}, {6, aza}, {8, lot}, {9, branch},
                          {32, "登記名義" + lot}, {33, date}, {34, time}, {35, owner ? std::to_string(owner) : ""}});
    // Keys differ only in the row padded to four digits, so parcels stay in the order they were
    // added.
    site.ownerOrder.push_back(std::string(19, ' ') + text::zeroPad(r, 4));
    return r;
  }
};

// produced is false for runs expected to refuse, which leave no letter file.
std::unique_ptr<SurveyRun> letters(const std::string& name, const Site& site, const std::vector<std::string>& layout,
                                   const std::string& day = "2024/10/15", bool produced = true) {
  SettingsItems items;
  // Setting 87 names a template built from the layout: layout[0] is the rows per letter and each
  // further entry is a "row,column" position for name, date, time, first parcel and other parcels.
  items.setText(87, letterTemplate(name, std::stoi(layout[0]), layout).string());
  reports::DocumentChoices window;
  window.witnessDate = day;
  return runWitness(name, "立会依頼書.xlsx",
                    [&](reports::ExcelContext& xl) { return reports::WitnessRequestLetters(xl, site, items, window); },
                    produced);
}

// Owner 1's 9:30 parcels share one letter; 105 at 10:30 gets a second letter five rows lower. The
// name's trailing spaces are trimmed before " 様", branch -3 prints as 102番3, and further parcels
// are joined by two spaces, naming the aza only where it differs from the first.
TEST(RequestLetters, OneLetterPerOwnerAndTimeWithItsFurtherParcels) {
  RequestSite b;
  b.person({{1, "佐藤　一郎  "}});
  b.person({{1, "鈴木　花子"}});
  b.parcelOn("2024/10/15", "9:30", 1, "字中島", "101");
  b.parcelOn("2024/10/15", "10:30", 1, "字中島", "105");
  b.parcelOn("2024/10/15", "9:30", 1, "字北原", "102", "-3");
  b.parcelOn("2024/10/15", "9:30", 1, "字中島", "103");
  b.parcelOn("2024/10/16", "9:30", 2, "字中島", "104");  // another day: no letter
  b.parcelOn("", "9:30", 2, "字中島", "106");            // no day: no letter
  auto run = letters("owner", b.site, kLayout);
  EXPECT_EQ(run->dump("letter"),
            "letter!A1\tテンプレート行 1\n"
            "letter!B1\t佐藤　一郎 様\n"
            "letter!A2\tテンプレート行 2\n"
            "letter!B2\t令和6年10月15日(火)\n"
            "letter!D2\t午前 9時30分\n"
            "letter!A3\tテンプレート行 3\n"
            "letter!B3\t北見沢市南区大字上野字中島101番地\n"
            "letter!A4\tテンプレート行 4\n"
            "letter!B4\t字北原102番3  103番地\n"
            "letter!A5\tテンプレート行 5\n"
            "letter!A6\tテンプレート行 1\n"
            "letter!B6\t佐藤　一郎 様\n"
            "letter!A7\tテンプレート行 2\n"
            "letter!B7\t令和6年10月15日(火)\n"
            "letter!D7\t午前 10時30分\n"
            "letter!A8\tテンプレート行 3\n"
            "letter!B8\t北見沢市南区大字上野字中島105番地\n"
            "letter!A9\tテンプレート行 4\n"
            "letter!A10\tテンプレート行 5\n");
  // The sorting notice is the first entry in panel 1.
  EXPECT_EQ(run->host.panel(1).front(), "出力データ整理中... しばらくお待ち下さい。");
  EXPECT_EQ(run->host.opened, std::vector<std::filesystem::path>{run->file});
  // The layout sheet stays with the letters.
  EXPECT_EQ(run->book->sheetNames(), (std::vector<std::string>{"letter", "layout"}));
}

TEST(RequestLetters, CoOwnersFromTheSecondMemberInKeyOrder) {
  RequestSite b;
  b.person({{1, "佐藤　一郎"}});
  b.person({{1, "別人"}});
  b.person({{1, "高橋　勇"}});
  const int r = b.parcelOn("2024/10/15", "13:00", 1, "字中島", "101");
  b.coOwned(r, 3);
  b.site.coOwners(1, 2) = Cell::fromNumber(1);
  b.site.coOwners(2, 2) = Cell::fromNumber(3);     // in PERSON: "P"
  b.site.coOwners(3, 2) = Cell::fromNumber(2001);  // not a person: "C", its own name
  auto run = letters("coowners", b.site, kLayout);
  EXPECT_EQ(run->text("letter", 1, 2), "佐藤　一郎 様");
  EXPECT_EQ(run->text("letter", 6, 2), "共有者3 様");
  EXPECT_EQ(run->text("letter", 11, 2), "高橋　勇 様");
  EXPECT_EQ(run->text("letter", 12, 4), "午後 1時00分");
  // Three letters of five rows end at row 15.
  EXPECT_EQ(run->sheet("letter").lastRow(), 15);
}

// Without a person the parcels are not grouped, so each gets its own letter and row 4, for further
// parcels, stays empty.
TEST(RequestLetters, AnOwnerNotInPersonGetsALetterPerParcelByTheRegisteredName) {
  RequestSite b;
  b.person({{1, "佐藤　一郎"}});
  b.parcelOn("2024/10/15", "9:30", 0, "字中島", "101");
  b.parcelOn("2024/10/15", "9:30", 0, "字中島", "102");
  auto run = letters("no-person", b.site, kLayout);
  EXPECT_EQ(run->text("letter", 1, 2), "登記名義101 様");
  EXPECT_EQ(run->text("letter", 4, 2), "");
  EXPECT_EQ(run->text("letter", 6, 2), "登記名義102 様");
}

TEST(RequestLetters, TimesThatAreNotTimes) {
  RequestSite b;
  b.person({{1, "佐藤　一郎"}});
  // An empty time and a typed note are different times, so the two parcels go in separate letters.
  b.parcelOn("2024/10/15", "", 1, "字中島", "101");
  b.parcelOn("2024/10/15", "午後から", 1, "字中島", "102");
  auto run = letters("times", b.site, kLayout);
  // The empty time sorts first and leaves the time cell empty; a note is written as typed.
  EXPECT_EQ(run->text("letter", 3, 2), "北見沢市南区大字上野字中島101番地");
  EXPECT_EQ(run->text("letter", 2, 4), "");
  EXPECT_EQ(run->text("letter", 7, 4), "午後から");
}

// With a one-row layout the template row stays in row 1 and each owner's letter fills one row
// below it, the name written without 様.
TEST(RequestLetters, OneRowLettersMakeAList) {
  RequestSite b;
  b.person({{1, "佐藤　一郎"}});
  b.person({{1, "鈴木　花子"}});
  b.parcelOn("2024/10/15", "9:30", 1, "字中島", "101");
  b.parcelOn("2024/10/15", "9:30", 2, "字北原", "201");
  auto run = letters("list", b.site, {"1", "1,1", "1,2", "1,3", "1,4", "1,5"});
  EXPECT_EQ(run->dump("letter"),
            "letter!A1\tテンプレート行 1\n"
            "letter!A2\t佐藤　一郎\n"
            "letter!B2\t令和6年10月15日(火)\n"
            "letter!C2\t午前 9時30分\n"
            "letter!D2\t北見沢市南区大字上野字中島101番地\n"
            "letter!A3\t鈴木　花子\n"
            "letter!B3\t令和6年10月15日(火)\n"
            "letter!C3\t午前 9時30分\n"
            "letter!D3\t北見沢市南区大字上野字北原201番地\n");
}

// Each further parcel starts from the first part that differs from the first parcel: a different
// ward from the city, a different oaza from the oaza, a different town with no ward from the town.
TEST(RequestLetters, OtherParcelsNameWhatDiffersFromTheFirst) {
  RequestSite b;
  b.person({{1, "佐藤　一郎"}});
  b.parcelOn("2024/10/15", "9:30", 1, "字中島", "101");
  const int other = b.parcelOn("2024/10/15", "9:30", 1, "字中島", "7");
  b.site.land(other, 3) = Cell::fromText("北区");
  const int oaza = b.parcelOn("2024/10/15", "9:30", 1, "字中島", "8");
  b.site.land(oaza, 5) = Cell::fromText("大字川口");
  const int town = b.parcelOn("2024/10/15", "9:30", 1, "字中島", "9");
  b.site.land(town, 2) = Cell::fromText("東原町");
  b.site.land(town, 3) = Cell::fromText("");
  auto run = letters("others", b.site, kLayout);
  EXPECT_EQ(run->text("letter", 4, 2), "北見沢市北区大字上野字中島7番地  大字川口字中島8番地  東原町大字上野字中島9番地");
}

// A run without a witness day is refused with one message; a layout placing a field on row 6 of
// five-row letters is refused with a message naming that layout cell, and no file is written.
TEST(RequestLetters, RefusedWithoutAWitnessDayOrATemplate) {
  RequestSite b;
  b.person({{1, "佐藤　一郎"}});
  b.parcelOn("2024/10/15", "9:30", 1, "字中島", "101");
  auto noDay = letters("no-day", b.site, kLayout, "", false);
  ASSERT_EQ(noDay->host.messages.size(), 1u);
  EXPECT_EQ(noDay->host.messages[0].text, "立会依頼書の出力では、必ず立会日を指定して下さい。");

  auto bad = letters("bad-layout", b.site, {"5", "1,2", "6,2"}, "2024/10/15", false);
  ASSERT_EQ(bad->host.messages.size(), 1u);
  EXPECT_EQ(bad->host.messages[0].text.rfind("立会依頼書の設定条件が正しくありません。", 0), 0u);
  EXPECT_NE(bad->host.messages[0].text.find("セル C4: 行 6 が1通の行数 5 を超えています。"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(bad->file));
}

// A date cell matches the day written in another form; a text cell matches only the same text; an
// empty cell never matches.
TEST(RequestLetters, ADateTypedDifferentlyIsTheSameDay) {
  EXPECT_TRUE(reports::IsOnWitnessDay(Cell::fromDate(45580), "2024/10/15"));
  EXPECT_TRUE(reports::IsOnWitnessDay(Cell::fromDate(45580), "2024/1/5") == false);
  EXPECT_TRUE(reports::IsOnWitnessDay(Cell::fromText("2024/10/15"), "2024/10/15"));
  EXPECT_TRUE(reports::IsOnWitnessDay(Cell::fromText("未定"), "未定"));
  EXPECT_FALSE(reports::IsOnWitnessDay(Cell::fromDate(45581), "2024/10/15"));
  EXPECT_FALSE(reports::IsOnWitnessDay(Cell{}, "2024/10/15"));
}

}  // namespace
}  // namespace zamru::test
