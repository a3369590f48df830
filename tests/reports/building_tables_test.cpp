// The building register table and its list on small hand-made sites: two co-owners a
// page, floor-area lines, the unregistered owner, serial numbers shared with the land
// survey table, and every box of the tab in one run.
#include "data/orders.h"
#include "reports/common/parcel_text.h"
#include "reports/register/building_tables.h"
#include "survey_fixture.h"

namespace zamru::test {
namespace {

using reports::CommonBatchChoices;

int building(SiteBuilder& s, const std::string& code, std::initializer_list<std::pair<int, std::string>> more) {
  const int r = s.parcel({{2, "市"}, {8, code}, {29, code}, {41, "居宅"}, {31, "住所"}, {32, "所有者"}});
  for (const auto& [c, v] : more) s.site.land(r, c) = Cell::fromText(v);
  return r;
}

CommonBatchChoices tables() {
  CommonBatchChoices c;
  c.chk6 = c.chk61 = true;
  return c;
}

TEST(FloorAreas, OneLinePerFloorAndNothingForNone) {
  EXPECT_EQ(reports::FloorAreas(Cell::fromText("62.10/31.94/12.42")), "62.10㎡\n31.94㎡\n12.42㎡");
  EXPECT_EQ(reports::FloorAreas(Cell::fromNumber(33.05)), "33.05㎡");
  EXPECT_EQ(reports::FloorAreas(Cell{}), "");
}

// Five co-owners take three pages (2 + 2 + 1), each page with the building; a parcel
// without a building is skipped; the list names the owner with the others counted.
TEST(BuildingTable, TwoCoOwnersAPage) {
  SiteBuilder s;
  s.parcel({{8, "9"}, {29, "9"}});  // no building
  const int r = building(s, "10", {{42, "62.10/31.94/12.42"}, {45, "抵当権"}});
  s.coOwned(r, 5);
  building(s, "11", {{31, "未登記"}, {32, "表題部の人"}});
  SettingsItems items;
  items.setNumber(47, 1);
  items.setText(37, "5");
  auto run = runBatch(s.site, items, "building-coowners", tables());
  const std::string sheet = reports::kBuildingSheet;
  EXPECT_EQ(run->book->sheetNames(), (std::vector<std::string>{sheet, reports::kBuildingListSheet}));
  for (int page = 0; page < 3; ++page) {
    const int b = page * 25;
    EXPECT_EQ(run->text(sheet, b + 5, 4), "市10") << page;
    EXPECT_EQ(run->text(sheet, b + 6, 13), "62.10㎡\n31.94㎡\n12.42㎡") << page;
    EXPECT_EQ(run->text(sheet, b + 3, 14), "6") << page;  // the land survey table's number of position 2
  }
  EXPECT_EQ(run->text(sheet, 9, 6), "共有者1");
  EXPECT_EQ(run->text(sheet, 9, 14), "5分の1");
  EXPECT_EQ(run->text(sheet, 10, 6), "住所1");
  EXPECT_EQ(run->text(sheet, 11, 6), "共有者2");
  EXPECT_EQ(run->text(sheet, 25 + 9, 6), "共有者3");
  EXPECT_EQ(run->text(sheet, 50 + 9, 6), "共有者5");
  EXPECT_EQ(run->text(sheet, 50 + 11, 6), "");
  // The unregistered owner: only the title owner, on the fourth page.
  EXPECT_EQ(run->text(sheet, 75 + 13, 6), "表題部の人");
  EXPECT_EQ(run->text(sheet, 75 + 10, 6), "");
  EXPECT_EQ(run->text(sheet, 75 + 3, 14), "7");
  EXPECT_EQ(run->text(sheet, 100 + 5, 4), "");  // no fifth page
  const std::string list = reports::kBuildingListSheet;
  EXPECT_EQ(run->text(list, 7, 1), "10");
  EXPECT_EQ(run->text(list, 7, 39), "所有者 外4名");
  EXPECT_EQ(run->text(list, 7, 45), "有");
  EXPECT_EQ(run->text(list, 8, 1), "11");
  EXPECT_EQ(run->text(list, 8, 45), "無");
  EXPECT_EQ(run->text(list, 9, 1), "");
  EXPECT_EQ(run->host.panel(1), (std::vector<std::string>{"建物の登記記録調査表を出力中",
                                                          "建物の登記記録調査表（一覧）を出力中", ""}));
}

// The agriculture-ministry form: one row lower from the floor areas on, the right-hand
// cells one column further, and the free cells one row lower than their template cells.
TEST(BuildingTable, FarmFormMovesByTheOffset) {
  SiteBuilder s;
  building(s, "10", {{42, "50"}, {39, "新築"}, {51, "10番"}, {44, "目的"}, {38, "不動産番号"}, {23, "備考欄"}});
  SettingsItems items;
  items.setNumber(102, 1);
  items.setNumber(47, 1);
  auto run = runBatch(s.site, items, "building-farm", tables());
  const std::string sheet = reports::kBuildingSheetFarm;
  EXPECT_EQ(run->book->sheetNames(), (std::vector<std::string>{sheet, reports::kBuildingListSheet}));
  EXPECT_EQ(run->text(sheet, 3, 15), "10");
  EXPECT_EQ(run->text(sheet, 6, 4), "10番");
  EXPECT_EQ(run->text(sheet, 7, 4), "居宅");
  EXPECT_EQ(run->text(sheet, 7, 14), "50㎡");
  EXPECT_EQ(run->text(sheet, 8, 7), "新築");
  EXPECT_EQ(run->text(sheet, 11, 6), "所有者");
  EXPECT_EQ(run->text(sheet, 12, 6), "住所");
  EXPECT_EQ(run->text(sheet, 16, 6), "目的");
  EXPECT_EQ(run->text(sheet, 20, 6), "不動産番号");  // free cell (19, 6) holds 38
  EXPECT_EQ(run->text(sheet, 25, 2), "備考欄");      // free cell (24, 2) holds 23
}

// Every box of the tab in one run: one workbook, the documents in the batch's order.
TEST(CommonBatchAllDocuments, OneWorkbookInBatchOrder) {
  SiteBuilder s;
  const int owner = s.person({{1, "青木"}});
  building(s, "10", {{35, std::to_string(owner)}, {33, "2024/10/15"}});
  SilentHost quiet;
  BuildOrders(s.site, SettingsItems{}, quiet);
  CommonBatchChoices all = tables();
  all.chk1 = all.chk5 = true;
  auto run = runBatch(s.site, SettingsItems{}, "batch-all", all);
  EXPECT_EQ(run->book->sheetNames(),
            (std::vector<std::string>{"土地登記簿調査表", "立会名簿", "建物登記簿", "建物一覧"}));
  EXPECT_EQ(run->host.panel(1), (std::vector<std::string>{"土地調査表を出力中", "立会人名簿を出力中",
                                                          "建物の登記記録調査表を出力中",
                                                          "建物の登記記録調査表（一覧）を出力中", ""}));
  EXPECT_EQ(run->text("立会名簿", 4, 2), "青木");
}

}  // namespace
}  // namespace zamru::test
