// The cadastral batch on small sites: which workbooks and sheets a run leaves, how a failure
// stops it, and the edge cases of the paged sheets.
#include <fstream>

#include "cadastral_fixture.h"
#include "reports/document_registry.h"
#include "reports/engine/report_context.h"
#include "survey_fixture.h"
#include "text/shared_messages.h"

namespace zamru::test {
namespace {

// Parcels "1" … "n" in 大字上野, sole owners without PersonIndex.
Site parcels(int n) {
  // Each parcel sets item 19 to 畑 while item 11 is 宅地, so a sheet shows which of the two it
  // printed; item 47 gives the record numbers No.1 … No.n that the field sheets print.
  SiteBuilder b;
  for (int i = 1; i <= n; ++i)
    b.parcel({{5, "大字上野"}, {7, ""}, {8, std::to_string(i)}, {11, "宅地"}, {12, "100.5"}, {19, "畑"},
              {32, "所有者" + std::to_string(i)}, {47, "No." + std::to_string(i)}});
  return b.site;
}

// The two refusals each leave exactly one message: an empty site gets the no-data message, and a
// site with parcels but no ticked box gets the no-document message and creates no cadastral
// workbook.
TEST(CadastralBatch, RefusesWithoutDataOrBox) {
  SettingsItems items;
  Site empty;
  auto none = RunCadastral(empty, items, Ticked({0}), "nodata");
  EXPECT_FALSE(none->made);
  ASSERT_EQ(none->host.messages.size(), 1u);
  EXPECT_EQ(none->host.messages[0].text, text::kNoDataMessage);
  auto nothing = RunCadastral(parcels(1), items, Ticked({}), "nobox");
  ASSERT_EQ(nothing->host.messages.size(), 1u);
  EXPECT_EQ(nothing->host.messages[0].text, text::kNoDocumentChosenMessage);
  EXPECT_FALSE(std::filesystem::exists(nothing->workbook()));
}

// Box 12 alone writes only the article-14 workbook with its three sheets; the cadastral workbook
// never appears, and the article-14 file is the only one opened for the user.
TEST(CadastralBatch, OnlyArticle14OpensNoCadastralWorkbook) {
  SettingsItems items;
  auto run = RunCadastral(parcels(2), items, Ticked({12}), "only14");
  EXPECT_TRUE(run->made);
  EXPECT_FALSE(std::filesystem::exists(run->workbook()));
  auto book = run->open(run->article14());
  EXPECT_EQ(book->sheetNames(), (std::vector<std::string>{"調査書", "調査表", "一覧表"}));
  EXPECT_EQ(book->sheet("調査表").cell(8, 2).asText(), "1");
  EXPECT_EQ(run->host.opened, std::vector<std::filesystem::path>{run->article14()});
}

// Box 10 on sole owners leaves a single sheet; the co-owner sheet is added only when some parcel
// is co-owned, here lot 7 with two co-owners holding a half each.
TEST(CadastralBatch, OneStatisticsSheetAloneAndTheCoOwnerListOnlyWithCoOwners) {
  SettingsItems items;
  auto sole = RunCadastral(parcels(3), items, Ticked({10}), "one-sheet");
  ASSERT_TRUE(sole->made);
  EXPECT_EQ(sole->open(sole->workbook())->sheetNames(), std::vector<std::string>{"筆面変動"});

  SiteBuilder b;
  const int r = b.parcel({{5, "大字上野"}, {8, "7"}, {11, "田"}, {12, "333.333"}});
  b.coOwned(r, 2);
  b.parcel({{5, "大字上野"}, {8, "8"}, {11, "田"}, {12, "333.333"}});
  b.parcel({{5, "大字上野"}, {8, "9"}, {11, "田"}, {12, "333.333"}});
  auto shared = RunCadastral(b.site, items, Ticked({10}), "one-sheet-coowned");
  auto book = shared->open(shared->workbook());
  EXPECT_EQ(book->sheetNames(), (std::vector<std::string>{"筆面変動", "共有者表"}));
  // Three parcels of 333.333 m² make 0.999999 thousand m²: rounded once, not per parcel.
  EXPECT_EQ(book->sheet("筆面変動").cell(5, 4).asText(), "1.00");
  // Row 4 names the co-owned parcel by district and lot, and row 5 carries 共有者2 with the share
  // 2分の1.
  EXPECT_EQ(book->sheet("共有者表").cell(4, 2).asText(), "大字上野7");
  EXPECT_EQ(book->sheet("共有者表").cell(5, 3).asText(), "共有者2");
  EXPECT_EQ(book->sheet("共有者表").cell(5, 4).asText(), "2分の1");
}

// Item 152 set to 13 puts the tax-category line in row 13 of a record. Records sit two to a 29-row
// page, with the second 15 rows lower (3 → 18, 13 → 28). Check3 makes box 0 write the single 境界調査票
// sheet instead of 調査票1.
TEST(CadastralBatch, BoundarySheetWithAnOddCountKeepsEachRecordsTaxCategory) {
  SettingsItems items;
  items.setNumber(152, 13);
  reports::DocumentChoices c = Ticked({0});
  c.check3 = true;
  Site site = parcels(3);
  // Parcel 2 loses its tax category, so record No.2 shows 宅地 from item 11.
  site.land(2, 19) = Cell::fromText("");  // falls back to the registered category
  auto run = RunCadastral(site, items, c, "boundary-odd");
  auto book = run->open(run->workbook());
  ASSERT_EQ(book->sheetNames(), std::vector<std::string>{"境界調査票"});
  const auto& s = book->sheet("境界調査票");
  EXPECT_EQ(s.cell(3, 5).asText(), "No.1");
  EXPECT_EQ(s.cell(18, 5).asText(), "No.2");
  EXPECT_EQ(s.cell(13, 2).asText(), "[課税地目] 畑");
  EXPECT_EQ(s.cell(28, 2).asText(), "[課税地目] 宅地");
  // The second page holds the third record and an empty second half.
  EXPECT_EQ(s.cell(29 + 3, 5).asText(), "No.3");
  EXPECT_EQ(s.cell(29 + 13, 2).asText(), "[課税地目] 畑");
  EXPECT_EQ(s.cell(29 + 18, 5).asText(), "");
  EXPECT_EQ(s.cell(29 + 28, 2).asText(), "");
}

// Rows 0, 46 and -3 all lie outside the 45-row form. No cell in column B of 調査票1 may start with
// the tax-category label.
TEST(CadastralBatch, TaxCategoryRowOutsideTheSheetIsNone) {
  for (int row : {0, 46, -3}) {
    SettingsItems items;
    items.setNumber(152, row);
    auto run = RunCadastral(parcels(1), items, Ticked({0}), "tax-row-" + std::to_string(row));
    auto book = run->open(run->workbook());
    for (int r = 1; r <= 45; ++r) EXPECT_EQ(book->sheet("調査票1").cell(r, 2).asText().rfind("[課税地目]", 0), std::string::npos);
  }
}

// Boxes 2 and 12 run together. A stale ORGCOPY.xlsx with a lock file beside it makes the cadastral
// workbook fail, and the batch stops before writing the article-14 workbook, leaving one message.
TEST(CadastralBatch, AFailedWorkbookStopsTheArticle14Survey) {
  SettingsItems items;
  // The working copy is still open in a spreadsheet program.
  auto run = RunCadastral(parcels(2), items, Ticked({2, 12}), "fails", [](const std::filesystem::path& dir) {
    std::ofstream(dir / "ORGCOPY.xlsx") << "x";
    std::ofstream(dir / ".~lock.ORGCOPY.xlsx#") << "x";
  });
  EXPECT_FALSE(run->made);
  ASSERT_EQ(run->host.messages.size(), 1u);
  EXPECT_EQ(run->host.messages[0].text, reports::messages::kCopyStillOpen);
  EXPECT_FALSE(std::filesystem::exists(run->article14()));
}

// The same lock-file setup is placed on the article-14 copy itself, and that run fails with the
// still-open message as well.
TEST(CadastralBatch, AnOpenArticle14CopyGetsTheStillOpenMessage) {
  SettingsItems items;
  auto run = RunCadastral(parcels(2), items, Ticked({12}), "open14", [](const std::filesystem::path& dir) {
    std::ofstream(dir / "法14条.xlsx") << "x";
    std::ofstream(dir / ".~lock.法14条.xlsx#") << "x";
  });
  EXPECT_FALSE(run->made);
  ASSERT_EQ(run->host.messages.size(), 1u);
  EXPECT_EQ(run->host.messages[0].text, reports::messages::kCopyStillOpen);
}

// There are forty split parcels with categories 地目01 … 地目40, plus one merge in 地目01. Each category
// gets its own row from row 4, so 地目37 lands on row 40 and 地目40 on row 43, past the printed form,
// while row 44 stays empty.
TEST(CadastralBatch, ParcelCountChangesStartOnRow4AndGoOnPastTheForm) {
  SiteBuilder b;
  for (int i = 1; i <= 40; ++i) {
    // "地目" is six UTF-8 bytes, so two digits and the terminator make nine bytes, well inside
    // sixteen.
    char category[16];
    std::snprintf(category, sizeof category, "地目%02d", i);
    b.parcel({{8, std::to_string(i)}, {11, category}, {37, "分筆新"}});
  }
  b.parcel({{8, "41"}, {11, "地目01"}, {37, "合筆滅"}});
  SettingsItems items;
  auto run = RunCadastral(b.site, items, Ticked({6}), "count-changes");
  auto book = run->open(run->workbook());
  const auto& s = book->sheet("筆数変動");
  EXPECT_EQ(s.cell(4, 2).asText(), "地目01");
  EXPECT_EQ(s.cell(4, 3).asText(), "1");
  EXPECT_EQ(s.cell(4, 4).asText(), "-1");
  EXPECT_EQ(s.cell(40, 2).asText(), "地目37");
  EXPECT_EQ(s.cell(43, 2).asText(), "地目40");
  EXPECT_EQ(s.cell(43, 3).asText(), "1");
  EXPECT_EQ(s.cell(44, 2).asText(), "");
}

// Only box 11 is ticked. The district name is joined from items 1 to 3 of the parcels without the
// area sheet being made. Parcel 1 counts at row 3+6 (合筆 with 一部), parcel 2 at row 3+4, and row 39
// counts both.
TEST(CadastralBatch, ChangeItemCountsNameTheDistrictWithoutTheAreaSheet) {
  SiteBuilder b;
  b.parcel({{1, "青葉県"}, {2, "北見沢市"}, {3, "南区"}, {8, "1"}, {11, "田"}, {37, "合筆"}, {38, "一部"}});
  b.parcel({{1, "青葉県"}, {2, "北見沢市"}, {3, "南区"}, {8, "2"}, {11, "田"}, {37, "合筆"}});
  SettingsItems items;
  auto run = RunCadastral(b.site, items, Ticked({11}), "item-counts");
  auto book = run->open(run->workbook());
  const auto& s = book->sheet("項筆調書");
  EXPECT_EQ(s.cell(2, 2).asText(), "地区名称 青葉県北見沢市南区");
  EXPECT_EQ(s.cell(3 + 4, 3).asText(), "1");
  EXPECT_EQ(s.cell(3 + 6, 3).asText(), "1");
  EXPECT_EQ(s.cell(39, 3).asText(), "2");
}

// With chkFDU, item 38 is read as a real-estate number. It is printed on the register in row 5,
// column 17, and the parcel counts as a plain merge.
TEST(CadastralBatch, RealEstateNumbersArePrintedAndNotReadAsDetails) {
  SiteBuilder b;
  b.parcel({{8, "1"}, {11, "田"}, {37, "合筆"}, {38, "一部"}});
  SettingsItems items;
  reports::DocumentChoices c = Ticked({2, 11});
  c.chkFDU = true;
  auto run = RunCadastral(b.site, items, c, "real-estate");
  auto book = run->open(run->workbook());
  EXPECT_EQ(book->sheet("項筆調書").cell(3 + 4, 3).asText(), "1");  // 合筆, not 合筆（一部）
  EXPECT_EQ(book->sheet("地籍簿").cell(5, 17).asText(), "一部");
}

// Lot 12 has twenty-five co-owners. Rows 8 to 30 hold the first 23, and row 31 starts the
// continuation page with the lot repeated and the last two co-owners below.
TEST(CadastralBatch, Article14CoOwnersGoOnWithTheirLot) {
  SiteBuilder b;
  const int r = b.parcel({{5, "大字上野"}, {8, "12"}, {11, "宅地"}, {12, "300"}});
  b.coOwned(r, 25);
  SettingsItems items;
  auto run = RunCadastral(b.site, items, Ticked({12}), "article14-coowners");
  auto book = run->open(run->article14());
  const auto& s = book->sheet("調査表");
  EXPECT_EQ(s.cell(8, 2).asText(), "12");
  EXPECT_EQ(s.cell(8, 5).asText(), "共有者1");
  EXPECT_EQ(s.cell(30, 5).asText(), "共有者23");
  EXPECT_EQ(s.cell(31, 2).asText(), "12");  // the continuation page names its parcel
  EXPECT_EQ(s.cell(31, 5).asText(), "共有者24");
  EXPECT_EQ(s.cell(32, 5).asText(), "共有者25");
  EXPECT_EQ(s.cell(31, 6).asText(), "25分の1");
}

// Check boxes Chktsk(0) … Chktsk(12) map in tab order onto the thirteen ids, all on the 地籍 tab.
TEST(CadastralBatch, RegistryIdsFollowTheTabAndRunAsOneBatch) {
  const char* ids[13] = {"cadastral-field-sheet", "cadastral-data-sheet", "cadastral-register", "pre-survey-ledger",
                         "change-items-list", "district-category-table", "parcel-count-changes",
                         "district-area-counts", "result-confirmation", "inspection-record",
                         "category-change-statement", "change-item-counts", "article-14"};
  for (int i = 0; i < 13; ++i) {
    const auto* e = reports::FindDocument(ids[i]);
    ASSERT_NE(e, nullptr) << ids[i];
    EXPECT_EQ(e->checkBox, "Chktsk(" + std::to_string(i) + ")");
    EXPECT_EQ(e->tab, "地籍");
  }
  reports::setProgramFolder(programDir());
  const auto dir = scratchDir("registry");
  RecordingHost host;
  reports::ExcelContext context(host, dir);
  reports::DocumentChoices window;
  window.check3 = true;
  // The documents are looked up once by id and once by title. Although article-14 is listed first,
  // the files are opened with ORGCOPY.xlsx first, so the batch follows the tab's order and not the
  // list's.
  EXPECT_TRUE(reports::MakeDocuments(context, parcels(3), SettingsItems{},
                                     {reports::FindDocument("article-14"), reports::FindDocument("地籍調査票（現地調査用）")},
                                     window));
  EXPECT_EQ(host.opened, (std::vector<std::filesystem::path>{dir / "ORGCOPY.xlsx", dir / "法14条.xlsx"}));
  // With check3 set, the field sheet leaves only 境界調査票 in the cadastral workbook.
  EXPECT_EQ(excel::Workbook(dir / "ORGCOPY.xlsx").sheetNames(), std::vector<std::string>{"境界調査票"});
}

}  // namespace
}  // namespace zamru::test
