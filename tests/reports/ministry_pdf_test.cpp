// The ministry tab's workbooks open in LibreOffice and print one page per page block.
#include "data/loader.h"
#include "ministry_fixture.h"
#include "pdf_pages.h"

namespace zamru::test {
namespace {

// One sample-site document per case: item 13 picks the survey-list layout, and firstRow and rows
// describe the repeating page block of its sheet.
struct PdfCase {
  const char* name;
  double item13;
  const char* sheet;
  int firstRow;  // the page blocks start here (rows above are a title printed on every page)
  // Rows in one page block, which must print as exactly one page.
  int rows;
};
void PrintTo(const PdfCase& c, std::ostream* os) { *os << c.name; }

class MinistryPdf : public ::testing::TestWithParam<PdfCase> {};

TEST_P(MinistryPdf, EveryPageBlockPrintsAsOnePage) {
  if (!canConvertToPdf()) GTEST_SKIP() << "LibreOffice or poppler-utils missing";
  const PdfCase& c = GetParam();
  Site site;
  SettingsItems items;
  SilentHost quiet;
  ASSERT_EQ(LoadInputData(site, binaryDir() / "examples/site/ZamruDAT.xlsx", items, quiet), LoadOutcome::Loaded);
  // Item 3 at 1 gives every co-owner its own line, so the sample's lists run over several pages.
  items.setNumber(13, c.item13);
  items.setNumber(3, 1);
  // The sheet name alone picks the generator: the witness roll, or the survey lists with either
  // the list or the confirmation sheet chosen.
  const bool roll = std::string(c.sheet) == "立会人名簿";
  const bool confirmation = std::string(c.sheet) == "立会確認書";
  auto run = roll ? runWitnessRoll(site, items, "北見沢市", std::string("pdf-") + c.name)
                  : runMinistrySurvey(site, items, {!confirmation, confirmation}, std::string("pdf-") + c.name);
  // Blocks needed for rows firstRow through lastRow, rounded up: the witness roll with lastRow 37
  // gives (37 - 4 + 17) / 17 = 2.
  const int pages = (run->sheet(c.sheet).lastRow() - c.firstRow + c.rows) / c.rows;
  // A single page would prove nothing about page breaks, so the sample must fill more than one
  // block.
  ASSERT_GT(pages, 1);
  EXPECT_EQ(pdfPages(run->file), pages);
}

INSTANTIATE_TEST_SUITE_P(SampleSite, MinistryPdf,
                         ::testing::Values(PdfCase{"list_old", 0, "一覧", 1, 22}, PdfCase{"list_tokn1", 2, "特N-1", 1, 27},
                                           PdfCase{"rights_holders", 3, "権利一覧", 3, 32},
                                           PdfCase{"confirmation", 0, "立会確認書", 1, 42},
                                           PdfCase{"witness_roll", 0, "立会人名簿", 4, 17}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zamru::test
