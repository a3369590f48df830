// The ministry tab's documents of the sample site, cell by cell against reviewed golden
// dumps: every layout of the survey list, the rights-holder list, the confirmation sheet
// and the witness roll, with and without every co-owner.

#include "data/loader.h"
#include "ministry_fixture.h"
#include "support/golden.h"

namespace zamru::test {
namespace {

enum class Doc { List, Confirmation, WitnessRoll };

struct MinistryCase {
  const char* name;
  Doc doc;
  std::vector<std::pair<int, double>> items;
  const char* sheet;
};

void PrintTo(const MinistryCase& c, std::ostream* os) { *os << c.name; }

class MinistryGolden : public ::testing::TestWithParam<MinistryCase> {};

TEST_P(MinistryGolden, MatchesReviewedDump) {
  const MinistryCase& c = GetParam();
  Site site;
  SettingsItems items;
  SilentHost quiet;
  ASSERT_EQ(LoadInputData(site, binaryDir() / "examples/site/ZamruDAT.xlsx", items, quiet), LoadOutcome::Loaded);
  for (const auto& [item, value] : c.items) items.setNumber(item, value);
  std::unique_ptr<SurveyRun> run;
  if (c.doc == Doc::WitnessRoll) run = runWitnessRoll(site, items, "北見沢市", c.name);
  else run = runMinistrySurvey(site, items, {c.doc == Doc::List, c.doc == Doc::Confirmation}, c.name);
  const std::string produced = run->dump(c.sheet);

  expectGolden(produced, std::string("ministry_") + c.name, run->file);
  // Only the produced sheet is left, and the workbook is handed over.
  EXPECT_EQ(run->book->sheetNames(), std::vector<std::string>{c.sheet});
  EXPECT_EQ(run->host.opened, std::vector<std::filesystem::path>{run->file});
}

INSTANTIATE_TEST_SUITE_P(
    SampleSite, MinistryGolden,
    ::testing::Values(MinistryCase{"list_old", Doc::List, {{10, 1}}, "一覧"},
                      MinistryCase{"list_new", Doc::List, {{13, 1}, {1, 1}}, "一覧新"},
                      MinistryCase{"list_tokn1", Doc::List, {{13, 2}, {10, 2}}, "特N-1"},
                      MinistryCase{"rights_holders", Doc::List, {{13, 3}, {10, 1}}, "権利一覧"},
                      MinistryCase{"list_tokn2", Doc::List, {{13, 4}, {10, 2}}, "特N-2"},
                      MinistryCase{"confirmation", Doc::Confirmation, {}, "立会確認書"},
                      MinistryCase{"confirmation_all_co_owners", Doc::Confirmation, {{3, 1}}, "立会確認書"},
                      MinistryCase{"witness_roll", Doc::WitnessRoll, {}, "立会人名簿"},
                      MinistryCase{"witness_roll_all_co_owners", Doc::WitnessRoll, {{3, 1}}, "立会人名簿"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zamru::test
