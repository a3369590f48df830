// The witness documents of the sample site with the sample letter templates, cell by cell
// against reviewed golden dumps; and the letters print one letter per page.
#include <sstream>

#include "data/loader.h"
#include "witness_fixture.h"
#include "pdf_pages.h"
#include "support/golden.h"

namespace zamru::test {
namespace {

// Sample templates are looked up under the build folder's examples, so the tests do not depend on
// the current directory.
std::filesystem::path sampleTemplate(const char* name) { return binaryDir() / "examples/templates" / name; }

struct WitnessCase {
  const char* name;
  const char* output;
  std::vector<std::pair<int, std::string>> items;
  // make calls one document generator on the loaded site. items holds settings item overrides
  // applied after the sample site is loaded.
  std::function<bool(reports::ExcelContext&, const Site&, const SettingsItems&)> make;
};
void PrintTo(const WitnessCase& c, std::ostream* os) { *os << c.name; }

bool requestLetters(reports::ExcelContext& xl, const Site& site, const SettingsItems& items) {
  reports::DocumentChoices window;
  // A fixed witness date keeps the request letters, and so the golden dump, the same on every run.
  window.witnessDate = "2024/10/15";
  return reports::WitnessRequestLetters(xl, site, items, window);
}
bool confirmationLetters(reports::ExcelContext& xl, const Site& site, const SettingsItems& items) {
  return reports::ConfirmationLetters(xl, site, items);
}
bool consentList(reports::ExcelContext& xl, const Site& site, const SettingsItems& items) {
  return reports::ConsentLists(xl, site, items);
}
bool rightsHolders(reports::ExcelContext& xl, const Site& site, const SettingsItems& items) {
  return reports::RightsHolderDocuments(xl, site, items, {true, true});
}

class WitnessGolden : public ::testing::TestWithParam<WitnessCase> {};

// SilentHost keeps loading messages out of the run's own host, whose messages the tests expect to
// be empty.
std::unique_ptr<SurveyRun> runCase(const WitnessCase& c, Site& site) {
  SettingsItems items;
  SilentHost quiet;
  EXPECT_EQ(LoadInputData(site, binaryDir() / "examples/site/ZamruDAT.xlsx", items, quiet), LoadOutcome::Loaded);
  // Items 87 and 88 point at the sample request and confirmation templates. The case's overrides
  // are applied after them, so a case can replace them.
  items.setText(87, sampleTemplate("立会依頼書雛形.xlsx").string());
  items.setText(88, sampleTemplate("立会確認書雛形.xlsx").string());
  for (const auto& [item, value] : c.items) items.setText(item, value);
  // The lambda captures the site and items by reference. It is safe because runWitness calls it
  // before returning.
  return runWitness(std::string("golden-") + c.name, c.output,
                    [&](reports::ExcelContext& xl) { return c.make(xl, site, items); });
}

TEST_P(WitnessGolden, MatchesReviewedDump) {
  const WitnessCase& c = GetParam();
  Site site;
  auto run = runCase(c, site);
  ASSERT_TRUE(run->book);
  std::ostringstream dump;
  excel::dumpWorkbook(run->file, "", dump);
  const std::string produced = dump.str();
  // The dump is compared with the reviewed golden file named after the case.
  expectGolden(produced, std::string("witness_") + c.name, run->file);
  // The finished workbook is the only file shown to the user, and no message box appeared.
  EXPECT_EQ(run->host.opened, std::vector<std::filesystem::path>{run->file});
  EXPECT_TRUE(run->host.messages.empty());
}

const WitnessCase kCases[] = {
    {"request_letters", "立会依頼書.xlsx", {}, requestLetters},
    {"confirmation_letters", "立会確認書.xlsx", {{3, "1"}}, confirmationLetters},
    {"confirmation_letters_owners_only", "立会確認書.xlsx", {{3, "0"}}, confirmationLetters},
    {"consent_list", "ORGCOPY.xlsx", {{108, "1"}}, consentList},
    {"consent_list_old", "ORGCOPY.xlsx", {{119, "1"}, {99, "北見沢市 & 青葉測量設計"}}, consentList},
    {"rights_holders", "権利調査.xlsx", {{92, "2024/10/1"}, {93, "前田　隆"}, {95, "1"}, {127, "様式第3号"}}, rightsHolders},
    {"rights_holders_n1_old", "権利調査.xlsx",
     {{92, "2024/10/1"}, {93, "前田　隆"}, {94, "1"}, {95, "1"}, {97, "1"}, {128, "1"}}, rightsHolders},
};

INSTANTIATE_TEST_SUITE_P(SampleSite, WitnessGolden, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });


// Every letter is a whole copy of the template's block, its last row and page break
// included, so that each prints on a page of its own.
TEST(WitnessLettersPdf, EachLetterPrintsOnOnePage) {
  // The test is skipped rather than failed where the converter or page counter is not installed.
  if (!hasProgram("soffice") || !hasProgram("pdfinfo")) GTEST_SKIP() << "LibreOffice or poppler-utils missing";
  // These pairs give the row count of one letter block in the request template (36) and the
  // confirmation template (42).
  for (const auto& [c, rows] : {std::pair{kCases[0], 36}, std::pair{kCases[1], 42}}) {
    Site site;
    auto run = runCase(c, site);
    ASSERT_TRUE(run->book);
    // The number of letters is the last row rounded up to whole blocks. For example, a last row of
    // 72 with 36-row blocks gives (72 + 35) / 36 = 2.
    const int letters = (run->book->sheet(1).lastRow() + rows - 1) / rows;
    // At least two letters are needed so that a page break between letters is actually exercised.
    ASSERT_GT(letters, 1);
    const auto dir = run->file.parent_path();
    // The command runs in the output folder so the PDF lands beside the workbook. Setting HOME
    // there keeps LibreOffice's user profile inside the scratch folder.
    const std::string command = "cd '" + dir.string() + "' && HOME='" + dir.string() +
                                "' soffice --headless --convert-to pdf '" + run->file.filename().string() +
                                "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto pdf = run->file;
    pdf.replace_extension(".pdf");
    // The layout sheet stays in the workbook and prints one page after the letters.
    EXPECT_EQ(pdfFilePages(pdf), letters + 1) << c.name;
  }
}

}  // namespace
}  // namespace zamru::test
