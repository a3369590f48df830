// The pitfalls of editing a template in place, each on a package small enough to see.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>

#include "excel/dump.h"
#include "text/escape.h"
#include "excel/workbook.h"
#include "excel/workbook_view.h"
#include "excel/worksheet.h"
#include "package_fixture.h"
#include "support/paths.h"
#include "template_fixture.h"

namespace zamru::excel {
namespace {

using test::minimalWorkbook;

// Shared string 0 is plain "地目". String 1 has two runs and a phonetic run; reading a cell joins
// the runs into 山田太郎 and leaves out the phonetic text.
const char* kStrings = R"(<si><t>地目</t></si><si><r><t>山田</t></r><r><rPr><b/></rPr><t>太郎</t></r><rPh sb="0" eb="2"><t>ヤマダ</t></rPh></si>)";
// Two cell formats, so that cells marked s="1" refer to one that exists.
const char* kXfs = R"(<xf numFmtId="0"/><xf numFmtId="0"/>)";

// Writes a minimal package holding sheet 一 and, when sheet2 is given, sheet 二, each in a scratch
// folder of its own.
std::filesystem::path book(const std::string& name, const std::string& sheet1, const std::string& sheet2 = "") {
  const auto file = test::scratchDir("engine-" + name) / "book.xlsx";
  std::map<int, std::pair<std::string, std::string>> sheets{{1, {"一", sheet1}}};
  if (!sheet2.empty()) sheets[2] = {"二", sheet2};
  test::writePackage(file, minimalWorkbook(sheets, kStrings, "", kXfs));
  return file;
}

// Returns the raw XML of worksheet part n.
std::string sheetXml(const std::filesystem::path& file, int n = 1) { return test::readPart(file, "xl/worksheets/sheet" + std::to_string(n) + ".xml"); }

// Collects the row numbers in the order the rows appear in the XML.
std::vector<int> rowNumbers(const std::string& xml) {
  std::vector<int> out;
  const std::regex row("<row r=\"(\\d+)\"");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), row); it != std::sregex_iterator(); ++it) out.push_back(std::stoi((*it)[1]));
  return out;
}

// Copies rows 1–2 over rows 5–6. Row 5 is replaced entirely (its D5 disappears), row 6 is created,
// and rows 7 and 10 are left alone.
TEST(Engine, PastingBetweenRowsOverwritesInOrderWithFormatsAndHeights) {
  const auto file = book("paste",
                         R"(<row r="1" ht="20" customHeight="1"><c r="A1" s="1"/><c r="B1" t="s"><v>0</v></c></row>)"
                         R"(<row r="2"><c r="C2"><v>2</v></c><c r="D2"><f>A2*2+$A$1+A9</f><v>0</v></c></row><row r="5"><c r="A5"><v>5</v></c><c r="D5"><v>55</v></c></row>)"
                         R"(<row r="7"><c r="A7"><v>7</v></c></row><row r="10"><c r="A10"><v>10</v></c></row>)");
  {
    Workbook wb(file);
    auto& s = wb.sheet("一");
    s.pasteRows(s.copyRows(1, 2), 5);
    wb.save();
  }
  const auto xml = sheetXml(file);
  EXPECT_EQ(rowNumbers(xml), (std::vector<int>{1, 2, 5, 6, 7, 10}));
  EXPECT_NE(xml.find(R"(<row r="5" ht="20" customHeight="1"><c r="A5" s="1"/><c r="B5" t="s"><v>0</v></c></row>)"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("D5"), std::string::npos) << "the old row 5 was overwritten";
  // Relative references move down by four (A2 to A6, A9 to A13), $A$1 stays, and the copied height
  // and format go with the row.
  EXPECT_NE(xml.find(R"(<row r="6"><c r="C6"><v>2</v></c><c r="D6"><f>A6*2+$A$1+A13</f><v>0</v></c></row>)"), std::string::npos) << xml;
  EXPECT_NE(xml.find(R"(<c r="D2"><f>A2*2+$A$1+A9</f>)"), std::string::npos) << "the source keeps its formula";
}

TEST(Engine, AWorkbookWithoutStringsGetsATable) {
  const auto file = test::scratchDir("engine-no-strings") / "book.xlsx";
  auto parts = minimalWorkbook({{1, {"一", R"(<row r="1"><c r="A1"><v>1</v></c></row>)"}}}, "", "", kXfs);
  parts.erase("xl/sharedStrings.xml");
  auto& rels = parts["xl/_rels/workbook.xml.rels"];
  // Cuts the shared-strings relationship, taking the text from its start up to the relationship
  // that follows it.
  rels.erase(rels.find("<Relationship Id=\"rIdS\""), rels.find("<Relationship Id=\"rIdY\"") - rels.find("<Relationship Id=\"rIdS\""));
  auto& types = parts["[Content_Types].xml"];
  const auto sst = types.find("<Override PartName=\"/xl/sharedStrings.xml\"");
  // Removes the content-type override up to and including its closing "/>" (two characters).
  types.erase(sst, types.find("/>", sst) + 2 - sst);
  test::writePackage(file, parts);
  {
    Workbook wb(file);
    // The first text written makes the engine create the shared-strings part, register its content
    // type, and hold one entry.
    wb.sheet(1).setText(2, 1, "新");
    wb.save();
  }
  EXPECT_EQ(openXlsxForReading(file)->sheet(1)->cell(2, 1), Cell::fromText("新"));
  EXPECT_NE(test::readPart(file, "[Content_Types].xml").find("/xl/sharedStrings.xml"), std::string::npos);
  EXPECT_NE(test::readPart(file, "xl/sharedStrings.xml").find("uniqueCount=\"1\"><si><t>新</t></si></sst>"), std::string::npos)
      << test::readPart(file, "xl/sharedStrings.xml");
}

TEST(Engine, WritingAppendsSharedStringsAndNeverRewritesOldOnes) {
  const auto file = book("strings", R"(<row r="1"><c r="A1" t="s"><v>1</v></c></row>)");
  // A snapshot, to show the old entries are kept byte for byte.
  const auto before = test::readPart(file, "xl/sharedStrings.xml");
  {
    Workbook wb(file);
    auto& s = wb.sheet(1);
    // Equal to the existing plain entry 0, so the cell reuses index 0.
    s.setText(2, 1, "地目");
    // Leading space and a line break: appended as entry 2 with xml:space="preserve".
    s.setText(3, 1, " 新しい\n行");
    s.setNumber(4, 1, 0.1);
    s.setText(1, 2, "");
    EXPECT_EQ(s.cell(3, 1), Cell::fromText(" 新しい\n行"));
    EXPECT_EQ(s.cell(1, 1), Cell::fromText("山田太郎"));
    wb.save();
  }
  const auto after = test::readPart(file, "xl/sharedStrings.xml");
  const auto firstSi = before.find("<si>");
  // Subtracting 6 drops the closing "</sst>"; comparing from the first <si> skips the header,
  // whose counts change.
  EXPECT_EQ(after.substr(0, before.size() - 6).substr(firstSi), before.substr(firstSi, before.size() - 6 - firstSi));
  EXPECT_EQ(after.substr(before.size() - 6), "<si><t xml:space=\"preserve\"> 新しい\n行</t></si></sst>");
  const auto xml = sheetXml(file);
  EXPECT_NE(xml.find(R"(<c r="A2" t="s"><v>0</v></c>)"), std::string::npos) << "an equal plain text is reused";
  EXPECT_NE(xml.find(R"(<c r="A3" t="s"><v>2</v></c>)"), std::string::npos);
  EXPECT_NE(xml.find(R"(<c r="A4"><v>0.1</v></c>)"), std::string::npos);
  EXPECT_EQ(openXlsxForReading(file)->sheet(1)->cell(3, 1), Cell::fromText(" 新しい\n行"));
}

// Clearing drops values and formulas but keeps each cell's s attribute. Merging keeps only the
// top-left value.
TEST(Engine, ClearingKeepsFormatsAndMergingKeepsTheTopLeftValue) {
  const auto file = book("clear", R"(<row r="1"><c r="A1" s="1"><v>1</v></c><c r="B1" s="1" t="s"><v>0</v></c><c r="C1"><f>A1*2</f><v>2</v></c></row>)"
                                  R"(<row r="2"><c r="A2" s="1"><v>3</v></c><c r="B2"><v>4</v></c></row>)");
  {
    Workbook wb(file);
    auto& s = wb.sheet(1);
    s.clearRange({{1, 1}, {1, 3}});
    s.mergeRange({{2, 1}, {2, 2}});
    // Overlaps the A2:B2 merge just made, so it is refused.
    EXPECT_THROW(s.mergeRange({{2, 2}, {3, 3}}), ExcelError);
    wb.save();
  }
  const auto xml = sheetXml(file);
  EXPECT_NE(xml.find(R"(<row r="1"><c r="A1" s="1"/><c r="B1" s="1"/><c r="C1"/></row>)"), std::string::npos) << xml;
  EXPECT_NE(xml.find(R"(<row r="2"><c r="A2" s="1"><v>3</v></c><c r="B2"/></row>)"), std::string::npos) << xml;
  EXPECT_NE(xml.find(R"(<mergeCells count="1"><mergeCell ref="A2:B2"/></mergeCells>)"), std::string::npos);
}

// Merged ranges listed out of order, some reaching far below their first row: a paste
// unmerges a tall range that starts well above it, a merge that meets one is refused,
// and ranges cut at the top of deleted rows come out in reading order.
TEST(Engine, MergesFollowPastesMergesAndDeletionsAnywhereOnTheSheet) {
  // Eight merges, listed out of reading order; C2:C9 and H12:H30 each span many rows.
  const auto file = book("merges", R"(<sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData><mergeCells count="8">)"
                                   R"(<mergeCell ref="A20:B20"/><mergeCell ref="C2:C9"/><mergeCell ref="A1:B1"/><mergeCell ref="D1:E2"/>)"
                                   R"(<mergeCell ref="A5:B5"/><mergeCell ref="H12:H30"/><mergeCell ref="J14:K16"/><mergeCell ref="F15:G17"/></mergeCells>)");
  Workbook wb(file);
  auto& s = wb.sheet(1);
  const auto names = [&] {
    std::vector<std::string> out;
    for (const auto& m : s.merges()) out.push_back(rangeName(m));
    return out;
  };
  // Rows 1–2 pasted at 8 bring A8:B8 and D8:E9. C2:C9 reaches row 8, so it is removed. The list
  // comes back in reading order.
  s.pasteRows(s.copyRows(1, 2), 8);
  EXPECT_EQ(names(), (std::vector<std::string>{"A1:B1", "D1:E2", "A5:B5", "A8:B8", "D8:E9", "H12:H30", "J14:K16", "F15:G17", "A20:B20"}));
  // C10:C11 meets neither D8:E9 nor C2:C9, which is gone, so the merge is accepted.
  s.mergeRange({{10, 3}, {11, 3}});
  EXPECT_THROW(s.mergeRange({{25, 8}, {25, 9}}), ExcelError) << "H12:H30 reaches row 25";
  EXPECT_THROW(s.mergeRange({{3, 5}, {8, 5}}), ExcelError) << "D8:E9 starts in the last row";
  // Deleting rows 13–15 (three rows) gives H12:H30 → H12:H27 and F15:G17 → F13:G14. J14:K16 keeps
  // only row 16, now J13:K13, and A20:B20 → A17:B17.
  s.deleteRows(13, 15);
  EXPECT_EQ(names(), (std::vector<std::string>{"A1:B1", "D1:E2", "A5:B5", "A8:B8", "D8:E9", "C10:C11", "H12:H27", "F13:G14", "J13:K13", "A17:B17"}));
}

// Each case must throw ExcelError, whose text contains the given word.
TEST(Engine, RefusesWhatItCannotMoveSafely) {
  struct Case {
    const char* what;
    std::string sheet;
    std::function<void(Workbook&)> operation;
    const char* message;
  } cases[] = {
      {"shared formula below deleted rows",
       R"(<row r="1"><c r="A1"><v>1</v></c></row><row r="3"><c r="B3"><f t="shared" ref="B3:B4" si="0">A3</f><v>0</v></c></row>)",
       [](Workbook& wb) { wb.sheet(1).deleteRows(1, 1); }, "共有数式"},
      {"shared formula in a copied block", R"(<row r="1"><c r="B1"><f t="shared" ref="B1:B2" si="0">A1</f><v>0</v></c></row>)",
       [](Workbook& wb) { wb.sheet(1).copyRows(1, 2); }, "共有数式"},
      {"shared formula under a pasted block",
       R"(<row r="1"><c r="A1"><v>1</v></c></row><row r="3"><c r="B3"><f t="shared" ref="B3:B4" si="0">A3</f><v>0</v></c></row>)",
       [](Workbook& wb) { auto& s = wb.sheet(1); s.pasteRows(s.copyRows(1, 1), 3); }, "共有数式"},
      {"comments", R"(<sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData><legacyDrawing r:id="rId1"/>)",
       [](Workbook& wb) { wb.sheet(1).deleteRows(1, 1); }, "コメント"},
      {"tables", R"(<sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData><tableParts count="1"><tablePart r:id="rId1"/></tableParts>)",
       [](Workbook& wb) { auto& s = wb.sheet(1); s.pasteRows(s.copyRows(1, 1), 5); }, "テーブル"},
      {"the last sheet", "", [](Workbook& wb) { wb.deleteSheet("一"); }, "最後"},
      {"a name with a slash", "", [](Workbook& wb) { wb.copySheet("一", "一", "a/b"); }, "使えません"},
      {"a name of 32 characters", "", [](Workbook& wb) { wb.copySheet("一", "一", std::string(32, 'x')); }, "使えません"},
      {"a name in use", "", [](Workbook& wb) { wb.copySheet("一", "一", "一"); }, "既に"},
      {"a footer over 255 characters", "", [](Workbook& wb) { wb.sheet(1).setRightFooter(std::string(254, 'x')); }, "255"},
      {"an absent sheet", "", [](Workbook& wb) { wb.sheet("無い"); }, "無い"},
  };
  // A fresh package for each case, so a case cannot see another's changes.
  for (const auto& c : cases) {
    const auto file = book("refuse", c.sheet);
    const auto before = test::readAllParts(file);
    Workbook wb(file);
    try {
      c.operation(wb);
      ADD_FAILURE() << c.what;
    } catch (const ExcelError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
    // Nothing is saved here, so this checks only that a refused operation writes nothing to the
    // file by itself.
    EXPECT_EQ(test::readAllParts(file), before) << c.what;
  }
}

// setRightFooter replaces only the right section and keeps the left, center and header sections.
// Its headerFooter must stay directly before rowBreaks.
TEST(Engine, RightFooterKeepsTheOtherSections) {
  struct Case {
    const char* headerFooter;
    const char* text;
    const char* expected;
  } cases[] = {
      {"", "1/3", "<headerFooter><oddFooter>&amp;R1/3</oddFooter></headerFooter>"},
      {"<headerFooter><oddHeader>&amp;C題</oddHeader><oddFooter>&amp;L左&amp;C中&amp;R旧</oddFooter></headerFooter>", "A&B",
       "<headerFooter><oddHeader>&amp;C題</oddHeader><oddFooter>&amp;L左&amp;C中&amp;RA&amp;&amp;B</oddFooter></headerFooter>"},
      {"<headerFooter differentFirst=\"1\"><oddFooter>頁 &amp;P</oddFooter></headerFooter>", "右",
       "<headerFooter differentFirst=\"1\"><oddFooter>&amp;C頁 &amp;P&amp;R右</oddFooter><firstFooter>&amp;R右</firstFooter></headerFooter>"},
  };
  for (const auto& c : cases) {
    // A pageMargins element before and a rowBreaks element after, so the checks can see where
    // headerFooter is placed.
    const auto file = book("footer", std::string("<sheetData/><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>") +
                                         c.headerFooter + "<rowBreaks count=\"1\" manualBreakCount=\"1\"><brk id=\"3\" max=\"16383\" man=\"1\"/></rowBreaks>");
    {
      // In the second case A&B becomes A&&B, the doubled & standing for a literal one, and is then
      // escaped as XML. In the third, text with no section code is kept as the center section, and
      // differentFirst also receives a firstFooter.
      Workbook wb(file);
      wb.sheet(1).setRightFooter(c.text);
      wb.save();
    }
    const auto xml = sheetXml(file);
    EXPECT_NE(xml.find(std::string(c.expected) + "<rowBreaks"), std::string::npos) << xml;
  }
}

// Adding a text box creates a drawing part with its relationship and content type, and puts the
// drawing element after rowBreaks and before extLst.
TEST(Engine, ATextBoxCreatesTheDrawingInSchemaOrder) {
  const auto file = book("textbox", R"(<sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData><pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>)"
                                    R"(<rowBreaks count="1" manualBreakCount="1"><brk id="3" max="16383" man="1"/></rowBreaks><extLst/>)");
  {
    Workbook wb(file);
    // Left 10 and top 20 points, 50 by 100 points, vertical text, a 10.5-point font and red text.
    wb.sheet(1).addTextBox({10, 20, 50, 100, "縦\n書き", true, "ＭＳ 明朝", 10.5, true, "FF0000"});
    wb.save();
  }
  const auto xml = sheetXml(file);
  EXPECT_NE(xml.find(R"(</rowBreaks><drawing r:id="rId1"/><extLst/>)"), std::string::npos) << xml;
  EXPECT_NE(xml.find("xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""), std::string::npos);
  EXPECT_NE(test::readPart(file, "xl/worksheets/_rels/sheet1.xml.rels").find("Target=\"../drawings/drawing1.xml\""), std::string::npos);
  EXPECT_NE(test::readPart(file, "[Content_Types].xml").find("/xl/drawings/drawing1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml"),
            std::string::npos);
  const auto drawing = test::readPart(file, "xl/drawings/drawing1.xml");
  // At 12700 EMU per point, 10 pt is 127000 and 20 pt is 254000; the font size 10.5 is written as
  // 1050.
  for (const char* piece : {"vert=\"eaVert\"", "<a:spAutoFit/>", "sz=\"1050\"", "<a:latin typeface=\"ＭＳ 明朝\"/><a:ea typeface=\"ＭＳ 明朝\"/>",
                            "<a:srgbClr val=\"FF0000\"/>", "<a:t>縦</a:t>", "<a:t>書き</a:t>", "<a:off x=\"127000\" y=\"254000\"/>",
                            "<xdr:from><xdr:col>0</xdr:col><xdr:colOff>127000</xdr:colOff><xdr:row>1</xdr:row>"})
    EXPECT_NE(drawing.find(piece), std::string::npos) << piece << "\n" << drawing;
}
// A box placed on a page (counted from the page's first row) is copied with the page and
// moves up when the rows above it go, in its anchor and in the shape's own offset alike,
// so that a reader placing shapes by either finds it at the same spot.
TEST(Engine, TextBoxesMoveWithTheirRowsInAnchorAndOffset) {
  // Four rows of 20 points each, so offsets can be worked out by hand.
  const auto file = book("boxmove", R"(<sheetData><row r="1" ht="20" customHeight="1"/><row r="2" ht="20" customHeight="1"/>)"
                                    R"(<row r="3" ht="20" customHeight="1"/><row r="4" ht="20" customHeight="1"><c r="A4"><v>1</v></c></row></sheetData>)");
  {
    Workbook wb(file);
    auto& ws = wb.sheet(1);
    TextBoxShape box;
    box.left = 10;
    box.top = 5;
    box.width = 50;
    box.height = 30;
    box.text = "箱";
    box.topRow = 2;  // 20 + 5 = 25 pt from the top
    ws.addTextBox(box);
    ws.pasteRows(ws.copyRows(1, 3), 5);  // the copy 80 pt lower: 105 pt
    ws.deleteRows(1, 3);                 // the original goes, the copy moves up 60 pt: 45 pt
    wb.save();
  }
  const auto drawing = test::readPart(file, "xl/drawings/drawing1.xml");
  // The original box's anchor, in zero-based row 1 with a 5-point (63500 EMU) offset, must be
  // gone.
  EXPECT_EQ(drawing.find("<xdr:row>1</xdr:row><xdr:rowOff>63500</xdr:rowOff>"), std::string::npos) << drawing;
  // 45 pt = two 20-point rows + 5 pt, so the copy is anchored in zero-based row 2 with a 5-point
  // offset.
  EXPECT_NE(drawing.find("<xdr:from><xdr:col>0</xdr:col><xdr:colOff>127000</xdr:colOff><xdr:row>2</xdr:row><xdr:rowOff>63500</xdr:rowOff></xdr:from>"),
            std::string::npos)
      << drawing;
  // 45 pt × 12700 = 571500 EMU for the shape's own offset.
  EXPECT_NE(drawing.find("<a:off x=\"127000\" y=\"571500\"/>"), std::string::npos) << drawing;
  EXPECT_EQ(drawing.find("<a:off", drawing.find("<a:off") + 1), std::string::npos) << "one box is left: " << drawing;
}


// Deleting the middle sheet 二 of three must fix every place in the workbook that counted or named
// it.
TEST(Engine, DeletingASheetFixesNamesTabsAndTheCalculationChain) {
  const auto file = test::scratchDir("engine-delete-sheet") / "book.xlsx";
  auto parts = minimalWorkbook({{1, {"一", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"}},
                                {2, {"二", "<row r=\"1\"><c r=\"A1\"><v>2</v></c></row>"}},
                                {3, {"三", "<row r=\"1\"><c r=\"A1\"><f>二!A1+一!A1</f><v>3</v></c></row>"}}},
                               "", "", kXfs);
  auto& wbXml = parts["xl/workbook.xml"];
  // Sheet 三 (tab index 2) is active; after the delete it is tab 1.
  wbXml.replace(wbXml.find("<sheets>"), 0, "<bookViews><workbookView activeTab=\"2\"/></bookViews>");
  // 9 is the length of "</sheets>", so the defined names go directly after it.
  wbXml.replace(wbXml.find("</sheets>") + 9, 0,
                "<definedNames><definedName name=\"_xlnm.Print_Area\" localSheetId=\"1\">二!$A$1:$B$2</definedName>"
                "<definedName name=\"_xlnm.Print_Area\" localSheetId=\"2\">三!$A$1:$B$2</definedName>"
                "<definedName name=\"参照\">二!$A$1</definedName><definedName name=\"残る\">一!$A$1</definedName></definedNames>");
  parts["xl/calcChain.xml"] = "<calcChain xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><c r=\"A1\" i=\"3\"/></calcChain>";
  auto& rels = parts["xl/_rels/workbook.xml.rels"];
  rels.replace(rels.find("</Relationships>"), 0,
               "<Relationship Id=\"rIdC\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain\" Target=\"calcChain.xml\"/>");
  auto& types = parts["[Content_Types].xml"];
  types.replace(types.find("</Types>"), 0,
                "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>");
  test::writePackage(file, parts);
  {
    Workbook wb(file);
    wb.deleteSheet("二");
    wb.save();
  }
  const auto xml = test::readPart(file, "xl/workbook.xml");
  // 二's print area and the name 参照 that points at 二 are removed, and 三's print area moves from
  // localSheetId 2 to 1.
  EXPECT_NE(xml.find("<workbookView activeTab=\"1\"/>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<definedNames><definedName name=\"_xlnm.Print_Area\" localSheetId=\"1\">三!$A$1:$B$2</definedName>"
                     "<definedName name=\"残る\">一!$A$1</definedName></definedNames>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(xml.find("二"), std::string::npos);
  // The calculation chain is dropped, together with its relationship and content type.
  EXPECT_EQ(test::readPart(file, "xl/calcChain.xml"), "<missing>");
  EXPECT_EQ(test::readPart(file, "xl/worksheets/sheet2.xml"), "<missing>");
  EXPECT_EQ(test::readPart(file, "xl/_rels/workbook.xml.rels").find("calcChain"), std::string::npos);
  EXPECT_EQ(test::readPart(file, "[Content_Types].xml").find("sheet2.xml"), std::string::npos);
  EXPECT_EQ(test::readPart(file, "[Content_Types].xml").find("calcChain"), std::string::npos);
  // The formula's reference to the deleted sheet becomes #REF!.
  EXPECT_NE(sheetXml(file, 3).find("<f>#REF!A1+一!A1</f>"), std::string::npos);
}

// The copy of 台帳 goes in front of 別紙 and receives its own sheet id, print area and drawing part.
TEST(Engine, ACopiedSheetGetsItsOwnPartsNamesAndPlace) {
  const auto file = test::scratchDir("engine-copy-sheet") / "book.xlsx";
  test::buildFormTemplate(file);
  {
    Workbook wb(file);
    wb.sheet("台帳").setText(3, 1, "元");
    auto& copy = wb.copySheet("台帳", "別紙", "台帳 (2)");
    copy.setText(3, 1, "写し");
    wb.save();
  }
  Workbook wb(file);
  // The copy stands between 台帳 and 別紙; the next free sheet id is 4.
  EXPECT_EQ(wb.sheetNames(), (std::vector<std::string>{"台帳", "台帳 (2)", "別紙", "集計"}));
  EXPECT_EQ(wb.sheet("台帳").cell(3, 1), Cell::fromText("元"));
  EXPECT_EQ(wb.sheet("台帳 (2)").cell(3, 1), Cell::fromText("写し"));
  EXPECT_EQ(wb.sheet("台帳 (2)").merges().size(), wb.sheet("台帳").merges().size());
  EXPECT_EQ(wb.sheet("台帳 (2)").rowBreaks(), (std::vector<int>{30}));
  const auto xml = test::readPart(file, "xl/workbook.xml");
  EXPECT_NE(xml.find("<sheet name=\"台帳 (2)\" sheetId=\"4\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("localSheetId=\"1\">'台帳 (2)'!$A$1:$J$3030<"), std::string::npos) << xml;
  EXPECT_NE(xml.find("localSheetId=\"0\">'台帳'!$A$1:$J$3030<"), std::string::npos);
  // Sheets after the copy move up one place in their localSheetId.
  EXPECT_NE(xml.find("localSheetId=\"2\">'別紙'!$A$1:$D$10<"), std::string::npos) << "later sheets' names moved one on";
  // The copy draws in a drawing part of its own.
  const auto rels = test::readPart(file, "xl/worksheets/_rels/sheet4.xml.rels");
  EXPECT_NE(rels.find("../drawings/drawing2.xml"), std::string::npos) << rels;
  EXPECT_EQ(test::readPart(file, "xl/drawings/drawing2.xml"), test::readPart(file, "xl/drawings/drawing1.xml"));
  // The copy is not selected as a tab, while its source may be.
  EXPECT_EQ(sheetXml(file, 4).find("tabSelected=\"1\""), std::string::npos);
  // Pictures of a block belong to their own sheet's drawing.
  EXPECT_THROW(wb.sheet("集計").pasteRows(wb.sheet("台帳").copyRows(1, 30), 1), ExcelError);
}

// Tab, line feed and backslash each become a two-character escape.
TEST(Dump, EscapesWhatWouldBreakALine) { EXPECT_EQ(text::escapeForDump("a\tb\nc\\d"), "a\\tb\\nc\\\\d"); }

}  // namespace
}  // namespace zamru::excel

namespace zamru::excel {
namespace {

// Excel keeps at most 1026 manual breaks a sheet; the pages past that go on over copies
// of the sheet's layout. A limit of three breaks shows it on ten pages.
TEST(Engine, PagesPastTheBreakLimitGoOnOverContinuationSheets) {
  // With a limit of three breaks, each sheet holds four pages: 台帳 pages 1–4, 台帳(2) pages 5–8 and
  // 台帳(3) pages 9–10.
  const auto file = test::scratchDir("engine-continue") / "book.xlsx";
  test::buildFormTemplate(file);
  {
    Workbook wb(file);
    auto& ws = wb.sheet("台帳");
    // One 30-row page block, pasted nine times to make ten pages in rows 1–300.
    const auto block = ws.copyRows(1, 30);
    for (int page = 1; page < 10; ++page) ws.pasteRows(block, page * 30 + 1);
    // Row 3 of each page holds its page number, to show where each page ended up.
    for (int page = 0; page < 10; ++page) ws.setNumber(page * 30 + 3, 1, page + 1);
    EXPECT_EQ(wb.continueOnNewSheets("台帳", 3), (std::vector<std::string>{"台帳(2)", "台帳(3)"}));
    // 別紙 needs no continuation, so no sheet is added for it.
    EXPECT_TRUE(wb.continueOnNewSheets("別紙", 3).empty());
    wb.save();
  }
  Workbook wb(file);
  EXPECT_EQ(wb.sheetNames(), (std::vector<std::string>{"台帳", "台帳(2)", "台帳(3)", "別紙", "集計"}));
  auto& first = wb.sheet("台帳");
  auto& second = wb.sheet("台帳(2)");
  auto& third = wb.sheet("台帳(3)");
  EXPECT_EQ(first.rowBreaks(), (std::vector<int>{30, 60, 90}));
  EXPECT_EQ(second.rowBreaks(), (std::vector<int>{30, 60, 90}));
  EXPECT_EQ(third.rowBreaks(), (std::vector<int>{30, 60}));
  EXPECT_EQ(first.lastRow(), 120);
  // Row 93 is row 3 of page 4, the last page left on the first sheet.
  EXPECT_EQ(first.cell(93, 1), Cell::fromNumber(4));
  for (int page = 0; page < 4; ++page) EXPECT_EQ(second.cell(page * 30 + 3, 1), Cell::fromNumber(page + 5)) << page;
  // Page 10 is the second page of the third sheet: row 30 + 3.
  EXPECT_EQ(third.cell(33, 1), Cell::fromNumber(10));
  EXPECT_EQ(second.cell(1, 1), Cell::fromText("土地調査表")) << "each page keeps its block";
  std::vector<std::string> merged;
  for (const auto& m : second.merges()) merged.push_back(rangeName(m));
  EXPECT_EQ(std::count(merged.begin(), merged.end(), "A31:J31"), 1) << "the second page's title merge moved with it";
  EXPECT_EQ(first.merges().size(), 4u * 2);
  // What lay below the pages (a table at row 3500) went with the last pages.
  EXPECT_EQ(third.cell(3500 - 240, 1), Cell::fromText("欄外"));
  EXPECT_EQ(first.firstPageNumber(), 1);
  // The numbering continues: 1 + 4 = 5 and 5 + 4 = 9.
  EXPECT_EQ(second.firstPageNumber(), 5);
  EXPECT_EQ(third.firstPageNumber(), 9);
  // Every page's picture sits on its own sheet's drawing.
  auto pictures = [&](const Worksheet& ws) {
    size_t n = 0;
    for (const auto& part : ws.drawingParts()) {
      // Only the drawing parts are counted, not other parts the sheet refers to.
      if (part.find("xl/drawings/drawing") != 0) continue;
      const auto xml = test::readPart(file, part);
      for (auto at = xml.find("<xdr:pic>"); at != std::string::npos; at = xml.find("<xdr:pic>", at + 1)) ++n;
    }
    return n;
  };
  // One picture per page: four, four and two.
  EXPECT_EQ(pictures(first), 4u);
  EXPECT_EQ(pictures(second), 4u);
  EXPECT_EQ(pictures(third), 2u);
}

// A merge across the cut keeps its upper part on the sheet it starts on, however far
// above the cut it starts; one cell left over is no merge.
TEST(Engine, MergesAcrossTheCutKeepTheirUpperPart) {
  // The cut falls after row 120, the end of the fourth page.
  const auto file = test::scratchDir("engine-continue-merges") / "book.xlsx";
  test::buildFormTemplate(file);
  Workbook wb(file);
  auto& ws = wb.sheet("台帳");
  const auto block = ws.copyRows(1, 30);
  for (int page = 1; page < 10; ++page) ws.pasteRows(block, page * 30 + 1);
  // K119:L122 crosses the cut and keeps K119:L120.
  ws.mergeRange({{119, 11}, {122, 12}});
  // M120:M121 would keep only M120, a single cell, so it disappears.
  ws.mergeRange({{120, 13}, {121, 13}});
  // N60:N125 starts sixty rows above the cut and keeps N60:N120.
  ws.mergeRange({{60, 14}, {125, 14}});
  ASSERT_EQ(wb.continueOnNewSheets("台帳", 3).size(), 2u);
  std::vector<std::string> first, second;
  for (const auto& m : ws.merges()) first.push_back(rangeName(m));
  for (const auto& m : wb.sheet("台帳(2)").merges()) second.push_back(rangeName(m));
  EXPECT_EQ(first, (std::vector<std::string>{"A1:J1", "B5:C6", "A31:J31", "B35:C36", "N60:N120", "A61:J61", "B65:C66", "A91:J91",
                                             "B95:C96", "K119:L120"}));
  // Four pages with two merges each; no lower part of a cut merge reaches the second sheet.
  EXPECT_EQ(second.size(), 4u * 2) << "the lower parts stay behind";
}

}  // namespace
}  // namespace zamru::excel
