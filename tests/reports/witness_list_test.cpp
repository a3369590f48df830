// The common edition's witness list on small hand-made sites: ditto marks and where they
// reset, the owner named again on a new page, co-owners across a page break, times typed
// as text, the title, the kinds' sheets, and a selection that matches nothing.
#include "data/orders.h"
#include "reports/register/witness_entries.h"
#include "reports/register/witness_list.h"
#include "support/param_names.h"
#include "survey_fixture.h"

namespace zamru::test {
namespace {

using reports::CommonBatchChoices;

CommonBatchChoices witnessOnly() {
  CommonBatchChoices c;
  c.chk5 = true;
  return c;
}

// A parcel of `owner` in 大字上野 (字 as given) with lot `lot`.
int parcelOf(SiteBuilder& s, int owner, const std::string& aza, const std::string& lot,
             std::initializer_list<std::pair<int, std::string>> more = {}) {
  const int r = s.parcel({{5, "大字上野"}, {6, aza}, {8, lot}, {11, "宅地"}, {12, "100"}, {35, std::to_string(owner)}});
  for (const auto& [c, v] : more) s.site.land(r, c) = Cell::fromText(v);
  return r;
}

void finishSite(Site& site, const SettingsItems& items = {}) {
  SilentHost quiet;
  BuildOrders(site, items, quiet);
}

// Row of line `line` (1-based) of page `page` on the standard list after the run.
int listRow(int page, int line, int rowsPerPage = 15) { return 3 + (page - 1) * rowsPerPage + line; }

TEST(WitnessStandardList, DittoMarksResetAtANewOwnerAndANewPage) {
  SiteBuilder s;
  const int a = s.person({{1, "青木"}, {6, "住所A"}, {8, "電話A"}});
  const int b = s.person({{1, "馬場"}});
  const int c = s.person({{1, "千葉"}});
  for (const char* lot : {"1", "2", "3"}) parcelOf(s, a, "字中島", lot);
  parcelOf(s, b, "字中島", "4");
  for (int k = 0; k < 10; ++k) parcelOf(s, c, "字中島", std::to_string(10 + k));
  finishSite(s.site);
  auto run = runBatch(s.site, SettingsItems{}, "witness-ditto", witnessOnly());
  auto cell = [&](int page, int line, int col) { return run->text("立会名簿", listRow(page, line), col); };
  EXPECT_EQ(cell(1, 1, 2), "青木");
  EXPECT_EQ(cell(1, 1, 3), "住所A");
  EXPECT_EQ(cell(1, 1, 4), "電話A");
  EXPECT_EQ(cell(1, 1, 5), "上野");
  EXPECT_EQ(cell(1, 1, 6), "中島");
  EXPECT_EQ(cell(1, 2, 5), "〃");
  EXPECT_EQ(cell(1, 3, 6), "〃");
  EXPECT_EQ(cell(1, 2, 2), "");         // the owner only beside the first parcel
  EXPECT_EQ(cell(1, 4, 7), "");         // an empty line between owners
  EXPECT_EQ(cell(1, 5, 2), "馬場");
  EXPECT_EQ(cell(1, 5, 5), "上野");     // a new owner starts without ditto marks
  EXPECT_EQ(cell(1, 7, 2), "千葉");
  EXPECT_EQ(cell(1, 15, 7), "18");      // 千葉's ninth parcel ends page 1
  EXPECT_EQ(cell(1, 15, 5), "〃");
  EXPECT_EQ(cell(2, 1, 7), "19");
  EXPECT_EQ(cell(2, 1, 5), "上野");     // the page's first line names the place again
  EXPECT_EQ(cell(2, 1, 2), "千葉");     // and the owner, so the page stands on its own
  EXPECT_EQ(run->text("立会名簿", 1, 2), "全員");
}

// Co-owners fill one line each; one that opens a new page repeats the parcel there. A
// co-owner missing from the person table keeps the name and address of its row.
TEST(WitnessStandardList, CoOwnersContinueOnTheNextPageWithTheParcel) {
  SiteBuilder s;
  const int a = s.person({{1, "青木"}});
  const int g1 = s.person({{1, "共有一郎"}, {6, "共有住所1"}});
  const int g3 = s.person({{1, "共有三郎"}});
  for (int k = 0; k < 13; ++k) parcelOf(s, a, "字中島", std::to_string(k + 1));
  const int r = parcelOf(s, g1, "字北原", "50");
  s.coOwned(r, 3);
  s.site.coOwners(1, 2) = Cell::fromNumber(g1);
  s.site.coOwners(2, 2) = Cell::fromNumber(0);  // code not in PERSON
  s.site.coOwners(3, 2) = Cell::fromNumber(g3);
  finishSite(s.site);
  auto run = runBatch(s.site, SettingsItems{}, "witness-coowners", witnessOnly());
  auto cell = [&](int page, int line, int col) { return run->text("立会名簿", listRow(page, line), col); };
  EXPECT_EQ(cell(1, 14, 2), "");  // between the owners
  // 青木 (PersonIndex 1) comes first in owner order: 13 parcels, an empty line, then
  // the co-owned parcel on the page's last line.
  EXPECT_EQ(cell(1, 15, 7), "50");
  EXPECT_EQ(cell(1, 15, 2), "共有一郎 3分の1");
  EXPECT_EQ(cell(1, 15, 3), "共有住所1");
  EXPECT_EQ(cell(2, 1, 2), "共有者2 3分の1");
  EXPECT_EQ(cell(2, 1, 3), "住所2");
  EXPECT_EQ(cell(2, 1, 7), "50");  // the parcel repeated on the new page
  EXPECT_EQ(cell(2, 1, 6), "北原");
  EXPECT_EQ(cell(2, 2, 2), "共有三郎 3分の1");
  EXPECT_EQ(cell(2, 2, 7), "");
}

// Times typed as text are cut or padded to the time field, so every line still shows its
// own parcel; with item 84 they take part in the order.
TEST(WitnessStandardList, TimesTypedAsTextKeepTheirParcel) {
  SiteBuilder s;
  const int a = s.person({{1, "青木"}});
  parcelOf(s, a, "字中島", "1", {{33, "2024/10/15"}, {34, "午前"}});
  parcelOf(s, a, "字中島", "2", {{33, "2024/10/15"}, {34, "午前中に立会い"}});
  parcelOf(s, a, "字中島", "3", {{33, "2024/10/15"}, {34, "10:00"}});
  finishSite(s.site);
  SettingsItems items;
  items.setNumber(84, 1);
  const auto entries = reports::witness::SelectedEntries(s.site, items, reports::witness::EntryOrder::OwnerTimeRow);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].row, 3);
  EXPECT_EQ(entries[1].row, 1);
  EXPECT_EQ(entries[2].row, 2);
  for (const auto& e : entries) EXPECT_EQ(e.ownerIndex, a);
  auto run = runBatch(s.site, items, "witness-text-times", witnessOnly());
  EXPECT_EQ(run->text("立会名簿", listRow(1, 1), 7), "3");
  EXPECT_EQ(run->text("立会名簿", listRow(1, 1), 12), "2024/10/15 午前 10時00分～");
  EXPECT_EQ(run->text("立会名簿", listRow(1, 2), 7), "1");
  EXPECT_EQ(run->text("立会名簿", listRow(1, 2), 12), "2024/10/15 午前～");
  EXPECT_EQ(run->text("立会名簿", listRow(1, 3), 7), "2");
  EXPECT_EQ(run->text("立会名簿", listRow(1, 3), 12), "2024/10/15 午前中に立会い～");
}

struct TitleCase {
  const char* name;
  std::vector<std::pair<int, std::string>> items;
  const char* title;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class WitnessTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(WitnessTitleTest, NamesTheChosenDateAndTime) {
  SettingsItems items;
  items.setText(80, "立会人名簿");
  for (const auto& [i, v] : GetParam().items) items.setText(i, v);
  EXPECT_EQ(reports::witness::WitnessTitle(items), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Items, WitnessTitleTest,
    ::testing::Values(TitleCase{"all", {}, "立会人名簿全員"},
                      TitleCase{"date_as_entered", {{81, "2024/10/15"}}, "立会人名簿 2024/10/15 "},
                      TitleCase{"era_date_no_time_no_tilde", {{81, "2024/10/15"}, {83, "1"}, {84, "1"}},
                                "立会人名簿 令和6年10月15日  "},
                      TitleCase{"time_formatted", {{82, "9:30:00"}, {84, "1"}}, "立会人名簿 午前 9時30分～"},
                      TitleCase{"both_as_entered", {{81, "2024/10/15"}, {82, "午前"}}, "立会人名簿 2024/10/15 午前"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the chosen date's parcels are listed; the date moves into the title and out of the
// lines. A date nobody has gives no list: with another document its sheets go.
TEST(WitnessStandardList, DateFilterSelectsAndTitles) {
  SiteBuilder s;
  const int a = s.person({{1, "青木"}});
  parcelOf(s, a, "字中島", "1", {{33, "2024/10/15"}, {34, "9:30"}});
  parcelOf(s, a, "字中島", "2", {{33, "2024/10/16"}});
  finishSite(s.site);
  SettingsItems items;
  items.setText(80, "名簿");
  items.setText(81, "2024/10/15");
  auto run = runBatch(s.site, items, "witness-date", witnessOnly());
  EXPECT_EQ(run->text("立会名簿", 1, 2), "名簿 2024/10/15 ");
  EXPECT_EQ(run->text("立会名簿", listRow(1, 1), 7), "1");
  EXPECT_EQ(run->text("立会名簿", listRow(1, 1), 12), "9:30");
  EXPECT_EQ(run->text("立会名簿", listRow(1, 2), 7), "");

  items.setText(81, "2099/1/1");
  CommonBatchChoices both = witnessOnly();
  both.chk1 = true;
  auto none = runBatch(s.site, items, "witness-none", both);
  EXPECT_EQ(none->book->sheetNames(), std::vector<std::string>{"土地登記簿調査表"});
}

struct KindCase {
  const char* name;
  double kind, portrait;
  std::vector<std::string> sheets;
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class WitnessKinds : public ::testing::TestWithParam<KindCase> {};

// Each kind keeps its own sheets and the batch deletes the other witness sheets; a kind
// outside 0..4 is the standard list.
TEST_P(WitnessKinds, KeepOnlyTheirSheets) {
  const KindCase& c = GetParam();
  SiteBuilder s;
  const int a = s.person({{1, "青木"}});
  const int r = parcelOf(s, a, "字中島", "1", {{33, "2024/10/15"}, {34, "9:30"}});
  s.coOwned(r, 2);
  parcelOf(s, a, "字中島", "2");
  finishSite(s.site);
  SettingsItems items;
  items.setNumber(79, c.kind);
  items.setNumber(109, c.portrait);
  auto run = runBatch(s.site, items, std::string("witness-kind-") + c.name, witnessOnly());
  EXPECT_EQ(run->book->sheetNames(), c.sheets);
  EXPECT_EQ(run->host.panel(1).front(), "立会人名簿を出力中");
}

INSTANTIATE_TEST_SUITE_P(
    Items, WitnessKinds,
    ::testing::Values(KindCase{"landscape", 0, 0, {"立会名簿"}}, KindCase{"portrait", 0, 1, {"立会名簿2"}},
                      KindCase{"vertical", 1, 1, {"立会名簿縦"}}, KindCase{"schedule", 2, 0, {"立会名簿特1"}},
                      KindCase{"area_boundary", 3, 0, {"立会通知", "協議同意書"}},
                      KindCase{"check", 4, 0, {"立会チェック"}}, KindCase{"out_of_range", 7, 0, {"立会名簿"}},
                      KindCase{"negative", -1, 0, {"立会名簿"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Kind 3: two single-owner consent forms a page, then the co-owned parcels with three
// co-owners a slip; "（共有地）" and the restoration mark in the remarks, 字 with item 108.
TEST(WitnessAreaBoundary, ConsentFormsSingleThenCoOwned) {
  SiteBuilder s;
  const int a = s.person({{1, "青木"}, {6, "住所A"}});
  const int r = parcelOf(s, a, "字中島", "1", {{48, "1"}});
  s.coOwned(r, 4);
  parcelOf(s, a, "字中島", "2", {{48, "2"}});
  parcelOf(s, a, "字北原", "3");
  finishSite(s.site);
  SettingsItems items;
  items.setNumber(79, 3);
  items.setNumber(108, 1);
  auto run = runBatch(s.site, items, "witness-consent", witnessOnly());
  const std::string sheet = "協議同意書";
  // Heading rows 1..11, then slips at lines 1 and 13 of each 24-line page.
  auto slip = [&](int page, int slipLine, int line, int col) {
    return run->text(sheet, 11 + (page - 1) * 24 + slipLine + line - 1, col);
  };
  EXPECT_EQ(slip(1, 1, 3, 2), "上野中島");
  EXPECT_EQ(slip(1, 1, 3, 3), "2");
  EXPECT_EQ(slip(1, 1, 3, 6), "一部復元を含む");
  EXPECT_EQ(slip(1, 1, 6, 4), "青木");
  EXPECT_EQ(slip(1, 13, 3, 2), "上野北原");
  EXPECT_EQ(slip(2, 1, 3, 3), "1");
  EXPECT_EQ(slip(2, 1, 3, 6), "復元（共有地）");
  EXPECT_EQ(slip(2, 1, 6, 4), "共有者1");
  EXPECT_EQ(slip(2, 1, 10, 4), "共有者3");
  EXPECT_EQ(slip(2, 1, 10, 6), "4分の1");
  EXPECT_EQ(slip(2, 13, 3, 3), "1");  // the fourth co-owner's slip repeats the parcel
  EXPECT_EQ(slip(2, 13, 6, 4), "共有者4");
  const auto progress = run->host.panel(1);
  EXPECT_NE(std::find(progress.begin(), progress.end(), "協議同意書を出力(単独) "), progress.end());
  EXPECT_NE(std::find(progress.begin(), progress.end(), "協議同意書を出力(複数) "), progress.end());
  // A notice for each owner field: the co-owned parcel's, then one listing the others.
  EXPECT_EQ(run->text("立会通知", 7, 2), "青木　様");
  EXPECT_EQ(run->text("立会通知", 5 + 11, 4), "1");
  EXPECT_EQ(run->text("立会通知", 5 + 22 + 2, 2), "青木　様");
  EXPECT_EQ(run->text("立会通知", 5 + 22 + 12, 2), "上野北原");
}

}  // namespace
}  // namespace zamru::test
