// The land record, personal register record and the 中部地方整備局 and 愛知県仕様 tables open in
// LibreOffice and print one page per page block, on every sheet.
#include <functional>

#include "data/loader.h"
#include "pdf_pages.h"
#include "reports/ministry/bureau_tables.h"
#include "reports/ministry/land_record.h"
#include "reports/ministry/personal_record.h"
#include "reports/ministry/aichi_tables.h"
#include "survey_fixture.h"

namespace zamru::test {
namespace {

// One sample-site run for the PDF check: the numeric items to set, the generator, the working copy
// it writes, and each sheet with the height of its page block.
struct TablesPdfCase {
  const char* name;
  std::vector<std::pair<int, double>> items;
  std::function<bool(reports::ExcelContext&, const Site&, const SettingsItems&)> generate;
  const char* file;
  std::vector<std::pair<std::string, int>> blocks;  // each sheet with the rows of its page block
};
void PrintTo(const TablesPdfCase& c, std::ostream* os) { *os << c.name; }

class MinistryTablesPdf : public ::testing::TestWithParam<TablesPdfCase> {};

TEST_P(MinistryTablesPdf, EveryPageBlockPrintsAsOnePage) {
  if (!canConvertToPdf()) GTEST_SKIP() << "LibreOffice or poppler-utils missing";
  const TablesPdfCase& c = GetParam();
  Site site;
  SettingsItems items;
  SilentHost quiet;
  ASSERT_EQ(LoadInputData(site, binaryDir() / "examples/site/ZamruDAT.xlsx", items, quiet), LoadOutcome::Loaded);
  for (const auto& [item, value] : c.items) items.setNumber(item, value);
  // A fresh RecordingHost per run; this test reads the workbook straight from the directory rather
  // than through a SurveyRun.
  RecordingHost host;
  const auto dir = scratchDir(std::string("tables-pdf-") + c.name);
  reports::setProgramFolder(programDir());
  reports::ExcelContext context(host, dir);
  ASSERT_TRUE(c.generate(context, site, items));
  excel::Workbook book(dir / c.file);
  // Page blocks start at row 1 here, so each sheet needs lastRow / rows pages, rounded up: the A4
  // sheet with lastRow 50 and 24-row blocks gives (50 + 23) / 24 = 3. The sheets' counts add up to
  // the pages of the whole PDF.
  int pages = 0;
  for (const auto& [sheet, rows] : c.blocks) {
    // The last written row lies on the last page; blank rows may end it.
    pages += (book.sheet(sheet).lastRow() + rows - 1) / rows;
  }
  // The sum must exceed one page, or page breaks would go untested.
  ASSERT_GT(pages, 1);
  // The PDF of the whole workbook must have exactly the summed page count.
  EXPECT_EQ(pdfPages(dir / c.file), pages);
}

INSTANTIATE_TEST_SUITE_P(
    SampleSite, MinistryTablesPdf,
    ::testing::Values(
        TablesPdfCase{"land_record_a3_list", {{2, 1}},
                      [](reports::ExcelContext& xl, const Site& s, const SettingsItems& i) {
                        // Record and list together with the summary selection leave three sheets,
                        // A3, 11-2 and 総括, each with its own block height.
                        return reports::WriteMinistryLandRecord(xl, s, i, {true, true, reports::LandRecordSelection::WithSummary});
                      },
                      "土地調書.xlsx", {{"A3", 33}, {"11-2", 38}, {"総括", 36}}},
        TablesPdfCase{"land_record_a4", {{9, 1}},
                      [](reports::ExcelContext& xl, const Site& s, const SettingsItems& i) {
                        // The selection is left at its default; item 9 at 1 puts the record on A4,
                        // whose blocks are 24 rows.
                        return reports::WriteMinistryLandRecord(xl, s, i, {true, false});
                      },
                      "土地調書.xlsx", {{"A4", 24}}},
        TablesPdfCase{"personal_record", {},
                      [](reports::ExcelContext& xl, const Site& s, const SettingsItems& i) {
                        return reports::WritePersonalRegisterRecord(xl, s, i);
                      },
                      "記録調査表（個人）.xlsx", {{"個人", 34}}},
        TablesPdfCase{"bureau_tables", {},
                      [](reports::ExcelContext& xl, const Site& s, const SettingsItems& i) {
                        return reports::WriteRegionalBureauTables(xl, s, i);
                      },
                      "中部COPY.xlsx", {{"調査表", 40}, {"一覧", 38}, {"共有者名簿", 35}}},
        TablesPdfCase{"prefecture_summary", {},
                      [](reports::ExcelContext& xl, const Site& s, const SettingsItems& i) {
                        // true adds the 面積総括 sheet, which is counted alongside 調査書.
                        return reports::WriteAichiTables(xl, s, i, true);
                      },
                      "愛知県.xlsx", {{"面積総括", 36}, {"調査書", 40}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zamru::test
