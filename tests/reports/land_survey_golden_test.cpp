// The land survey table of the sample site, cell by cell against reviewed golden dumps.

#include "data/loader.h"
#include "survey_fixture.h"
#include "support/golden.h"

namespace zamru::test {
namespace {

// One golden run: the name labels the test instance and picks the golden file
// "land_survey_<name>".
struct GoldenCase {
  const char* name;
  // Pairs of settings item number and numeric value; an empty list keeps the settings exactly as
  // the sample data loads them.
  std::vector<std::pair<int, double>> items;
};

// Makes gtest print the case name instead of the struct's raw bytes in failure output.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class LandSurveyGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(LandSurveyGolden, MatchesReviewedDump) {
  const GoldenCase& c = GetParam();
  Site site;
  SettingsItems items;
  SilentHost quiet;
  // The load must succeed before anything else, since every dump is compared against this sample
  // site.
  ASSERT_EQ(LoadInputData(site, binaryDir() / "examples/site/ZamruDAT.xlsx", items, quiet), LoadOutcome::Loaded);
  // Applied after loading, so these values replace whatever the loaded data put into the same
  // items.
  for (const auto& [item, value] : c.items) items.setNumber(item, value);
  auto run = runSurvey(site, items, c.name);
  // Read only after the overrides, because the produced sheet's name depends on the items.
  const std::string sheet = reports::LandSurveySheetName(items);
  const std::string produced = run->dump(sheet);

  expectGolden(produced, std::string("land_survey_") + c.name, run->file);
  // The batch leaves only the produced sheet and reports every parcel and the result.
  EXPECT_EQ(run->book->sheetNames(), std::vector<std::string>{sheet});
  EXPECT_EQ(run->host.panel(2).size(), static_cast<size_t>(site.landCount) + 1);
  EXPECT_EQ(run->host.opened, std::vector<std::filesystem::path>{run->file});
}

// Each case name becomes the test name suffix, so names must stay unique and usable as
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    SampleSite, LandSurveyGolden,
    ::testing::Values(GoldenCase{"a_plain", {}},
                      GoldenCase{"a_renumbered", {{47, 1}, {37, 5}, {100, 1}, {111, 1}, {122, 1}, {1, 1}}},
                      GoldenCase{"a_sign_only", {{47, 1}, {121, 1}, {38, 1}, {48, 1}, {49, 2}, {126, 1}}},
                      GoldenCase{"b_a4", {{49, 1}, {47, 1}}},
                      GoldenCase{"b_farm", {{49, 1}, {102, 1}, {47, 1}, {37, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zamru::test
