// Workbooks made in Excel or LibreOffice hold tables, charts and chart sheets; the engine
// must keep them sound or refuse clearly, never write a file Excel repairs.
#include <gtest/gtest.h>

#include <sstream>

#include "excel/dump.h"
#include "excel/workbook.h"
#include "excel/workbook_view.h"
#include "excel/worksheet.h"
#include "real_world_fixture.h"
#include "support/paths.h"

namespace zamru::excel {
namespace {

std::filesystem::path realWorld(const std::string& name, bool withTable = true) {
  const auto file = test::scratchDir("real-world-" + name) / "book.xlsx";
  test::writePackage(file, test::realWorldWorkbook(withTable));
  return file;
}

std::string attr(const std::string& xml, const std::string& name) {
  const auto at = xml.find(" " + name + "=\"");
  if (at == std::string::npos) return {};
  const auto v = at + name.size() + 3;
  return xml.substr(v, xml.find('"', v) - v);
}

TEST(RealWorld, ACopiedSheetGetsItsOwnTableAndAChartOfItsOwnCells) {
  const auto file = realWorld("copy");
  const auto original = test::readAllParts(file);
  {
    Workbook wb(file);
    wb.copySheet("表", "表", "表 (2)");
    wb.save();
  }
  const auto parts = test::readAllParts(file);
  // The copy (sheet2) owns table2 and drawing3, whose chart is a new part.
  const auto rels = parts.at("xl/worksheets/_rels/sheet2.xml.rels");
  EXPECT_NE(rels.find("../tables/table2.xml"), std::string::npos) << rels;
  const auto table = parts.at("xl/tables/table2.xml");
  EXPECT_EQ(attr(table, "id"), "2");
  EXPECT_EQ(attr(table, "name"), "売上_2");
  EXPECT_EQ(attr(table, "displayName"), "売上_2");
  EXPECT_EQ(parts.at("xl/tables/table1.xml"), original.at("xl/tables/table1.xml"));
  const auto drawingRels = parts.at("xl/drawings/_rels/drawing3.xml.rels");
  EXPECT_NE(drawingRels.find("../charts/chart3.xml"), std::string::npos) << drawingRels;
  const auto chart = parts.at("xl/charts/chart3.xml");
  EXPECT_NE(chart.find("<c:f>'表 (2)'!$B$2:$B$3</c:f>"), std::string::npos) << chart;
  EXPECT_EQ(parts.at("xl/charts/chart1.xml"), original.at("xl/charts/chart1.xml"));
  EXPECT_NE(parts.at("[Content_Types].xml").find("/xl/charts/chart3.xml"), std::string::npos);
  EXPECT_NE(parts.at("[Content_Types].xml").find("/xl/tables/table2.xml"), std::string::npos);
  // The original stays the active sheet and the selected tab.
  EXPECT_EQ(attr(parts.at("xl/workbook.xml"), "activeTab"), "1");
  EXPECT_NE(parts.at("xl/worksheets/sheet1.xml").find("tabSelected=\"1\""), std::string::npos);
  EXPECT_EQ(parts.at("xl/worksheets/sheet2.xml").find("tabSelected=\"1\""), std::string::npos);
  // Eight cells now refer to the four strings.
  EXPECT_EQ(attr(parts.at("xl/sharedStrings.xml"), "count"), "8");
}

TEST(RealWorld, RefusesMergesOverTablesOrPastTheSheetAndPastesOfCharts) {
  Workbook wb(realWorld("refuse"));
  auto& ws = wb.sheet("表");
  try {
    ws.mergeRange({{3, 2}, {4, 3}});
    FAIL();
  } catch (const ExcelError& e) {
    EXPECT_NE(std::string(e.what()).find("テーブル「売上」"), std::string::npos) << e.what();
  }
  EXPECT_THROW(ws.mergeRange({{kMaxRow, 1}, {kMaxRow + 1, 1}}), ExcelError);
  EXPECT_THROW(ws.mergeRange({{10, kMaxCol}, {10, kMaxCol + 1}}), ExcelError);
  ws.mergeRange({{10, kMaxCol - 1}, {kMaxRow, kMaxCol}});  // up to the edge is fine
}

TEST(RealWorld, APastedBlockNeverGivesAChartASecondFrame) {
  Workbook wb(realWorld("chart-paste", false));
  auto& ws = wb.sheet("表");
  const auto block = ws.copyRows(1, 10);
  try {
    ws.pasteRows(block, 20);
    FAIL();
  } catch (const ExcelError& e) {
    EXPECT_NE(std::string(e.what()).find("グラフを含む行は貼り付けられません"), std::string::npos) << e.what();
  }
  ws.pasteRows(ws.copyRows(11, 12), 20);  // rows without the chart paste as ever
}

TEST(RealWorld, DumpListsChartSheetsAmongTheCells) {
  std::ostringstream out;
  dumpWorkbook(realWorld("dump"), "", out);
  EXPECT_NE(out.str().find("表!A2\t田\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("グラフ!chartsheet\n"), std::string::npos) << out.str();
}

TEST(RealWorld, SharedStringCountFollowsWrittenAndOverwrittenCells) {
  const auto file = realWorld("count");
  {
    Workbook wb(file);
    auto& ws = wb.sheet("表");
    ws.setText(2, 1, "宅地");  // replaces a shared string: still one reference
    ws.setText(5, 1, "田");    // one more
    ws.clearValue(3, 1);       // one less
    wb.save();
  }
  const auto sst = test::readPart(file, "xl/sharedStrings.xml");
  EXPECT_EQ(attr(sst, "count"), "4");
  EXPECT_EQ(attr(sst, "uniqueCount"), "5");
}

}  // namespace
}  // namespace zamru::excel
