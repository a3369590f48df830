// Faults the ministry tab's own-design documents must not have: owner sheets whose names a
// spreadsheet program refuses, a deceased owner printed without the heir, and the
// 中部地方整備局 tables overwriting the survey lists produced in the same click.
#include "data/orders.h"
#include "reports/document_registry.h"
#include "reports/ministry/land_record.h"
#include "reports/ministry/personal_record.h"
#include "survey_fixture.h"

namespace zamru::test {
namespace {

// Two parcels of two different owners who share one long name with characters a sheet
// name may not hold, and a deceased owner whose presumed heir is known.
struct OwnersSite : SiteBuilder {
  OwnersSite() {
    const std::string same = "有限会社/青葉:開発[北見沢]*本店?所在地の長い名称を持つ法人";
    for (int k = 1; k <= 2; ++k) {
      const int p = person({{1, same}, {9, "P" + std::to_string(k)}});
      const int r = parcel({{5, "大字上野"}, {7, std::to_string(100 + k)}, {11, "田"}, {12, "100.5"},
                            {31, "住所" + std::to_string(k)}, {32, same}, {29, std::to_string(k)}});
      site.land(r, Site::kColOwner) = Cell::fromNumber(p);
    }
    deceased = person({{1, "田中健二"}, {4, "2019/8/21"}, {11, "S1"}});
    site.heirs(1, 1) = Cell::fromText("S1");
    site.heirs(1, 2) = Cell::fromText("田中花子");
    site.heirs(1, 6) = Cell::fromText("住所H");
    site.heirs(1, 9) = Cell::fromText("推定相続人");
    site.heirGroups.push_back({"S1", 1, 1});
    site.heirGroupCount = 1;
    heirParcel = parcel({{5, "大字上野"}, {7, "200"}, {11, "畑"}, {12, "50"}, {31, "住所T"}, {32, "田中健二"}});
    site.land(heirParcel, Site::kColOwner) = Cell::fromNumber(deceased);
    SilentHost quiet;
    BuildOrders(site, SettingsItems{}, quiet);
  }
  int deceased = 0;
  int heirParcel = 0;
};

TEST(MinistryLandRecord, OwnerSheetsOfOneNameAreValidAndDistinct) {
  OwnersSite s;
  SettingsItems items;
  items.setNumber(12, 1);
  SurveyRun run;
  const auto dir = scratchDir("land-record-owner-sheets");
  reports::setProgramFolder(programDir());
  reports::ExcelContext context(run.host, dir);
  ASSERT_TRUE(reports::WriteMinistryLandRecord(context, s.site, items, {true, false}));
  run.book = std::make_unique<excel::Workbook>(dir / "土地調書.xlsx");
  const std::vector<std::string> names = run.book->sheetNames();
  ASSERT_EQ(names.size(), 3u);
  for (const std::string& name : names) {
    EXPECT_LE(text::toUtf16(name).size(), 31u) << name;
    EXPECT_EQ(name.find_first_of("[]:*?/\\"), std::string::npos) << name;
  }
  EXPECT_NE(names[0], names[1]);
  EXPECT_EQ(names[0].rfind("1_有限会社青葉開発北見沢", 0), 0u) << names[0];
  // Each owner's sheet holds that owner's parcel only.
  EXPECT_EQ(run.text(names[0], 8, 4), "101");
  EXPECT_EQ(run.text(names[1], 8, 4), "102");
  EXPECT_EQ(run.text(names[0], 9, 4), "");
}

TEST(MinistryDocuments, DeceasedOwnerShowsThePresumedHeir) {
  OwnersSite s;
  SettingsItems items;
  SurveyRun record;
  const auto dir = scratchDir("land-record-heir");
  reports::setProgramFolder(programDir());
  reports::ExcelContext context(record.host, dir);
  ASSERT_TRUE(reports::WriteMinistryLandRecord(context, s.site, items, {true, false}));
  record.book = std::make_unique<excel::Workbook>(dir / "土地調書.xlsx");
  // Place order: the two firms' parcels, then the deceased owner's on lines 10 and 11.
  EXPECT_EQ(record.text("A3", 10, 12), "田中健二");
  EXPECT_EQ(record.text("A3", 11, 11), "住所H");
  EXPECT_EQ(record.text("A3", 11, 12), "田中花子\n（推定相続人）");

  SurveyRun personal;
  const auto personalDir = scratchDir("personal-record-heir");
  reports::ExcelContext context2(personal.host, personalDir);
  ASSERT_TRUE(reports::WritePersonalRegisterRecord(context2, s.site, items));
  personal.book = std::make_unique<excel::Workbook>(personalDir / "記録調査表（個人）.xlsx");
  // RegisterOwnerOrder: the deceased owner is the third person, on the third page.
  const int b = 2 * 34;
  EXPECT_EQ(personal.text("個人", b + 4, 3), "田中健二");
  EXPECT_EQ(personal.text("個人", b + 7, 8), "令和1年8月21日");
  EXPECT_EQ(personal.text("個人", b + 8, 3), "被相続人 田中健二　推定相続人");
  EXPECT_EQ(personal.text("個人", b + 10, 3), "田中花子");
  EXPECT_EQ(personal.text("個人", b + 14, 3), "200");
}

// One click with the survey list and the 中部地方整備局 tables ticked: each document keeps its
// own workbook.
TEST(MinistryDocuments, BureauTablesAndSurveyListsKeepTheirOwnWorkbooks) {
  OwnersSite s;
  RecordingHost host;
  const auto dir = scratchDir("bureau-with-survey-list");
  reports::setProgramFolder(programDir());
  reports::ExcelContext context(host, dir);
  ASSERT_TRUE(reports::MakeDocuments(context, s.site, SettingsItems{},
                                     {reports::FindDocument("survey-list"), reports::FindDocument("bureau-tables")}));
  ASSERT_EQ(host.opened.size(), 2u);
  EXPECT_EQ(host.opened[0], dir / "ORGCOPY.xlsx");
  EXPECT_EQ(host.opened[1], dir / "中部COPY.xlsx");
  EXPECT_EQ(excel::Workbook(dir / "ORGCOPY.xlsx").sheetNames(), std::vector<std::string>{"一覧"});
  EXPECT_EQ(excel::Workbook(dir / "中部COPY.xlsx").sheetNames(),
            (std::vector<std::string>{"調査表", "一覧", "共有者名簿"}));
}

}  // namespace
}  // namespace zamru::test
