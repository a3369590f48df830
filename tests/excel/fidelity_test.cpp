// A document produced the way every generator does it: grow pages from the template
// block, write cells, delete the block and a sheet. The result must open in LibreOffice
// and keep every part it did not need to touch byte for byte.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

#include <unistd.h>

#include "excel/dump.h"
#include "excel/workbook.h"
#include "excel/worksheet.h"
#include "package_fixture.h"
#include "support/paths.h"
#include "template_fixture.h"

namespace zamru::excel {
namespace {

using test::kBlockRows;
// Number of pages grown from the template block; the tests derive every expected row, break and
// count from it and from kBlockRows.
constexpr int kPages = 100;

// Returns what a shell command wrote to stdout, empty if popen fails or the command prints
// nothing, which OpensInLibreOffice relies on to tell that soffice is missing; pclose runs on
// every return.
std::string run(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe.get())) out.append(buf.data(), n);
  return out;
}

class Fidelity : public ::testing::Test {
 protected:
  // Builds the document once for the whole suite, so every test reads the same saved doc.xlsx. The
  // template is copied first so template.xlsx stays as built for UntouchedPartsStayByteForByte to
  // compare against.
  static void SetUpTestSuite() {
    // ctest runs each test in a process of its own, possibly at the same time.
    dir_ = test::scratchDir("fidelity-" + std::to_string(getpid()));
    test::buildFormTemplate(dir_ / "template.xlsx");
    std::filesystem::copy_file(dir_ / "template.xlsx", dir_ / "doc.xlsx");
    Workbook book(dir_ / "doc.xlsx");
    auto& form = book.sheet("台帳");
    // Each page is a fresh copy of rows 1..kBlockRows pasted so that page p starts at row
    // p*kBlockRows+1, with cells written at fixed offsets inside it.
    for (int p = 1; p <= kPages; ++p) {
      const int top = p * kBlockRows;
      form.pasteRows(form.copyRows(1, kBlockRows), top + 1);
      form.setText(top + 3, 1, "第" + std::to_string(p) + "頁");
      form.setNumber(top + 3, 2, p * 1.5);
      form.setText(top + 5, 2, "大字" + std::to_string(p));
      form.setText(top + 7, 3, "複数\n行");
    }
    // Removing the template block moves every page up by kBlockRows, so page p ends up starting at
    // row (p-1)*kBlockRows+1, which is where the first test looks for it.
    form.deleteRows(1, kBlockRows);
    // The reference test checks the effect of this: the sheet's own names must vanish and formulas
    // elsewhere that pointed to it must read #REF!.
    book.deleteSheet("別紙");
    form.addTextBox({300, 40, 40, 160, "縦書きの箱\n二行目", true, "IPAexMincho", 12, false, "000000"});
    // The ampersand is a footer control character; the saved XML must carry it doubled and
    // escaped, as &amp;&amp;.
    form.setRightFooter("1/100 A&B");
    book.save();
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }
  static std::filesystem::path dir_;
};
std::filesystem::path Fidelity::dir_;

TEST_F(Fidelity, PagesCarryTheBlockWithItsMergesBreaksAndValues) {
  std::stringstream dump;
  dumpWorkbook(dir_ / "doc.xlsx", "台帳", dump);
  const std::string d = dump.str();
  std::string breaks = "台帳!breaks\t";
  for (int p = 1; p <= kPages; ++p) {
    // Page positions after the block was deleted: page 1 starts at row 1.
    const int top = (p - 1) * kBlockRows;
    // Each line is searched with its trailing newline so a value cannot match as a prefix, e.g.
    // 大字1 inside 大字10; the dump shows a cell's line break as a literal \n.
    for (const auto& line : {"台帳!A" + std::to_string(top + 1) + "\t土地調査表", "台帳!A" + std::to_string(top + 3) + "\t第" + std::to_string(p) + "頁",
                             "台帳!B" + std::to_string(top + 3) + "\t" + numberText(p * 1.5), "台帳!B" + std::to_string(top + 5) + "\t大字" + std::to_string(p),
                             "台帳!C" + std::to_string(top + 7) + "\t複数\\n行", "台帳!merge\tA" + std::to_string(top + 1) + ":J" + std::to_string(top + 1),
                             "台帳!merge\tB" + std::to_string(top + 5) + ":C" + std::to_string(top + 6)})
      EXPECT_NE(d.find(line + "\n"), std::string::npos) << line;
    // Breaks fall after the last row of each page, comma-separated: kBlockRows, 2*kBlockRows, and
    // so on.
    breaks += (p > 1 ? "," : "") + std::to_string(top + kBlockRows);
  }
  EXPECT_NE(d.find(breaks + "\n"), std::string::npos);
  EXPECT_NE(d.find("台帳!merge\tA3470:C3470\n"), std::string::npos) << "the table below moved up by one block";
  EXPECT_NE(d.find("台帳!E3472\t3\n"), std::string::npos);
  const auto box = d.find("台帳!textbox\t");
  ASSERT_NE(box, std::string::npos);
  EXPECT_EQ(d.substr(box, d.find('\n', box) - box + 1), "台帳!textbox\tI2+18.0+25.0 40.0x160.0 縦\t縦書きの箱\\n二行目\n");
  EXPECT_EQ(d.find("台帳!A3001"), std::string::npos) << "nothing beyond the pages but the moved table";

  Workbook book(dir_ / "doc.xlsx");
  auto& form = book.sheet("台帳");
  // Two merges per page, the title row and the B:C pair, plus the one of the moved table.
  EXPECT_EQ(form.merges().size(), 2u * kPages + 1);
  // Each page's picture moved with its page, with an id of its own.
  const auto drawing = test::readPart(dir_ / "doc.xlsx", "xl/drawings/drawing1.xml");
  std::set<std::string> ids;
  const std::regex id("cNvPr id=\"(\\d+)\"");
  for (auto it = std::sregex_iterator(drawing.begin(), drawing.end(), id); it != std::sregex_iterator(); ++it) ids.insert((*it)[1]);
  EXPECT_EQ(ids.size(), kPages + 1u);  // pictures and the text box
  // xdr:row is zero-based, so row (p-1)*kBlockRows+9 is the tenth row of page p.
  for (int p = 1; p <= kPages; ++p)
    EXPECT_NE(drawing.find("<xdr:row>" + std::to_string((p - 1) * kBlockRows + 9) + "</xdr:row>"), std::string::npos) << p;
}

TEST_F(Fidelity, ReferencesFollowTheRowsAndTheDeletedSheet) {
  const auto wb = test::readPart(dir_ / "doc.xlsx", "xl/workbook.xml");
  EXPECT_NE(wb.find(">'台帳'!$A$1:$J$3000<"), std::string::npos) << wb;  // print area shrank by the block
  EXPECT_EQ(wb.find("Print_Titles"), std::string::npos) << "the titles lay in the deleted block";
  EXPECT_NE(wb.find(">'台帳'!$E$3470:$E$3472<"), std::string::npos);
  EXPECT_NE(wb.find(">'台帳'!#REF!<"), std::string::npos);  // 見出し pointed into the block
  EXPECT_EQ(wb.find("控え"), std::string::npos) << "the deleted sheet's own names are gone";
  EXPECT_EQ(wb.find("別紙"), std::string::npos);

  const auto form = test::readPart(dir_ / "doc.xlsx", "xl/worksheets/sheet1.xml");
  EXPECT_NE(form.find("<f>SUM(E3470:E3472)</f>"), std::string::npos);
  EXPECT_NE(form.find("sqref=\"E3470:E3472\""), std::string::npos);
  EXPECT_NE(form.find("<dimension ref=\"A1:J3472\"/>"), std::string::npos);
  // The footer keeps its left and centre sections from the template; only the right one was set,
  // with its ampersand doubled.
  EXPECT_NE(form.find("&amp;L左&amp;C&amp;P&amp;R1/100 A&amp;&amp;B"), std::string::npos);
  const auto total = test::readPart(dir_ / "doc.xlsx", "xl/worksheets/sheet3.xml");
  EXPECT_NE(total.find("<f>'台帳'!E3470+#REF!A2</f>"), std::string::npos) << total;
  EXPECT_NE(total.find("<f>SUM('台帳'!$E$3470:$E$3472)</f>"), std::string::npos) << total;
}

TEST_F(Fidelity, UntouchedPartsStayByteForByte) {
  const auto before = test::readAllParts(dir_ / "template.xlsx");
  const auto after = test::readAllParts(dir_ / "doc.xlsx");
  // Parts the generator may rewrite; every other template part must reappear with identical bytes.
  const std::set<std::string> rewritten{"xl/worksheets/sheet1.xml", "xl/worksheets/sheet3.xml", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                                        "[Content_Types].xml", "xl/sharedStrings.xml", "xl/drawings/drawing1.xml"};
  const std::set<std::string> removed{"xl/worksheets/sheet2.xml"};
  for (const auto& [part, bytes] : before) {
    if (rewritten.count(part)) continue;
    if (removed.count(part)) {
      EXPECT_FALSE(after.count(part)) << part;
      continue;
    }
    ASSERT_TRUE(after.count(part)) << part;
    // Compared with == rather than EXPECT_EQ so a failure prints only the part name, not both
    // contents.
    EXPECT_TRUE(after.at(part) == bytes) << part << " changed";
  }
  // Existing shared strings are kept as they were; new ones follow them.
  const auto& sstBefore = before.at("xl/sharedStrings.xml");
  const auto& sstAfter = after.at("xl/sharedStrings.xml");
  // Everything from the template's first <si> up to </sst> must follow the result's first <si>
  // unchanged, so old strings keep their indices.
  const auto kept = sstBefore.substr(sstBefore.find("<si>"), sstBefore.rfind("</sst>") - sstBefore.find("<si>"));
  EXPECT_EQ(sstAfter.substr(sstAfter.find("<si>"), kept.size()), kept);
  EXPECT_NE(sstAfter.find("<si><t>大字100</t></si>"), std::string::npos);
  EXPECT_NE(sstAfter.find("<si><t xml:space=\"preserve\">複数\n行</t></si>"), std::string::npos);
}

TEST_F(Fidelity, OpensInLibreOffice) {
  if (run("command -v soffice").empty()) GTEST_SKIP() << "LibreOffice is not installed";
  const auto out = dir_ / "pdf";
  std::filesystem::create_directories(out);
  // Runs in the scratch directory so the relative doc.xlsx resolves, with HOME there so
  // LibreOffice keeps its profile out of the real home; stderr joins the discarded output.
  run("cd '" + dir_.string() + "' && HOME='" + dir_.string() + "' soffice --headless --convert-to pdf --outdir '" + out.string() + "' doc.xlsx 2>&1");
  ASSERT_TRUE(std::filesystem::exists(out / "doc.pdf")) << "LibreOffice could not convert the document";
  const auto info = run("pdfinfo '" + (out / "doc.pdf").string() + "'");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) << info;
  EXPECT_EQ(std::stoi(m[1]), kPages + 1) << "one printed page per block, plus the 集計 sheet";
}

}  // namespace
}  // namespace zamru::excel
