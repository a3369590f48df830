// The cadastral workbook and the Article 14 workbook of the sample sites, sheet by sheet
// against reviewed golden dumps.

#include "cadastral_fixture.h"
#include "support/golden.h"

namespace zamru::test {
namespace {

// One golden comparison: the sample site folder, the ticked Chktsk boxes, the settings to
// override, and three flags copied into check3, check4 and chkFDU.
struct GoldenCase {
  const char* name;
  const char* site;  // folder under build/examples
  std::vector<int> boxes;
  std::vector<std::pair<int, std::string>> items;
  bool boundary = false, inputOrder = false, realEstate = false;
};
// Lets gtest print a failing case by its name.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

// Every sheet of the workbook, in workbook order, each under its name.
std::string dumpAll(excel::Workbook& book) {
  std::string all;
  // The "### name" header before each dump shows in a golden diff which sheet differs.
  for (const std::string& sheet : book.sheetNames()) all += "### " + sheet + "\n" + CadastralRun::dump(book, sheet);
  return all;
}

class CadastralGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(CadastralGolden, MatchesReviewedDump) {
  const GoldenCase& c = GetParam();
  Site site;
  SettingsItems items;
  SilentHost quiet;
  ASSERT_EQ(LoadInputData(site, binaryDir() / "examples" / c.site / "ZamruDAT.xlsx", items, quiet), LoadOutcome::Loaded);
  // Applied after loading, so these values replace what the sample input set.
  for (const auto& [item, value] : c.items) items.setText(item, value);
  reports::DocumentChoices choices;
  for (int i : c.boxes) choices.chktsk[static_cast<size_t>(i)] = true;
  choices.check3 = c.boundary;
  choices.check4 = c.inputOrder;
  choices.chkFDU = c.realEstate;
  auto run = RunCadastral(site, items, choices, c.name);
  ASSERT_TRUE(run->made);
  // The streamed text is built only when the assertion fails, that is when messages is non-empty,
  // so front() has an element.
  ASSERT_TRUE(run->host.messages.empty()) << run->host.messages.front().text;
  auto book = run->open(run->workbook());
  expectGolden(dumpAll(*book), std::string("cadastral_") + c.name, run->workbook());
  // The Article 14 workbook is compared only when box 12 is ticked.
  if (choices.chktsk[12]) {
    auto article14 = run->open(run->article14());
    expectGolden(dumpAll(*article14), std::string("article14_") + c.name, run->article14());
  }
}

// Settings shared by every case; with() puts them in front of each case's own items.
const std::vector<std::pair<int, std::string>> kOffice = {
    {4, "青葉測量設計株式会社"}, {39, "2024/10/1"}, {40, "2024/11/5"}, {43, "前田　隆"}, {44, "山口　誠"},
    {160, "北見沢市長　北見　太郎"}};

// A case item with the same number as an office item is set later, so the case's value wins.
std::vector<std::pair<int, std::string>> with(std::vector<std::pair<int, std::string>> more) {
  auto all = kOffice;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

// Case names become the test names and the golden file suffixes, so each must be unique and a
// valid test name.
INSTANTIATE_TEST_SUITE_P(
    SampleSites, CadastralGolden,
    ::testing::Values(
        GoldenCase{"before", "cadastral-site", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, with({{150, "0"}, {152, "12"}})},
        GoldenCase{"after", "cadastral-site", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                   with({{150, "1"}, {165, "1"}, {1, "1"}})},
        GoldenCase{"boundary", "site", {0, 1, 2}, with({{150, "0"}, {152, "13"}}), true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zamru::test
