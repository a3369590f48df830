// The template builder: what a source asks for is what the workbook holds, faults in a
// source are named with their place and leave earlier output alone.
#include <gtest/gtest.h>

#include "support/param_names.h"

#include <cstdlib>
#include <fstream>
#include <set>

#include "source_error.h"
#include "support/paths.h"
#include "template_builder.h"
#include "xlsx_parts.h"

namespace zamru::test {
namespace {

namespace fs = std::filesystem;

// Binary mode writes the bytes exactly as given, with no newline translation, so JSON sources and
// the "earlier" marker reach disk unchanged.
void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// Reads the whole file as bytes. A missing file yields an empty string.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// One source that uses each feature the builder tests check: default font, a named style, a
// defined name, column widths, row heights, a framed range, a merged title, a number format, a
// vertical text box, a full print setup, and a second sheet without boxes.
const char* const kForm = R"({
  "default": { "font": "ＭＳ 明朝", "size": 10 },
  "styles": { "label": { "align": "distributed" } },
  "names": [ { "name": "地積", "ref": "='帳票'!$C$3" } ],
  "sheets": [
    { "name": "帳票",
      "columns": { "B:D": 7.5 },
      "rows": { "2:4": 20 },
      "ranges": [ { "range": "B2:D4", "outer": "medium", "inner": "hair" } ],
      "cells": [
        { "at": "B2:D2", "text": "表題", "style": "label" },
        { "at": "C3", "number": 12.5, "style": { "format": "0.00" } }
      ],
      "textboxes": [ { "at": "E2", "width": 20, "height": 100, "text": "縦書き", "vertical": true } ],
      "print": { "paper": "A3", "orientation": "landscape", "fit": { "width": 1, "height": 0 },
                 "center_horizontally": true, "area": "A1:D8", "title_rows": "1:1",
                 "breaks": [4, 8], "footer": "&R&P" } },
    { "name": "二枚目", "cells": [ { "at": "A1", "text": "x" } ] }
  ]
})";

class TemplateBuilderTest : public ::testing::Test {
 protected:
  // Each test gets a fresh scratch folder holding only the source and the output, which the fault
  // test relies on when it counts entries.
  fs::path dir = scratchDir("template_builder");
  fs::path source = dir / "帳票ORG.json";
  fs::path output = dir / "帳票ORG.xlsx";
};

// Border style names (top, bottom, left, right) of a cell style index.
std::string bordersOf(const fs::path& xlsx, int style) {
  // Walks cellXfs to the style'th entry, then follows its borderId into the borders list. The
  // result is "top/bottom/left/right/", with an empty name for a side that has no style.
  XmlPart styles(xlsx, "xl/styles.xml");
  auto xf = styles.root().child("cellXfs").first_child();
  for (int i = 0; i < style; ++i) xf = xf.next_sibling();
  auto border = styles.root().child("borders").first_child();
  for (int i = 0; i < xf.attribute("borderId").as_int(); ++i) border = border.next_sibling();
  std::string out;
  for (const char* side : {"top", "bottom", "left", "right"})
    out += std::string(border.child(side).attribute("style").value()) + "/";
  return out;
}

TEST_F(TemplateBuilderTest, CellsMergesAndFramesAreWritten) {
  writeFile(source, kForm);
  templates::buildTemplate(source, output);

  const auto cells = readCells(output, 1);
  EXPECT_EQ(cells.at("B2").type, "s");
  EXPECT_EQ(cells.at("B2").value, "表題");
  EXPECT_EQ(cells.at("C3").type, "n");
  EXPECT_EQ(cells.at("C3").value, "12.5");
  EXPECT_EQ(numberFormatOf(output, cells.at("C3").style), "0.00");

  // Frame: medium on the edges, hair inside; the merged title keeps its frame edges.
  EXPECT_EQ(bordersOf(output, cells.at("B2").style), "medium/hair/medium/hair/");
  EXPECT_EQ(bordersOf(output, cells.at("D2").style), "medium/hair/hair/medium/");
  // C3 is inside the frame on every side, so all four edges are hair.
  EXPECT_EQ(bordersOf(output, cells.at("C3").style), "hair/hair/hair/hair/");
  EXPECT_EQ(bordersOf(output, cells.at("D4").style), "hair/medium/hair/medium/");

  XmlPart sheet(output, "xl/worksheets/sheet1.xml");
  std::vector<std::string> merges;
  for (auto m : sheet.root().child("mergeCells").children("mergeCell")) merges.push_back(m.attribute("ref").value());
  EXPECT_EQ(merges, std::vector<std::string>{"B2:D2"});
  // Row 3 gets its height from the source's "2:4" row span.
  EXPECT_DOUBLE_EQ(sheet.root().child("sheetData").find_child_by_attribute("row", "r", "3").attribute("ht").as_double(), 20);
}

TEST_F(TemplateBuilderTest, PrintSetupBreaksNamesAndTextBoxes) {
  writeFile(source, kForm);
  templates::buildTemplate(source, output);

  XmlPart sheet(output, "xl/worksheets/sheet1.xml");
  const auto ws = sheet.root();
  std::vector<int> breaks;
  // The "breaks" list [4, 8] becomes rowBreaks entries with those ids, in the same order.
  for (auto b : ws.child("rowBreaks").children("brk")) breaks.push_back(b.attribute("id").as_int());
  EXPECT_EQ(breaks, (std::vector<int>{4, 8}));
  EXPECT_EQ(ws.child("pageSetup").attribute("paperSize").as_int(), 8);
  EXPECT_STREQ(ws.child("pageSetup").attribute("orientation").value(), "landscape");
  // as_int(-1) makes a missing attribute read as -1 and fail, so the check passes only when fit
  // height 0 is written explicitly.
  EXPECT_EQ(ws.child("pageSetup").attribute("fitToHeight").as_int(-1), 0);
  // The fit size alone is not enough; the sheet must also carry the fitToPage flag.
  EXPECT_TRUE(ws.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").as_bool());
  EXPECT_TRUE(ws.child("printOptions").attribute("horizontalCentered").as_bool());
  EXPECT_STREQ(ws.child("headerFooter").child("oddFooter").text().get(), "&R&P");
  // The drawing follows the breaks, as the schema orders them.
  EXPECT_STREQ(ws.child("rowBreaks").next_sibling().name(), "drawing");

  // The print area and the title rows become built-in _xlnm names qualified with the sheet. The
  // user's name keeps its ref without the leading "=".
  XmlPart book(output, "xl/workbook.xml");
  std::set<std::string> names;
  for (auto n : book.root().child("definedNames").children("definedName"))
    names.insert(std::string(n.attribute("name").value()) + "=" + n.text().get());
  EXPECT_EQ(names, (std::set<std::string>{"_xlnm.Print_Area='帳票'!$A$1:$D$8", "_xlnm.Print_Titles='帳票'!$1:$1",
                                          "地積='帳票'!$C$3"}));

  const std::string drawing = zipPart(output, "xl/drawings/drawing1.xml");
  // "vertical": true must become vertical East Asian text in the drawing, with the box's text in
  // it.
  EXPECT_NE(drawing.find("vert=\"eaVert\""), std::string::npos);
  EXPECT_NE(drawing.find("<a:t>縦書き</a:t>"), std::string::npos);
  // The drawing is reachable only if the sheet's relationships point to it and the content types
  // list it.
  EXPECT_NE(zipPart(output, "xl/worksheets/_rels/sheet1.xml.rels").find("../drawings/drawing1.xml"), std::string::npos);
  EXPECT_NE(zipPart(output, "[Content_Types].xml").find("/xl/drawings/drawing1.xml"), std::string::npos);
  // The second sheet has no boxes and gets no drawing.
  EXPECT_EQ(zipPart(output, "xl/worksheets/sheet2.xml").find("<drawing"), std::string::npos);
}

TEST_F(TemplateBuilderTest, AlikeCellsShareOneStyle) {
  // A 30 x 10 frame has nine kinds of cell (corners, edges, inside).
  writeFile(source, R"({ "sheets": [ { "name": "枠",
      "ranges": [ { "range": "A1:J30", "outer": "medium", "inner": "thin", "style": { "font": "ＭＳ ゴシック" } } ] } ] })");
  templates::buildTemplate(source, output);
  XmlPart styles(output, "xl/styles.xml");
  EXPECT_LE(styles.root().child("cellXfs").attribute("count").as_int(), 10);
  // Each of the 300 cells in A1:J30 is written, even though none has a value, so that it can carry
  // its border.
  EXPECT_EQ(readCells(output, 1).size(), 300u);
}

// A faulty source and a fragment that the error message must contain, usually the JSON path of the
// fault.
struct FaultCase {
  const char* source;
  const char* expected;  // part of the message
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << "refused with: " << c.expected; }

class TemplateSourceFaultTest : public TemplateBuilderTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(TemplateSourceFaultTest, IsNamedAndLeavesEarlierOutput) {
  writeFile(source, GetParam().source);
  // A marker output is written first, so the test can see that a failed build leaves earlier
  // output alone.
  writeFile(output, "earlier");
  try {
    templates::buildTemplate(source, output);
    FAIL() << "no error for " << GetParam().source;
  } catch (const std::exception& e) {
    // The message must name the source file as well as the place of the fault.
    EXPECT_NE(std::string(e.what()).find("帳票ORG.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
  }
  EXPECT_EQ(readFile(output), "earlier");
  // Exactly two entries, the source and the marker output, may remain; any temporary file from the
  // failed build would make three.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);  // no temporary left
}

INSTANTIATE_TEST_SUITE_P(
    Faults, TemplateSourceFaultTest,
    ::testing::Values(
        FaultCase{R"({ "sheets": [ { "name": "a", )", "1行目"},
        FaultCase{R"({ "sheets": [] })", "シートが一つもありません"},
        FaultCase{R"({ "sheets": [ { "name": "a/b" } ] })", "sheets[0].name"},
        FaultCase{R"({ "sheets": [ { "name": "a", "cells": [ { "at": "A0" } ] } ] })", "sheets[0].cells[0].at"},
        FaultCase{R"({ "sheets": [ { "name": "a", "cells": [ { "at": "A1", "style": { "colour": "#000000" } } ] } ] })",
                  "sheets[0].cells[0].style.colour"},
        FaultCase{R"({ "sheets": [ { "name": "a", "cells": [ { "at": "A1", "style": "見出し" } ] } ] })",
                  "styles にありません"},
        FaultCase{R"({ "sheets": [ { "name": "a", "cells": [ { "at": "A1:B2" }, { "at": "B2:C3" } ] } ] })",
                  "sheets[0].cells[1].at: B2:C3 は結合済みの A1:B2 と重なっています"},
        FaultCase{R"({ "sheets": [ { "name": "a", "ranges": [ { "range": "A1:B2", "outer": "bold" } ] } ] })",
                  "sheets[0].ranges[0].outer"},
        FaultCase{R"({ "sheets": [ { "name": "a", "print": { "paper": "Letter" } } ] })", "sheets[0].print.paper"},
        FaultCase{R"({ "sheets": [ { "name": "a", "print": { "breaks": [30, 10] } } ] })", "sheets[0].print.breaks[1]"},
        FaultCase{R"({ "sheets": [ { "name": "a", "textboxes": [ { "at": "A1", "width": 0, "height": 5, "text": "x" } ] } ] })",
                  "sheets[0].textboxes[0]"},
        FaultCase{R"({ "sheets": [ { "name": "a" } ], "names": [ { "name": "1x", "ref": "=a!$A$1" } ] })", "names[0].name"},
        FaultCase{R"({ "sheets": [ { "name": "a" } ], "names": [ { "name": "AB12", "ref": "=a!$A$1" } ] })", "names[0].name"}), test::ByIndex());

// Every page block printed as one page: LibreOffice opens the workbook and breaks where
// the source says. Skipped where LibreOffice is not installed.
int pdfPages(const fs::path& xlsx, const fs::path& dir) {
  // soffice gets its own profile folder inside the scratch folder, so conversions do not share the
  // user's profile.
  const std::string profile = "file://" + (dir / "lo-profile").string();
  const std::string convert = "soffice -env:UserInstallation=" + profile + " --headless --convert-to pdf --outdir '" +
                              dir.string() + "' '" + xlsx.string() + "' >/dev/null 2>&1";
  // Any failure of the conversion or of pdfinfo returns -1, which no test accepts as a page count.
  if (std::system(convert.c_str()) != 0) return -1;
  const fs::path pdf = dir / (xlsx.stem().string() + ".pdf");
  const std::string info = "pdfinfo '" + pdf.string() + "' > '" + (dir / "info.txt").string() + "' 2>/dev/null";
  if (std::system(info.c_str()) != 0) return -1;
  std::ifstream in(dir / "info.txt");
  // rfind with position 0 tests whether the line starts with "Pages:"; the number after it is the
  // page count.
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
  return -1;
}

// Both tools must be found on PATH: soffice converts the workbook and pdfinfo counts the pages.
bool haveLibreOffice() { return std::system("command -v soffice >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1") == 0; }

TEST_F(TemplateBuilderTest, OpensInLibreOfficeWithItsPageBreaks) {
  if (!haveLibreOffice()) GTEST_SKIP() << "soffice or pdfinfo not installed";
  writeFile(source, kForm);
  templates::buildTemplate(source, output);
  // Print area A1:D8 with breaks after rows 4 and 8: two pages, then the second sheet.
  EXPECT_EQ(pdfPages(output, dir), 3);
}

TEST(ShippedTemplates, EachSourceIsBuiltAndOpens) {
  if (!haveLibreOffice()) GTEST_SKIP() << "soffice or pdfinfo not installed";
  const fs::path dir = scratchDir("shipped_templates");
  int sources = 0;
  // Each .json source in the templates folder must have a built .xlsx with the same stem in the
  // program folder, and that workbook must convert to at least one page.
  for (const auto& entry : fs::directory_iterator(sourceDir() / "templates")) {
    if (entry.path().extension() != ".json") continue;
    ++sources;
    const fs::path built = programDir() / (entry.path().stem().string() + ".xlsx");
    ASSERT_TRUE(fs::exists(built)) << built;
    EXPECT_GE(pdfPages(built, dir), 1) << built;
  }
  // Requiring at least one source keeps an empty or moved templates folder from passing without
  // checking anything.
  EXPECT_GT(sources, 0);
}

}  // namespace
}  // namespace zamru::test
