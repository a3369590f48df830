// The cadastral workbooks open in LibreOffice and print one page per page block.
#include <cstdio>
#include <cstdlib>

#include "cadastral_fixture.h"

namespace zamru::test {
namespace {

// `command -v` exits with 0 only when the shell finds the program.
bool hasProgram(const char* name) { return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0; }

// Scans pdfinfo's output for the "Pages: N" line; returns -1 when the pipe cannot open or no such
// line appears.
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

// Runs LibreOffice inside the workbook's folder with HOME set there, so the user profile and the
// PDF land in the scratch folder; the PDF takes the workbook's stem.
int toPdf(const std::filesystem::path& workbook) {
  const auto dir = workbook.parent_path();
  const std::string command = "cd '" + dir.string() + "' && HOME='" + dir.string() +
                              "' soffice --headless --convert-to pdf '" + workbook.filename().string() +
                              "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return -1;
  return pdfPages(std::filesystem::path(workbook).replace_extension(".pdf"));
}

// Ceiling division: 23 lines at 11 per page give (23 + 10) / 11 = 3 pages, and 0 lines give 0.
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
  // A parcel whose co-owner group is g, with first 4 and last 6, adds 3 co-owner lines; a parcel
  // without a group adds none to coOwnerLines but still takes one table line.
  for (int r = 1; r <= site.landCount; ++r) {
    const int g = static_cast<int>(site.land(r, Site::kColCoOwnerGroup).numericValue());
    const int owners = g > 0 ? site.coOwnerGroups[g].last - site.coOwnerGroups[g].first + 1 : 0;
    coOwnerLines += owners;
    tableLines += owners > 0 ? owners : 1;
  }
  const int n = site.landCount;
  // Expected pages are two pages per parcel, then the parcel list at 11 per page, then the
  // co-owner lines at 24 per page.
  EXPECT_EQ(toPdf(run->workbook()), n + n + pagesFor(n, 11) + pagesFor(coOwnerLines, 24));
  EXPECT_EQ(toPdf(run->article14()), n + pagesFor(tableLines, 23) + pagesFor(n, 11));
}

}  // namespace
}  // namespace zamru::test
