// The cadastral workbooks open in LibreOffice and print one page per page block.
#include <cstdio>
#include <cstdlib>

#include "cadastral_fixture.h"
#include "pdf_pages.h"

namespace zamru::test {
namespace {

int pagesFor(int lines, int perPage) { return (lines + perPage - 1) / perPage; }

TEST(CadastralPdf, EveryPageBlockPrintsAsOnePage) {
  if (!hasProgram("soffice") || !hasProgram("pdfinfo")) GTEST_SKIP() << "LibreOffice or poppler-utils missing";
  Site site;
  SettingsItems items;
  LoadCadastralSample(site, items);
  items.setNumber(150, 1);
  auto run = RunCadastral(site, items, Ticked({0, 1, 2, 12}), "pdf");
  ASSERT_TRUE(run->made);
  int coOwnerLines = 0, tableLines = 0;
  for (int r = 1; r <= site.landCount; ++r) {
    const int g = static_cast<int>(site.land(r, Site::kColCoOwnerGroup).numericValue());
    const int owners = g > 0 ? site.coOwnerGroups[g].last - site.coOwnerGroups[g].first + 1 : 0;
    coOwnerLines += owners;
    tableLines += owners > 0 ? owners : 1;
  }
  const int n = site.landCount;
  EXPECT_EQ(pdfPages(run->workbook()), n + n + pagesFor(n, 11) + pagesFor(coOwnerLines, 24));
  EXPECT_EQ(pdfPages(run->article14()), n + pagesFor(tableLines, 23) + pagesFor(n, 11));
}

}  // namespace
}  // namespace zamru::test
