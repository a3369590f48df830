// The ministry tab's land record, personal register record, 中部地方整備局 and 愛知県仕様
// tables of the sample site, every sheet cell by cell against reviewed golden dumps, for
// each choice that changes a layout (item 9, the tab's Cmb1 and Cmb2, item 12).
#include <functional>

#include "data/loader.h"
#include "reports/ministry/bureau_tables.h"
#include "reports/ministry/land_record.h"
#include "reports/ministry/personal_record.h"
#include "reports/ministry/aichi_tables.h"
#include "survey_fixture.h"
#include "support/golden.h"

namespace zamru::test {
namespace {

using Generator = std::function<bool(reports::ExcelContext&, const Site&, const SettingsItems&)>;

// One reviewed case: the settings items to set as numbers, the generator to call, the working copy
// it writes, and the sheets expected to remain, in dump order.
struct TablesCase {
  const char* name;
  std::vector<std::pair<int, double>> items;
  Generator generate;
  const char* file;  // the working copy it writes
  std::vector<std::string> sheets;
};

void PrintTo(const TablesCase& c, std::ostream* os) { *os << c.name; }

// Wraps WriteMinistryLandRecord with the record and list flags and the tab's Cmb1 index, turned
// into a selection by LandRecordSelectionOf, so a case can name its choices in one call.
Generator landRecord(bool record, bool list, int cmb1) {
  return [=](reports::ExcelContext& xl, const Site& site, const SettingsItems& items) {
    return reports::WriteMinistryLandRecord(xl, site, items, {record, list, reports::LandRecordSelectionOf(cmb1)});
  };
}

// The header fields of the land record as an office fills them in DialogK1.
void setRecordHeader(SettingsItems& items) {
  // Fixed header texts keep the dumps stable from run to run; the cases themselves only set
  // numeric items.
  items.setText(5, "北見沢市");
  items.setText(6, "市道南1号線道路改良事業");
  items.setText(7, "用地課主査　山田　一夫");
  items.setText(11, "北見沢市長　青葉　太郎");
}

class MinistryTablesGolden : public ::testing::TestWithParam<TablesCase> {};

TEST_P(MinistryTablesGolden, MatchesReviewedDump) {
  const TablesCase& c = GetParam();
  Site site;
  SettingsItems items;
  SilentHost quiet;
  ASSERT_EQ(LoadInputData(site, binaryDir() / "examples/site/ZamruDAT.xlsx", items, quiet), LoadOutcome::Loaded);
  setRecordHeader(items);
  // Case items are applied after the header, on top of the items the loader filled from the sample
  // workbook.
  for (const auto& [item, value] : c.items) items.setNumber(item, value);
  SurveyRun run;
  // One directory per case name, so no case reads another case's working copy.
  const auto dir = scratchDir(std::string("ministry-tables-") + c.name);
  reports::setProgramFolder(programDir());
  reports::ExcelContext context(run.host, dir);
  // ASSERT here: without a written file there is nothing to open or dump.
  ASSERT_TRUE(c.generate(context, site, items));
  run.file = dir / c.file;
  run.book = std::make_unique<excel::Workbook>(run.file);
  std::string produced;
  // Dumps are joined in the order of c.sheets, so one golden file covers every sheet of a case,
  // and a change in sheet order also shows as a mismatch.
  for (const std::string& sheet : c.sheets) produced += run.dump(sheet);

  expectGolden(produced, std::string("ministry_") + c.name, run.file);
  // Only the produced sheets are left, and the workbook is handed over.
  EXPECT_EQ(run.book->sheetNames(), c.sheets);
  // The host must have been asked to open exactly this one workbook.
  EXPECT_EQ(run.host.opened, std::vector<std::filesystem::path>{run.file});
}

// The land record cases vary item 2, item 9, item 76 and Cmb1 from 0 to 2; with item 9 at 1 the
// record comes out on sheet A4 instead of A3.
INSTANTIATE_TEST_SUITE_P(
    SampleSite, MinistryTablesGolden,
    ::testing::Values(
        TablesCase{"land_record_a3", {{2, 1}}, landRecord(true, false, 0), "土地調書.xlsx", {"A3"}},
        TablesCase{"land_record_a4_summary", {{9, 1}, {2, 1}}, landRecord(true, false, 1), "土地調書.xlsx", {"A4", "総括"}},
        TablesCase{"land_record_list_farmland", {{76, 1}}, landRecord(false, true, 2), "土地調書.xlsx", {"11-2"}},
        TablesCase{"personal_record", {},
                   [](reports::ExcelContext& xl, const Site& site, const SettingsItems& items) {
                     return reports::WritePersonalRegisterRecord(xl, site, items);
                   },
                   "記録調査表（個人）.xlsx", {"個人"}},
        TablesCase{"bureau_tables", {},
                   [](reports::ExcelContext& xl, const Site& site, const SettingsItems& items) {
                     return reports::WriteRegionalBureauTables(xl, site, items);
                   },
                   "中部COPY.xlsx", {"調査表", "一覧", "共有者名簿"}},
        TablesCase{"prefecture_survey", {},
                   [](reports::ExcelContext& xl, const Site& site, const SettingsItems& items) {
                     // With false the prefecture tables leave only 調査書; true adds 面積総括 before it,
                     // as the next case expects.
                     return reports::WriteAichiTables(xl, site, items, false);
                   },
                   "愛知県.xlsx", {"調査書"}},
        TablesCase{"prefecture_summary", {},
                   [](reports::ExcelContext& xl, const Site& site, const SettingsItems& items) {
                     return reports::WriteAichiTables(xl, site, items, true);
                   },
                   "愛知県.xlsx", {"面積総括", "調査書"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zamru::test
