// The prefecture documents of the sample site open in LibreOffice and print one page per
// page block.
#include <cstdio>
#include <cstdlib>

#include "data/loader.h"
#include "reports/engine/pdf_copy.h"
#include "prefecture_fixture.h"

namespace zamru::test {
namespace {

// Found when the shell's command -v exits with 0; all of its output is discarded.
bool hasProgram(const char* name) { return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0; }

// Keeps the first "Pages:" value that pdfinfo prints. The result is -1 when pdfinfo cannot start
// or prints no such line, for example when the PDF is missing.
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

struct PdfCase {
  const char* name;
  std::vector<std::pair<int, int>> items;
  // Rows per printed page for each produced sheet, used to work out the expected page count.
  std::vector<std::pair<const char*, int>> sheets;  // produced sheet, rows per page
};
void PrintTo(const PdfCase& c, std::ostream* os) { *os << c.name; }

class PrefecturePdf : public ::testing::TestWithParam<PdfCase> {};

TEST_P(PrefecturePdf, EveryPageBlockPrintsAsOnePage) {
  if (!hasProgram("soffice") || !hasProgram("pdfinfo")) GTEST_SKIP() << "LibreOffice or poppler-utils missing";
  const PdfCase& c = GetParam();
  Site site;
  SettingsItems items;
  SilentHost quiet;
  ASSERT_EQ(LoadInputData(site, binaryDir() / "examples/site/ZamruDAT.xlsx", items, quiet), LoadOutcome::Loaded);
  // Asks for ORGCOPY.pdf to be written beside the workbook.
  items.setNumber(reports::kPdfBesideItem, 1);
  for (const auto& [item, value] : c.items) items.setNumber(item, value);
  auto run = runPrefecture(site, items, {true, true, true, true}, std::string("pdf-") + c.name);
  int expected = 0;
  // Rounds each sheet's rows up to whole pages; for example, 61 rows at 30 per page gives (61 +
  // 29) / 30 = 3.
  for (const auto& [sheet, rows] : c.sheets) expected += (run->sheet(sheet).lastRow() + rows - 1) / rows;
  // The streamed message is built only when the check fails, so front() is reached only when a
  // message exists.
  EXPECT_TRUE(run->host.messages.empty()) << run->host.messages.front().text;
  EXPECT_EQ(pdfPages(run->file.parent_path() / "ORGCOPY.pdf"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    SampleSite, PrefecturePdf,
    ::testing::Values(PdfCase{"current_forms", {{55, 1}},
                              {{"一覧表", 30}, {"転写簿", 40}, {"土地調書A4", 26}, {"立会確認書（県）", 38}}},
                      PdfCase{"other_forms", {{56, 1}, {62, 1}, {78, 1}},
                              {{"旧一覧表", 30}, {"転写簿1", 40}, {"土地調書A3", 36}, {"立会確認書（県）", 38}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zamru::test
