/*
 * Builds, as a part map, a workbook of the kind spreadsheet programs save. The minimal workbook
 * from package_fixture.h is made first and then edited by inserting text at found markers. After
 * that, parts are added for a table, two drawings, two charts and a chart sheet. Each added part
 * is reached through a relationship from the part that uses it and gets a content-type override.
 * Both charts plot cells of "表".
 */
#pragma once
// What workbooks made in Excel or LibreOffice hold besides cells, written by hand so that
// each part is plain to see: a sheet "表" with a table, a chart drawn over it and strings
// counted in the shared table (the table left out on request), and a chart sheet "グラフ" plotting the same cells.
#include "package_fixture.h"

namespace zamru::test {

inline Parts realWorldWorkbook(bool withTable = true) {
  const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
  const std::string rels = decl + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  const std::string relNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  // Because the text starts with <sheetViews, minimalWorkbook takes it as the whole worksheet
  // body. The views, margins, drawing and table links therefore stay in the order written here.
  const std::string sheet =
      "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
      "<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>"
      "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>2</v></c><c r=\"B2\"><v>10</v></c></row>"
      "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>3</v></c><c r=\"B3\"><v>20</v></c></row></sheetData>"
      "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
      "<drawing r:id=\"rId1\"/>" + std::string(withTable ? "<tableParts count=\"1\"><tablePart r:id=\"rId2\"/></tableParts>" : "");
  // Cells A1, B1, A2 and A3 each refer once to shared strings 0 to 3. B2 and B3 hold the numbers
  // 10 and 20 that the charts plot.
  Parts p = minimalWorkbook({{1, {"表", sheet}}}, "<si><t>地目</t></si><si><t>面積</t></si><si><t>田</t></si><si><t>畑</t></si>", "", "<xf numFmtId=\"0\"/>");
  auto& ws = p["xl/worksheets/sheet1.xml"];
  // Inserting 11 characters past the match, just after "<worksheet ", declares the r prefix used
  // by the drawing and tablePart elements.
  ws.replace(ws.find("<worksheet xmlns=\"") + 11, 0, "xmlns:r=\"" + relNs + "\" ");
  // Inserted just after "<sst ". Four references to four distinct strings give count and
  // uniqueCount of 4.
  p["xl/sharedStrings.xml"].replace(p["xl/sharedStrings.xml"].find("<sst ") + 5, 0, "count=\"4\" uniqueCount=\"4\" ");
  // rId1 links the drawing. rId2 links the table, and only when withTable is set.
  p["xl/worksheets/_rels/sheet1.xml.rels"] =
      rels + "<Relationship Id=\"rId1\" Type=\"" + relNs + "/drawing\" Target=\"../drawings/drawing1.xml\"/>" +
      (withTable ? "<Relationship Id=\"rId2\" Type=\"" + relNs + "/table\" Target=\"../tables/table1.xml\"/>" : "") + "</Relationships>";
  // Written whatever withTable is. It covers the three filled rows, and its column names repeat
  // the header texts in A1 and B1.
  p["xl/tables/table1.xml"] =
      decl + "<table xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" id=\"1\" name=\"売上\" displayName=\"売上\" ref=\"A1:B3\">"
             "<autoFilter ref=\"A1:B3\"/><tableColumns count=\"2\"><tableColumn id=\"1\" name=\"地目\"/><tableColumn id=\"2\" name=\"面積\"/>"
             "</tableColumns><tableStyleInfo name=\"TableStyleMedium2\" showRowStripes=\"1\"/></table>";
  // Shared by both drawings. Its r:id resolves through each drawing's own relationships, where
  // rId1 leads to chart1 or chart2.
  const std::string chartFrame =
      "<xdr:graphicFrame macro=\"\"><xdr:nvGraphicFramePr><xdr:cNvPr id=\"2\" name=\"グラフ 1\"/><xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr>"
      "<xdr:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"0\" cy=\"0\"/></xdr:xfrm><a:graphic>"
      "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"><c:chart xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
      "r:id=\"rId1\"/></a:graphicData></a:graphic></xdr:graphicFrame><xdr:clientData/>";
  // Spans columns 3 to 8 between the given zero-based rows. frame("1", "8") covers sheet rows 2 to
  // 9.
  auto frame = [&](const std::string& from, const std::string& to) {
    return "<xdr:twoCellAnchor><xdr:from><xdr:col>3</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>" + from +
           "</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>8</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>" + to +
           "</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>" + chartFrame + "</xdr:twoCellAnchor>";
  };
  // Declares the xdr, a and r prefixes used by the anchors and chartFrame. chartFrame declares c
  // itself.
  const std::string drawingRoot =
      decl + "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
             "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" xmlns:r=\"" + relNs + "\">";
  p["xl/drawings/drawing1.xml"] = drawingRoot + frame("1", "8") + "</xdr:wsDr>";
  p["xl/drawings/_rels/drawing1.xml.rels"] = rels + "<Relationship Id=\"rId1\" Type=\"" + relNs + "/chart\" Target=\"../charts/chart1.xml\"/></Relationships>";
  // Categories come from A2:A3 of sheetRef and values from B2:B3. The two axes name each other
  // through axId and crossAx.
  auto chart = [&](const std::string& sheetRef) {
    return decl + "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
                  "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" xmlns:r=\"" + relNs + "\"><c:chart><c:plotArea><c:layout/>"
                  "<c:barChart><c:barDir val=\"col\"/><c:grouping val=\"clustered\"/><c:ser><c:idx val=\"0\"/><c:order val=\"0\"/>"
                  "<c:cat><c:strRef><c:f>" + sheetRef + "!$A$2:$A$3</c:f></c:strRef></c:cat>"
                  "<c:val><c:numRef><c:f>" + sheetRef + "!$B$2:$B$3</c:f></c:numRef></c:val></c:ser>"
                  "<c:axId val=\"1\"/><c:axId val=\"2\"/></c:barChart>"
                  "<c:catAx><c:axId val=\"1\"/><c:scaling/><c:delete val=\"0\"/><c:axPos val=\"b\"/><c:crossAx val=\"2\"/></c:catAx>"
                  "<c:valAx><c:axId val=\"2\"/><c:scaling/><c:delete val=\"0\"/><c:axPos val=\"l\"/><c:crossAx val=\"1\"/></c:valAx>"
                  "</c:plotArea></c:chart></c:chartSpace>";
  };
  // chart1 is reached through the worksheet's drawing and chart2 through the chart sheet's.
  p["xl/charts/chart1.xml"] = chart("表");
  p["xl/charts/chart2.xml"] = chart("表");
  // The chart sheet: a sheet of the workbook that is no worksheet.
  p["xl/chartsheets/sheet1.xml"] =
      decl + "<chartsheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"" + relNs +
      "\"><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews><drawing r:id=\"rId1\"/></chartsheet>";
  p["xl/chartsheets/_rels/sheet1.xml.rels"] = rels + "<Relationship Id=\"rId1\" Type=\"" + relNs + "/drawing\" Target=\"../drawings/drawing2.xml\"/></Relationships>";
  // A chart sheet has no cells, so this frame is placed by a fixed position and size instead of
  // between cells.
  p["xl/drawings/drawing2.xml"] = drawingRoot + "<xdr:absoluteAnchor><xdr:pos x=\"0\" y=\"0\"/><xdr:ext cx=\"8000000\" cy=\"5000000\"/>" + chartFrame +
                                  "</xdr:absoluteAnchor></xdr:wsDr>";
  p["xl/drawings/_rels/drawing2.xml.rels"] = rels + "<Relationship Id=\"rId1\" Type=\"" + relNs + "/chart\" Target=\"../charts/chart2.xml\"/></Relationships>";
  auto& wb = p["xl/workbook.xml"];
  // Listed after "表" under rId9, an id that none of minimalWorkbook's relationships use.
  wb.replace(wb.find("</sheets>"), 0, "<sheet name=\"グラフ\" sheetId=\"2\" r:id=\"rId9\"/>");
  // Placed before <sheets> and after workbookPr, the order the workbook schema requires.
  wb.replace(wb.find("<sheets>"), 0, "<bookViews><workbookView/></bookViews>");
  auto& wbRels = p["xl/_rels/workbook.xml.rels"];
  wbRels.replace(wbRels.find("</Relationships>"), 0, "<Relationship Id=\"rId9\" Type=\"" + relNs + "/chartsheet\" Target=\"chartsheets/sheet1.xml\"/>");
  auto& types = p["[Content_Types].xml"];
  std::string more;
  // Gathers one override per added part for a single insertion. The .rels parts need none, since
  // the Default for their extension covers them.
  auto over = [&](const std::string& part, const std::string& type) {
    more += "<Override PartName=\"/" + part + "\" ContentType=\"application/vnd.openxmlformats-officedocument." + type + "\"/>";
  };
  over("xl/tables/table1.xml", "spreadsheetml.table+xml");
  over("xl/drawings/drawing1.xml", "drawing+xml");
  over("xl/drawings/drawing2.xml", "drawing+xml");
  over("xl/charts/chart1.xml", "drawingml.chart+xml");
  over("xl/charts/chart2.xml", "drawingml.chart+xml");
  over("xl/chartsheets/sheet1.xml", "spreadsheetml.chartsheet+xml");
  types.replace(types.find("</Types>"), 0, more);
  return p;
}

}  // namespace zamru::test
