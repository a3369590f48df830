// The produced workbook opens in LibreOffice and prints one page per page block; with item
// 199 the PDF is written beside the workbook by the document run itself.
#include <cstdio>
#include <cstdlib>

#include "data/loader.h"
#include "reports/engine/pdf_copy.h"
#include "survey_fixture.h"

namespace zamru::test {
namespace {

bool hasProgram(const char* name) { return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0; }

int pdfPages(const std::filesystem::path& pdf) {
  FILE* out = popen(("pdfinfo '" + pdf.string() + "' 2>/dev/null").c_str(), "r");
  if (!out) return -1;
  char line[512];
  int pages = -1;
  while (fgets(line, sizeof line, out))
    if (std::sscanf(line, "Pages: %d", &pages) == 1) break;
  pclose(out);
  return pages;
}

TEST(LandSurveyPdf, EveryPageBlockPrintsAsOnePage) {
  if (!hasProgram("soffice") || !hasProgram("pdfinfo")) GTEST_SKIP() << "LibreOffice or poppler-utils missing";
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
    EXPECT_EQ(pdfPages(dir / "ORGCOPY.pdf"), expected) << "layout " << (layoutB ? "B" : "A");
    EXPECT_FALSE(std::filesystem::exists(dir / ".zamru-pdf"));
  }
}

}  // namespace
}  // namespace zamru::test
