// The common batch around its documents: refusals, the sheets it deletes, the error
// report when writing fails, and the registry that names its documents.
#include <set>

#include "reports/engine/report_working_copy.h"
#include "reports/document_registry.h"
#include "survey_fixture.h"

namespace zamru::test {
namespace {

using reports::CommonBatchChoices;

Site oneParcel() {
  SiteBuilder s;
  s.parcel({{8, "1"}, {31, "住所"}, {32, "所有者"}});
  return std::move(s.site);
}

TEST(CommonBatch, RefusesWithoutDataOrWithoutATickedBox) {
  const auto dir = scratchDir("batch-refusals");
  reports::setProgramFolder(programDir());
  struct Case {
    Site site;
    CommonBatchChoices choices;
    const char* message;
  };
  Case cases[] = {{Site{}, {true}, "データがありません。入力呼出しを行なって下さい。"},
                  {oneParcel(), {}, "どれか１つ以上の調書を選択して下さい。"}};
  for (Case& c : cases) {
    RecordingHost host;
    reports::ExcelContext context(host, dir);
    EXPECT_FALSE(reports::RunCommonBatch(context, c.site, SettingsItems{}, c.choices));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(host.messages[0].title, "確認");
    EXPECT_EQ(host.messages[0].text, c.message);
    EXPECT_FALSE(std::filesystem::exists(dir / "ORGCOPY.xlsx"));
  }
}

// Which template sheets the batch deletes for each layout; sheets of later documents
// that the template does not hold are named all the same and skipped when absent.
TEST(CommonBatch, DeletesTheSheetsOfDocumentsNotProduced) {
  struct Case {
    int item49, item102;
    std::vector<std::string> land;  // land survey sheets deleted
  };
  const Case cases[] = {{0, 0, {"土地登記簿A4", "土地登記簿農"}},
                        {2, 1, {"土地登記簿A4", "土地登記簿農"}},
                        {1, 0, {"土地登記簿調査表", "土地登記簿農"}},
                        {1, 1, {"土地登記簿調査表", "土地登記簿A4"}}};
  for (const Case& c : cases) {
    SettingsItems items;
    items.setNumber(49, c.item49);
    items.setNumber(102, c.item102);
    auto unused = reports::UnusedCommonSheets({true}, items);
    EXPECT_EQ(std::vector<std::string>(unused.begin(), unused.begin() + 2), c.land) << c.item49 << c.item102;
    EXPECT_NE(std::find(unused.begin(), unused.end(), "立会名簿"), unused.end());
    EXPECT_NE(std::find(unused.begin(), unused.end(), "建物一覧"), unused.end());
  }
  SettingsItems items;
  auto none = reports::UnusedCommonSheets({false, false, true, false}, items);
  EXPECT_EQ(std::vector<std::string>(none.begin(), none.begin() + 3),
            (std::vector<std::string>{"土地登記簿調査表", "土地登記簿A4", "土地登記簿農"}));
  EXPECT_NE(std::find(none.begin(), none.end(), "建物登記簿農"), none.end());
  EXPECT_EQ(std::find(none.begin(), none.end(), "建物登記簿"), none.end());
}

// A template without the table's sheet fails while writing: what was written is saved and
// handed over, then the error box of the shared report.
TEST(CommonBatch, FailureWhileWritingShowsTheSharedReport) {
  const auto program = scratchDir("batch-failure-program");
  std::filesystem::copy_file(programDir() / "見本ORG.xlsx", program / "共通ORG.xlsx");
  reports::setProgramFolder(program);
  const auto dir = scratchDir("batch-failure");
  RecordingHost host;
  reports::ExcelContext context(host, dir);
  EXPECT_FALSE(reports::RunCommonBatch(context, oneParcel(), SettingsItems{}, {true}));
  reports::setProgramFolder({});
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].icon, MessageIcon::Error);
  EXPECT_EQ(host.messages[0].text, reports::messages::kFailedWhileWriting);
  EXPECT_EQ(host.opened, std::vector<std::filesystem::path>{dir / "ORGCOPY.xlsx"});
}

TEST(DocumentRegistry, FindsEveryDocumentByIdAndCaption) {
  std::set<std::string> ids;
  for (const auto& e : reports::DocumentRegistry()) {
    EXPECT_TRUE(ids.insert(e.id).second) << e.id;
    EXPECT_EQ(reports::FindDocument(e.id), &e);
    ASSERT_NE(reports::FindDocument(e.caption), nullptr) << e.caption;
    EXPECT_EQ(reports::FindDocument(e.caption)->caption, e.caption);
    EXPECT_TRUE(e.generate) << e.id;
  }
  EXPECT_EQ(reports::FindDocument("land-survey")->checkBox, "Chk1");
  // Two tabs call their witness list "立会人名簿": the caption finds the first tab's, the id
  // tells them apart.
  EXPECT_EQ(reports::FindDocument("立会人名簿")->id, "witness-list");
  EXPECT_EQ(reports::FindDocument("witness-roll")->checkBox, "Chk2k(4)");
  EXPECT_EQ(reports::FindDocument("土地調査"), nullptr);
}

TEST(DocumentRegistry, MakeWritesIntoTheGivenFolder) {
  reports::setProgramFolder(programDir());
  const auto dir = scratchDir("registry-make");
  RecordingHost host;
  reports::ExcelContext context(host, dir);
  EXPECT_TRUE(reports::MakeDocuments(context, oneParcel(), SettingsItems{}, {reports::FindDocument("土地調査表")}));
  EXPECT_EQ(host.opened, std::vector<std::filesystem::path>{dir / "ORGCOPY.xlsx"});
  EXPECT_EQ(host.panel(1).front(), "土地調査表を出力中");
}

}  // namespace
}  // namespace zamru::test
