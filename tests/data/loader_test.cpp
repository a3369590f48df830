/*
 * Checks that LoadInputData turns a workbook's LAND, PERSON and 相続 sheets into a Site. It loads an
 * in-memory sample book and checks the parcel table, the person indices that replace owner codes,
 * the co-owner and heir groups, the order lists, and the progress texts RecordingHost recorded per
 * panel. A parameterised suite first loads a good book and then a spoiled copy of it. Each refusal
 * must give one 確認 message and leave the earlier Site and the settings as they were. Further tests
 * cover the optional 詳細設定 sheet, an unreadable one, codes and keys equal in their first eight
 * characters, and files that cannot be opened.
 */
#include "data/loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "data/detail_settings.h"
#include "fake_workbook.h"
#include "support/paths.h"
#include "support/recording_host.h"

namespace zamru {
namespace {

using test::FakeWorkbook;
using test::N;
using test::RecordingHost;
using test::T;

// Parcels 101 (co-owned, key K2), 102 (sole), 103 (unknown owner and key), a co-owner
// row of K1 without a parcel, a row with only column A, and a parcel after the first
// empty column A that must not be read.
FakeWorkbook sampleBook() {
  // Row 1 of each sheet is left to the empty input workbook, so the rows added below start at row
  // 2; the refusal cases' row numbers count from there.
  FakeWorkbook book = test::emptyInputWorkbook();
  // A reference into the book, so rows added through it stay in the returned copy.
  auto& land = book["LAND"];
  // Parcel 101 is owned by P2 under co-owner key K2. Column 38 lists four more owner codes; with
  // PERSON giving P3=1, P1=2 and P2=3, the first three read as "2,0,1," because PX matches no
  // person.
  land.add(test::parcel("101", "P2",
                        {{33, T("1/2")}, {34, T("K2")}, {38, T("P1,PX,P3,P4")}, {35, T("2024/10/15")}, {36, T("9:30")},
                         {40, T("異動")}, {55, T("s55")}, {56, T("s56")}, {63, T("s63")}, {31, T("住所A")}}));
  // The other K2 entry, for P1. Its address and its columns 25 and 21 reappear in co-owner table
  // columns 4, 6 and 10.
  land.add(test::coOwner("K2", "P1", "1/2", {{31, T("住所B")}, {25, T("受付")}, {21, T("乙区")}}));
  // Parcel 102's witness date differs from the others, so the witness list gets two distinct
  // dates.
  land.add(test::parcel("102", "P1", {{35, T("2024/10/14")}}));
  // PZ matches no person and NOKEY matches no co-owner rows, so both of 103's references come out
  // as 0.
  land.add(test::parcel("103", "PZ", {{34, T("NOKEY")}, {35, T("2024/10/15")}}));
  land.add(test::coOwner("K1", "P3", "1/3"));
  // Only column A is filled, so the row counts as neither parcel nor co-owner: allLandCount stays
  // 3.
  land.add({{1, T("県")}});
  land.rows[9] = test::parcel("999", "P1");  // row 8 has no column A: the sheet ends there
  auto& persons = book["PERSON"];
  // add returns the sheet, so the calls chain. Sheet order fixes the person indices: 山田/P3=1,
  // 佐藤/P1=2, 鈴木/P2=3.
  persons.add(test::person("山田", "P3")).add(test::person("佐藤", "P1")).add(test::person("鈴木", "P2"));
  auto& heirs = book["相続"];
  // H1, H1, H2, H1 in sheet order yields groups H1 rows 1–2, H2 row 3 and H1 row 4; the split H1
  // is not merged.
  heirs.add(test::heir("H1", "甲")).add(test::heir("H1", "乙", "推定相続人")).add(test::heir("H2", "丙"));
  heirs.add(test::heir("H1", "丁"));
  return book;
}

// Checks every table and list the sample book produces, plus the panel messages in the order they
// were shown.
TEST(LoadInputData, FillsTablesResolvesCodesAndGroups) {
  FakeWorkbook book = sampleBook();
  Site site;
  SettingsItems settings;
  RecordingHost host;
  // The folder of the given path, not the path itself, becomes siteFolder.
  ASSERT_EQ(LoadInputData(site, book, "/sites/a/ZamruDAT.xlsx", settings, host), LoadOutcome::Loaded);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(site.siteFolder, "/sites/a");

  // Three parcels are counted; the co-owner rows, the column-A-only row and parcel 999 after the
  // gap are not.
  ASSERT_EQ(site.allLandCount, 3);
  EXPECT_EQ(site.landCount, 3);
  EXPECT_EQ(site.personCount, 3);
  EXPECT_EQ(site.land(1, 8).asText(), "101");
  EXPECT_EQ(site.land(3, 8).asText(), "103");
  // Sheet columns 35, 40, 55, 56, 63 land in table columns 33, 37, 52, 54, 61.
  EXPECT_EQ(site.land(1, 33).asText(), "2024/10/15");
  EXPECT_EQ(site.land(1, 34).asText(), "9:30");
  EXPECT_EQ(site.land(1, 37).asText(), "異動");
  EXPECT_EQ(site.land(1, 52).asText(), "s55");
  EXPECT_EQ(site.land(1, 54).asText(), "s56");
  EXPECT_EQ(site.land(1, 61).asText(), "s63");
  // Owners become PersonIndex values; an unknown code becomes 0.
  EXPECT_EQ(site.land(1, 35), N(3));
  EXPECT_EQ(site.land(2, 35), N(2));
  EXPECT_EQ(site.land(3, 35), N(0));
  // Three further codes, the fourth ignored, a miss as 0.
  EXPECT_EQ(site.land(1, 53).asText(), "2,0,1,");
  // Co-owners sorted by key, equal keys in sheet order.
  ASSERT_EQ(site.coOwnerCount, 3);
  EXPECT_EQ(site.coOwners(1, 1).asText(), "K1");
  EXPECT_EQ(site.coOwners(1, 2), N(1));
  EXPECT_EQ(site.coOwners(2, 2), N(3));
  EXPECT_EQ(site.coOwners(2, 4).asText(), "住所A");
  EXPECT_EQ(site.coOwners(3, 2), N(2));
  EXPECT_EQ(site.coOwners(3, 3).asText(), "1/2");
  EXPECT_EQ(site.coOwners(3, 6).asText(), "受付");
  EXPECT_EQ(site.coOwners(3, 10).asText(), "乙区");
  ASSERT_EQ(site.coOwnerGroupCount, 2);
  // Group 1 holds K1's single entry; group 2 holds entries 2–3, both under K2.
  EXPECT_EQ(site.coOwnerGroups[1], (CoOwnerGroup{1, 1}));
  EXPECT_EQ(site.coOwnerGroups[2], (CoOwnerGroup{2, 3}));
  // Parcel 101 points to group 2 (K2). Parcel 102 has no key, and 103's NOKEY has no group, so
  // both get 0.
  EXPECT_EQ(site.land(1, 36), N(2));
  EXPECT_EQ(site.land(2, 36), N(0));
  EXPECT_EQ(site.land(3, 36), N(0));
  // Heir runs in sheet order; a key split by another forms two groups.
  ASSERT_EQ(site.heirGroupCount, 3);
  EXPECT_EQ(site.heirGroups[1], (HeirGroup{"H1", 1, 2}));
  EXPECT_EQ(site.heirGroups[2], (HeirGroup{"H2", 3, 3}));
  EXPECT_EQ(site.heirGroups[3], (HeirGroup{"H1", 4, 4}));
  // Orders and witness lists are built, the filter is off.
  EXPECT_EQ(site.ownerOrder.count(), 3);
  // Distinct and ascending: 101 and 103 share 2024/10/15, so it appears once.
  EXPECT_EQ(site.witnessDates, (KeyList{"2024/10/14", "2024/10/15"}));
  EXPECT_FALSE(site.filterApplied);

  // Panel 1 shows the sort steps, panel 2 the sheet being read (cleared with "" at the end), and
  // panel 3 ends with the totals.
  EXPECT_EQ(host.panel(1), (std::vector<std::string>{"大字・地番順ソート中です。", "名寄せ(登記簿)ソート中です。",
                                                     "名寄せ(所有者)ソート中です。", "出力する準備が整いました。"}));
  EXPECT_EQ(host.panel(2), (std::vector<std::string>{"LANDシート処理中...", "PERSONシート処理中...",
                                                     "相続シート処理中...", "共有者整理中...", ""}));
  EXPECT_EQ(host.panel(3).back(), "土地= 3 所有者= 3");
}

// One refusal scenario. spoil damages the second book, outcome and icon are what the load must
// return and show, and name becomes the test name.
struct RefusalCase {
  const char* name;
  std::function<void(FakeWorkbook&)> spoil;
  LoadOutcome outcome;
  MessageIcon icon;
  std::string text;   // the message box text starts with this
  std::string where;  // and, for failures, its second line holds this
};
// Makes gtest print the case name, not raw bytes, when a parameterised test fails.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// Appends n rows; on LAND they follow row 7, in place of the row after the gap.
void addRows(test::FakeSheet& sheet, int n, const std::function<test::RowCells(int)>& row) {
  // The sample's LAND has a gap at row 8 and parcel 999 at row 9. Removing row 9 makes the new
  // rows continue directly from row 7 as rows 8, 9 and on. Where a sheet has no row 9, nothing is
  // removed.
  sheet.rows.erase(9);
  for (int i = 0; i < n; ++i) sheet.add(row(i));
}

class LoadRefusal : public testing::TestWithParam<RefusalCase> {};

// A good load comes first, so the test can see that the refused second load changes none of its
// results.
TEST_P(LoadRefusal, ReportsAndKeepsThePreviousSite) {
  const RefusalCase& c = GetParam();
  Site site;
  SettingsItems settings;
  RecordingHost first;
  FakeWorkbook good = sampleBook();
  ASSERT_EQ(LoadInputData(site, good, "/sites/old/ZamruDAT.xlsx", settings, first), LoadOutcome::Loaded);

  FakeWorkbook bad = sampleBook();
  c.spoil(bad);
  // A title a successful load would copy into settings item 124; the check on item 124 at the end
  // shows a refused load copies nothing.
  bad["詳細設定"].rows[18] = {{2, T("新しい表題")}};
  RecordingHost host;
  EXPECT_EQ(LoadInputData(site, bad, "/sites/new/ZamruDAT.xlsx", settings, host), c.outcome);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].title, "確認");
  EXPECT_EQ(host.messages[0].icon, c.icon);
  // rfind with position 0 matches only at the start, so this checks that the text begins with
  // c.text.
  EXPECT_EQ(host.messages[0].text.rfind(c.text, 0), 0u) << host.messages[0].text;
  if (!c.where.empty()) {
    // Failure messages carry the file name on their second line, followed by the place in the
    // sheet named by c.where.
    EXPECT_NE(host.messages[0].text.find("\nファイル「ZamruDAT.xlsx」"), std::string::npos) << host.messages[0].text;
    EXPECT_NE(host.messages[0].text.find(c.where), std::string::npos) << host.messages[0].text;
  }
  // Everything of the previous load stays, the folder and the settings included.
  EXPECT_EQ(site.siteFolder, "/sites/old");
  EXPECT_EQ(site.allLandCount, 3);
  EXPECT_EQ(site.landCount, 3);
  EXPECT_EQ(site.land(1, 8).asText(), "101");
  EXPECT_EQ(site.placeOrder.count(), 3);
  EXPECT_TRUE(settings.isEmpty(124));
}

// Every Failed case begins with this text. The group and witness limits name no row: 998 new keys
// plus K1 and K2 make 1000 groups, and 199 new date serials plus the sample's two dates make 201.
const std::string kFailed = kLoadFailedMessage;

// Row numbers follow from the sample. LAND's new rows start at row 8, so the 6001st parcel (3 +
// 5998) sits at row 6005, and the 2001st co-owner entry (3 existing + 1998) at row 2005. PERSON's
// 3 + 1998 reaches 2001 at row 2002, 相続's 4 + 997 reaches 1001 at row 1002, and 298 new keys after
// 3 groups give the 301st at row 303. NoParcelsAndNoPersonSheet shows that missing parcels are
// reported before a missing sheet.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LoadRefusal,
    testing::Values(
        RefusalCase{"NoParcelRows", [](FakeWorkbook& b) { b["LAND"].rows.clear(); b["LAND"].add({{1, T("県")}}); },
                    LoadOutcome::NoLand, MessageIcon::Warning, std::string(kNoLandMessage), ""},
        RefusalCase{"NoParcelsAndNoPersonSheet",
                    [](FakeWorkbook& b) { b["LAND"].rows.clear(); b.remove("PERSON"); },
                    LoadOutcome::NoLand, MessageIcon::Warning, std::string(kNoLandMessage), ""},
        RefusalCase{"EmptyPersonSheet", [](FakeWorkbook& b) { b["PERSON"].rows.clear(); }, LoadOutcome::NoOwner,
                    MessageIcon::Warning, std::string(kNoOwnerMessage), ""},
        RefusalCase{"NoLandSheet", [](FakeWorkbook& b) { b.remove("LAND"); }, LoadOutcome::Failed,
                    MessageIcon::Error, kFailed, "シート「LAND」がありません"},
        RefusalCase{"NoPersonSheet", [](FakeWorkbook& b) { b.remove("PERSON"); }, LoadOutcome::Failed,
                    MessageIcon::Error, kFailed, "シート「PERSON」がありません"},
        RefusalCase{"NoHeirSheet", [](FakeWorkbook& b) { b.remove("相続"); }, LoadOutcome::Failed,
                    MessageIcon::Error, kFailed, "シート「相続」がありません"},
        RefusalCase{"TooManyParcels",
                    [](FakeWorkbook& b) { addRows(b["LAND"], 6000, [](int i) { return test::parcel(std::to_string(i), "P1"); }); },
                    LoadOutcome::Failed, MessageIcon::Error, kFailed, "シート「LAND」6005行目: 土地が6000筆を超えています。"},
        RefusalCase{"TooManyCoOwnerRows",
                    [](FakeWorkbook& b) { addRows(b["LAND"], 1998, [](int i) { return test::coOwner("K9", "P1", "1/9"); }); },
                    LoadOutcome::Failed, MessageIcon::Error, kFailed, "シート「LAND」2005行目: 共有者の行が2000行を超えています。"},
        RefusalCase{"TooManyCoOwnerGroups",
                    [](FakeWorkbook& b) { addRows(b["LAND"], 998, [](int i) { return test::coOwner("G" + std::to_string(i), "P1", "1/9"); }); },
                    LoadOutcome::Failed, MessageIcon::Error, kFailed, "共有者のグループ（共有キー）が999を超えています。"},
        RefusalCase{"TooManyPersons",
                    [](FakeWorkbook& b) { addRows(b["PERSON"], 1998, [](int i) { return test::person("x", "Q" + std::to_string(i)); }); },
                    LoadOutcome::Failed, MessageIcon::Error, kFailed, "シート「PERSON」2002行目: 所有者が2000人を超えています。"},
        RefusalCase{"TooManyHeirRows",
                    [](FakeWorkbook& b) { addRows(b["相続"], 997, [](int i) { return test::heir("H2", "x"); }); },
                    LoadOutcome::Failed, MessageIcon::Error, kFailed, "シート「相続」1002行目: 相続人の行が1000行を超えています。"},
        RefusalCase{"TooManyHeirGroups",
                    [](FakeWorkbook& b) { addRows(b["相続"], 298, [](int i) { return test::heir("K" + std::to_string(i), "x"); }); },
                    LoadOutcome::Failed, MessageIcon::Error, kFailed, "シート「相続」303行目: 相続人のグループ（被相続人）が300を超えています。"},
        // A lot or branch that its sort key cannot hold used to end the documents in
        // "予期せぬエラー" with half a workbook; it is refused here, the cell named.
        RefusalCase{"LotNegative", [](FakeWorkbook& b) { b["LAND"].rows[2][8] = N(-9999999999); }, LoadOutcome::Failed,
                    MessageIcon::Error, kFailed, "シート「LAND」2行目: H列: 地番「-9999999999」"},
        RefusalCase{"LotBeyondADouble", [](FakeWorkbook& b) { b["LAND"].rows[4][8] = T(std::string(30000, '9')); }, LoadOutcome::Failed,
                    MessageIcon::Error, kFailed, "シート「LAND」4行目: H列: 地番「99999999999999999999…」"},
        RefusalCase{"LotOf1E308", [](FakeWorkbook& b) { b["LAND"].rows[2][8] = N(1e308); }, LoadOutcome::Failed,
                    MessageIcon::Error, kFailed, "地番「1E+308」では土地を並べられません。地番は0から999999までの数にして下さい。"},
        RefusalCase{"LotOfSevenDigits", [](FakeWorkbook& b) { b["LAND"].rows[3][8] = T("1234567"); }, LoadOutcome::Failed,
                    MessageIcon::Error, kFailed, "シート「LAND」3行目: H列: 地番「1234567」"},
        RefusalCase{"BranchOfFiveDigits", [](FakeWorkbook& b) { b["LAND"].rows[2][9] = T("-12345"); }, LoadOutcome::Failed,
                    MessageIcon::Error, kFailed, "シート「LAND」2行目: I列: 支号「-12345」"},
        RefusalCase{"TooManyWitnessDates",
                    [](FakeWorkbook& b) { addRows(b["LAND"], 199, [](int i) { return test::parcel("5", "P1", {{35, N(45000 + i)}}); }); },
                    LoadOutcome::Failed, MessageIcon::Error, kFailed, "立会日が200種類を超えています。"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each 詳細設定 row feeds fixed settings items: row 2 feeds 39, 92 and 60; row 3 feeds 43 and 93; row
// 4 feeds 50; row 7 feeds 70; row 12 feeds 4; row 18 feeds 124; row 16 feeds 7.
TEST(LoadInputData, DetailSettingsSetTheirItemsOnlyAfterASuccessfulLoad) {
  FakeWorkbook book = sampleBook();
  auto& detail = book["詳細設定"];
  detail.rows[2] = {{2, T("令和6年5月1日")}};
  detail.rows[3] = {{2, T("測量 太郎")}};
  detail.rows[4] = {{2, N(3)}};
  detail.rows[7] = {{2, Cell::fromDate(45566)}};  // a date cell stays a date
  detail.rows[12] = {{2, T("青葉地方法務局")}};
  detail.rows[18] = {{2, T("土地調査表")}};
  Site site;
  SettingsItems settings;
  settings.setText(7, "keep?");  // row 16 is empty: the item becomes empty
  // Item 3 is fed by no row, so it keeps its value, unlike item 7, which row 16 empties.
  settings.setText(3, "untouched");
  RecordingHost host;
  ASSERT_EQ(LoadInputData(site, book, "/s/ZamruDAT.xlsx", settings, host), LoadOutcome::Loaded);
  for (int item : {39, 92, 60}) EXPECT_EQ(settings.text(item), "令和6年5月1日") << item;
  for (int item : {43, 93}) EXPECT_EQ(settings.text(item), "測量 太郎") << item;
  EXPECT_EQ(settings.get(50), SettingsItems::Item(3.0));
  EXPECT_EQ(settings.get(70), SettingsItems::Item(DateItem{45566}));
  // The date item shows as year/month/day text: serial 45566 gives 2024/10/01.
  EXPECT_EQ(settings.text(70), "2024/10/01");
  EXPECT_EQ(settings.text(4), "青葉地方法務局");
  EXPECT_EQ(settings.text(124), "土地調査表");
  EXPECT_TRUE(settings.isEmpty(7));
  EXPECT_EQ(settings.text(3), "untouched");

  // Without the sheet, nothing changes.
  book.remove("詳細設定");
  // A full copy, so every item can be compared after the second load.
  SettingsItems before = settings;
  ASSERT_EQ(LoadInputData(site, book, "/s/ZamruDAT.xlsx", settings, host), LoadOutcome::Loaded);
  for (int i = 0; i < SettingsItems::kCount; ++i) EXPECT_EQ(settings.get(i), before.get(i)) << i;
}

// The optional sheet "詳細設定" that cannot be read leaves the items as they were, and
// says so instead of passing for a sheet that set them.
TEST(LoadInputData, UnreadableDetailSheetIsReported) {
  // A sheet whose every cell read throws, standing for a 詳細設定 sheet that cannot be read.
  struct Unreadable : excel::SheetView {
    Cell cell(int, int) const override { throw excel::ExcelError("シート「詳細設定」: 壊れています"); }
    int lastRow() const override { return 0; }
  };
  // Replaces only the 詳細設定 lookup and passes other names to the fake book. The using-declaration
  // brings back the base class's other sheet overloads, which the override would hide.
  struct Book : FakeWorkbook {
    Unreadable detail;
    const excel::SheetView* sheet(const std::string& name) const override {
      return name == kDetailSettingsSheet ? &detail : FakeWorkbook::sheet(name);
    }
    using FakeWorkbook::sheet;
  };
  Book book;
  // Assigns the sample into the base part only, so the Unreadable member stays in place.
  static_cast<FakeWorkbook&>(book) = sampleBook();
  Site site;
  SettingsItems settings;
  settings.setText(124, "前の表題");
  RecordingHost host;
  // The load still succeeds, but it adds one warning that quotes the sheet's error and leaves the
  // earlier title in place.
  ASSERT_EQ(LoadInputData(site, book, "/s/ZamruDAT.xlsx", settings, host), LoadOutcome::Loaded);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].icon, MessageIcon::Warning);
  EXPECT_NE(host.messages[0].text.find("シート「詳細設定」を読めない"), std::string::npos) << host.messages[0].text;
  EXPECT_NE(host.messages[0].text.find("壊れています"), std::string::npos) << host.messages[0].text;
  EXPECT_EQ(settings.text(124), "前の表題");
}

// ABCDEFGH1 and ABCDEFGH2, and KEY12345-A and KEY12345-B, agree in their first eight characters,
// so the loader cannot tell each pair apart.
TEST(LoadInputData, WarnsOnceAboutCodesAndKeysThatAgreeInEightCharacters) {
  FakeWorkbook book = sampleBook();
  book["PERSON"].add(test::person("長い一", "ABCDEFGH1")).add(test::person("長い二", "ABCDEFGH2"));
  // Row 3 (K2's co-owner row) becomes key -A, row 6 (K1's) becomes key -B, and parcel 102 (row 4)
  // is given key -B.
  book["LAND"].rows[3] = test::coOwner("KEY12345-A", "P1", "1/2");
  book["LAND"].rows[6] = test::coOwner("KEY12345-B", "P3", "1/3");
  book["LAND"].rows[4][34] = T("KEY12345-B");
  Site site;
  SettingsItems settings;
  RecordingHost host;
  ASSERT_EQ(LoadInputData(site, book, "/s/ZamruDAT.xlsx", settings, host), LoadOutcome::Loaded);
  ASSERT_EQ(host.messages.size(), 1u);
  const auto& m = host.messages[0];
  EXPECT_EQ(m.title, "確認");
  EXPECT_EQ(m.icon, MessageIcon::Warning);
  for (const char* s : {"ABCDEFGH1", "ABCDEFGH2", "KEY12345-A", "KEY12345-B"})
    EXPECT_NE(m.text.find(s), std::string::npos) << s;
  // The message names only the codes that collide; ordinary codes such as P1 are left out.
  EXPECT_EQ(m.text.find("P1"), std::string::npos);
  // The lookup cannot tell the two keys apart: a parcel of the second finds the first.
  ASSERT_EQ(site.coOwnerGroupCount, 3);
  EXPECT_EQ(site.coOwners(site.coOwnerGroups[2].first, 1).asText(), "KEY12345-A");
  EXPECT_EQ(site.land(2, 36), N(2));
}

// Covers a missing file and a text file that is no workbook. Both fail, and the message names the
// file.
TEST(LoadInputData, FileThatCannotBeReadFailsWithItsName) {
  const auto dir = test::scratchDir("loader_files");
  std::ofstream(dir / "note.xlsx") << "not a workbook";
  for (const char* name : {"missing.xlsx", "note.xlsx"}) {
    Site site;
    SettingsItems settings;
    RecordingHost host;
    // The overload that opens the file from a path itself, unlike the in-memory book used above.
    EXPECT_EQ(LoadInputData(site, dir / name, settings, host), LoadOutcome::Failed) << name;
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(host.messages[0].text.rfind(kLoadFailedMessage, 0), 0u);
    EXPECT_NE(host.messages[0].text.find(name), std::string::npos) << host.messages[0].text;
    // The parse-in-progress text is shown before the read fails.
    EXPECT_EQ(host.panel(1).front(), "標準入力ファイルを解析中。。。　お待ち下さい。");
    // Nothing was loaded before, and the failed load sets no folder.
    EXPECT_TRUE(site.siteFolder.empty());
  }
}

}  // namespace
}  // namespace zamru
