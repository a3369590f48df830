// The witness list in each kind and the building register tables of the sample site,
// cell by cell against reviewed golden dumps.

#include "data/loader.h"
#include "survey_fixture.h"
#include "support/golden.h"

namespace zamru::test {
namespace {

// One common-batch run: its choices, settings applied after loading, and the exact sheets the
// output must contain.
struct CommonCase {
  const char* name;
  reports::CommonBatchChoices choices;
  std::vector<std::pair<int, std::string>> items;  // set as text, as Dialog5 stores them
  std::vector<std::string> sheets;                 // the sheets the workbook keeps
};

void PrintTo(const CommonCase& c, std::ostream* os) { *os << c.name; }

// Ticks only the witness-list document, with the municipality it is made for.
reports::CommonBatchChoices witness() {
  reports::CommonBatchChoices c;
  c.chk5 = true;
  c.municipality = "北見沢市";
  return c;
}
// Ticks chk6 and chk61 together for the building register tables.
reports::CommonBatchChoices buildings() {
  reports::CommonBatchChoices c;
  c.chk6 = c.chk61 = true;
  return c;
}

class CommonDocumentsGolden : public ::testing::TestWithParam<CommonCase> {};

TEST_P(CommonDocumentsGolden, MatchesReviewedDump) {
  const CommonCase& c = GetParam();
  Site site;
  SettingsItems items;
  SilentHost quiet;
  ASSERT_EQ(LoadInputData(site, binaryDir() / "examples/site/ZamruDAT.xlsx", items, quiet), LoadOutcome::Loaded);
  // Set before the case items, so a case can override item 80.
  items.setText(80, "立会人名簿");
  for (const auto& [item, value] : c.items) items.setText(item, value);
  auto run = runBatch(site, items, c.name, c.choices);
  // Compared in order, so the batch must have deleted every other template sheet.
  ASSERT_EQ(run->book->sheetNames(), c.sheets);
  std::string produced;
  // Unlike the cadastral dumps, sheets are joined without a name header, in the listed order.
  for (const std::string& sheet : c.sheets) produced += run->dump(sheet);

  expectGolden(produced, std::string("common_") + c.name, run->file);
}

INSTANTIATE_TEST_SUITE_P(
    SampleSite, CommonDocumentsGolden,
    ::testing::Values(
        CommonCase{"witness_standard", witness(), {}, {"立会名簿"}},
        CommonCase{"witness_portrait_one_day", witness(), {{109, "1"}, {81, "2024/10/15"}, {83, "1"}, {84, "1"}},
                   {"立会名簿2"}},
        CommonCase{"witness_vertical", witness(), {{79, "1"}, {84, "1"}}, {"立会名簿縦"}},
        CommonCase{"witness_schedule", witness(), {{79, "2"}, {81, "2024/10/15"}, {84, "1"}}, {"立会名簿特1"}},
        CommonCase{"witness_area_boundary", witness(), {{79, "3"}, {81, "2024/10/15"}, {83, "1"}, {84, "1"}, {108, "1"}},
                   {"立会通知", "協議同意書"}},
        CommonCase{"witness_check", witness(), {{79, "4"}}, {"立会チェック"}},
        CommonCase{"building_a4", buildings(), {{47, "1"}}, {"建物登記簿", "建物一覧"}},
        CommonCase{"building_farm", buildings(), {{102, "1"}, {47, "1"}, {37, "3"}}, {"建物登記簿農", "建物一覧"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zamru::test
