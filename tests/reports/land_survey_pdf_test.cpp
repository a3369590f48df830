// The produced workbook opens in LibreOffice and prints one page per page block; with item
// 199 the PDF is written beside the workbook by the document run itself.
#include "data/loader.h"
#include "pdf_pages.h"
#include "reports/engine/pdf_copy.h"
#include "survey_fixture.h"

namespace zamru::test {
namespace {

TEST(LandSurveyPdf, EveryPageBlockPrintsAsOnePage) {
  if (!canConvertToPdf()) GTEST_SKIP() << "LibreOffice or poppler-utils missing";
  Site site;
  SettingsItems items;
  items.setNumber(reports::kPdfBesideItem, 1);
  SilentHost quiet;
  ASSERT_EQ(LoadInputData(site, binaryDir() / "examples/site/ZamruDAT.xlsx", items, quiet), LoadOutcome::Loaded);
  for (int layoutB : {0, 1}) {
    items.setNumber(49, layoutB);
    auto run = runSurvey(site, items, "pdf-" + std::to_string(layoutB));
    int expected = 0;
    for (int r = 1; r <= site.landCount; ++r) {
      const int g = static_cast<int>(site.land(r, Site::kColCoOwnerGroup).numericValue());
      const int owners = g > 0 ? site.coOwnerGroups[g].last - site.coOwnerGroups[g].first + 1 : 1;
      expected += layoutB ? (owners + 2) / 3 : 1 + (owners + 10) / 12;
    }
    const auto dir = run->file.parent_path();
    EXPECT_TRUE(run->host.messages.empty()) << run->host.messages.front().text;
    EXPECT_EQ(pdfFilePages(dir / "ORGCOPY.pdf"), expected) << "layout " << (layoutB ? "B" : "A");
    EXPECT_FALSE(std::filesystem::exists(dir / ".zamru-pdf"));
  }
}

}  // namespace
}  // namespace zamru::test
