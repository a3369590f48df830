// The witness list and building sheets open in LibreOffice and print one page per page
// block at 100 %: a column or row too wide spills onto pages of its own.
#include <cstdio>
#include <cstdlib>

#include "data/loader.h"
#include "survey_fixture.h"

namespace zamru::test {
namespace {

bool hasProgram(const char* name) { return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0; }

// Reads the page count from pdfinfo's "Pages: N" line, or -1 when pdfinfo cannot run or prints no
// such line.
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

TEST(CommonDocumentsPdf, EveryPageBlockPrintsAsOnePage) {
  if (!hasProgram("soffice") || !hasProgram("pdfinfo")) GTEST_SKIP() << "LibreOffice or poppler-utils missing";
  Site site;
  SettingsItems loaded;
  SilentHost quiet;
  ASSERT_EQ(LoadInputData(site, binaryDir() / "examples/site/ZamruDAT.xlsx", loaded, quiet), LoadOutcome::Loaded);
  struct Case {
    const char* name;
    std::vector<std::pair<int, double>> items;
    bool buildings;
  };
  // Settings are set as numbers here, unlike the text values of the golden cases.
  const Case cases[] = {{"landscape", {{84, 1}}, true},      {"portrait", {{109, 1}, {102, 1}}, true},
                        {"vertical", {{79, 1}, {84, 1}}, false}, {"schedule", {{79, 2}}, false},
                        {"area", {{79, 3}, {84, 1}}, false},     {"check", {{79, 4}}, false}};
  for (const Case& c : cases) {
    // Each case starts from a fresh copy of the loaded settings, so one case's items do not carry
    // into the next.
    SettingsItems items = loaded;
    for (const auto& [i, v] : c.items) items.setNumber(i, v);
    reports::CommonBatchChoices choices;
    choices.chk5 = true;
    choices.chk6 = choices.chk61 = c.buildings;
    auto run = runBatch(site, items, std::string("pdf-") + c.name, choices);
    // The expected page count is the sum of row breaks over the kept sheets: sheets with 3 and 2
    // breaks expect 5 pages.
    int blocks = 0;
    for (const std::string& sheet : run->book->sheetNames())
      blocks += static_cast<int>(run->book->sheet(sheet).rowBreaks().size());
    const auto dir = run->file.parent_path();
    // HOME points at the run folder, so LibreOffice writes its profile there; ORGCOPY.pdf is
    // written next to the workbook.
    const std::string command = "cd '" + dir.string() + "' && HOME='" + dir.string() +
                                "' soffice --headless --convert-to pdf ORGCOPY.xlsx >/dev/null 2>&1";
    // A failed conversion stops the whole test, not just this case.
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Requires at least one break, so the page comparison checks a real block count.
    EXPECT_GT(blocks, 0) << c.name;
    EXPECT_EQ(pdfPages(dir / "ORGCOPY.pdf"), blocks) << c.name;
  }
}

}  // namespace
}  // namespace zamru::test
