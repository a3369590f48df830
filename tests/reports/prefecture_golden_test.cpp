// The prefecture-edition documents of the sample site, cell by cell against reviewed
// golden dumps: every document and every item that changes a layout.

#include "data/loader.h"
#include "prefecture_fixture.h"
#include "support/golden.h"

namespace zamru::test {
namespace {

// A golden case: the documents to produce, the one sheet expected to remain, and settings items
// applied as text over those loaded with the sample site.
struct GoldenCase {
  const char* name;
  reports::PrefectureChoices choices;
  const char* sheet;
  std::vector<std::pair<int, std::string>> items;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class PrefectureGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(PrefectureGolden, MatchesReviewedDump) {
  const GoldenCase& c = GetParam();
  Site site;
  SettingsItems items;
  SilentHost quiet;
  ASSERT_EQ(LoadInputData(site, binaryDir() / "examples/site/ZamruDAT.xlsx", items, quiet), LoadOutcome::Loaded);
  // The case's items overwrite whatever values the sample site loaded for them.
  for (const auto& [item, value] : c.items) items.setText(item, value);
  auto run = runPrefecture(site, items, c.choices, c.name);
  const std::string produced = run->dump(c.sheet);

  // The golden's name is "prefecture_" plus the case name; the produced file is passed along with
  // the dump.
  expectGolden(produced, std::string("prefecture_") + c.name, run->file);
  // Only the produced sheet is left, and the workbook is handed over.
  EXPECT_EQ(run->book->sheetNames(), std::vector<std::string>{c.sheet});
  EXPECT_EQ(run->host.opened, std::vector<std::filesystem::path>{run->file});
}

// The four flags select the list, transcript, land record and confirmation letter, in that order,
// as the sheet names of the cases below bear out.
constexpr reports::PrefectureChoices kList{true, false, false, false};
constexpr reports::PrefectureChoices kTranscript{false, true, false, false};
constexpr reports::PrefectureChoices kRecord{false, false, true, false};
constexpr reports::PrefectureChoices kLetter{false, false, false, true};

// Items here switch forms, for example 56 = 1 gives 旧一覧表, 62 = 1 gives 転写簿1 and 78 = 1 gives
// 土地調書A3. Each case name becomes both the test suffix and the golden's name.
INSTANTIATE_TEST_SUITE_P(
    SampleSite, PrefectureGolden,
    ::testing::Values(
        GoldenCase{"list_by_owner", kList, "一覧表", {{130, "1"}}},
        GoldenCase{"list_co_owners", kList, "一覧表", {{55, "1"}, {59, "1"}, {54, "5"}, {110, "1"}, {130, "3"}}},
        GoldenCase{"list_by_place", kList, "一覧表", {{58, "1"}, {59, "1"}}},
        GoldenCase{"old_list", kList, "旧一覧表", {{56, "1"}, {53, "市道南1号線"}, {57, "令和6年度"}}},
        GoldenCase{"old_list_by_place", kList, "旧一覧表", {{56, "1"}, {58, "1"}, {110, "1"}}},
        GoldenCase{"transcript", kTranscript, "転写簿", {{61, "前田　隆"}}},
        GoldenCase{"transcript_older_form", kTranscript, "転写簿1", {{62, "1"}}},
        GoldenCase{"land_record_a4", kRecord, "土地調書A4", {{77, "青葉県"}, {75, "2024/11/1"}}},
        GoldenCase{"land_record_a3", kRecord, "土地調書A3", {{78, "1"}, {110, "1"}}},
        GoldenCase{"confirmation", kLetter, "立会確認書（県）",
                   {{89, "1"}, {90, "1"}, {91, "青葉県北見沢土木事務所長　様"}}},
        GoldenCase{"confirmation_plain", kLetter, "立会確認書（県）", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zamru::test
