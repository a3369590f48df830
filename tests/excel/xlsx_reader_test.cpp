/*
 * Checks that the .xlsx reader turns each kind of stored cell into the expected Cell, and that a
 * cell's style decides between date, number and text. sampleBook writes a package through
 * writePackage and minimalWorkbook from the shared strings, number formats and cell styles below.
 * Each test then opens it with openXlsxForReading and compares cells. The NumberFormat test checks
 * the same date decision directly on format codes and built-in ids.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "excel/number_format.h"
#include "excel/workbook_view.h"
#include "package_fixture.h"
#include "support/paths.h"

namespace zamru::excel {
namespace {

using test::minimalWorkbook;
using test::writePackage;

// Styles: 0 General, 1 built-in 14, 2 Japanese era 57, 3 custom era, 4 scientific,
// 5 quoted text with an e, 6 elapsed hours, 7 date only in the second section.
const char* kNumFmts =
    R"(<numFmt numFmtId="180" formatCode="[$-411]ggge&quot;年&quot;m&quot;月&quot;d&quot;日&quot;"/>)"
    R"(<numFmt numFmtId="181" formatCode="[Red]0.00E+00"/>)"
    R"(<numFmt numFmtId="182" formatCode="&quot;Yen e&quot;#,##0"/>)"
    R"(<numFmt numFmtId="183" formatCode="[h]:mm"/>)"
    R"(<numFmt numFmtId="184" formatCode="0.0;[Red]yyyy"/>)";
// A style's index is its place in this list, so s="3" takes numFmtId 180, the custom era format.
// Adding or reordering entries changes the style of the sheet cells below.
const char* kCellXfs =
    R"(<xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="57"/><xf numFmtId="180"/><xf numFmtId="181"/>)"
    R"(<xf numFmtId="182"/><xf numFmtId="183"/><xf numFmtId="184"/>)";
// A cell of type s gives a 0-based index into this list: 0 is 地目, 1 is the rich text with runs 山田
// and 太郎 plus the furigana ヤマダ, and 2 is a text whose surrounding spaces must survive.
const char* kStrings =
    R"(<si><t>地目</t></si>)"
    R"(<si><r><t>山田</t></r><r><rPr><b/></rPr><t>太郎</t></r><rPh sb="0" eb="2"><t>ヤマダ</t></rPh></si>)"
    R"(<si><t xml:space="preserve"> 持分 </t></si>)";

std::filesystem::path sampleBook(bool date1904 = false) {
  // The directory is named after the running test, so each test that calls this gets its own file.
  const auto file = test::scratchDir(std::string("reader-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()) / "in.xlsx";
  // Sheet ids 1 and 2 give LAND then PERSON. Row 9 has a custom height and a styled C9 without a
  // value, and that must not count as a used row.
  writePackage(file, minimalWorkbook(
                         {{1, {"LAND",
                               R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c>)"
                               R"(<c r="D1" t="inlineStr"><is><r><t>大</t></r><r><t>字</t></r></is></c></row>)"
                               R"(<row r="2"><c r="A2"><v>12.5</v></c><c r="B2" t="b"><v>1</v></c><c r="C2" t="b"><v>0</v></c>)"
                               R"(<c r="D2" t="str"><f>A1&amp;"x"</f><v>地目x</v></c><c r="E2" t="e"><f>NA()</f><v>#N/A</v></c>)"
                               R"(<c r="F2" s="1"/></row>)"
                               R"(<row r="3"><c r="A3" s="1"><v>45413</v></c><c r="B3" s="2"><v>45413</v></c><c r="C3" s="3"><v>45413</v></c>)"
                               R"(<c r="D3" s="4"><v>45413</v></c><c r="E3" s="5"><v>45413</v></c><c r="F3" s="6"><v>1.5</v></c><c r="G3" s="7"><v>45413</v></c></row>)"
                               R"(<row r="9" ht="20" customHeight="1"><c r="C9" s="1"/></row>)"}},
                          {2, {"PERSON", R"(<row r="4"><c r="B4"><v>7</v></c></row>)"}}},
                         kStrings, kNumFmts, kCellXfs, date1904));
  return file;
}

TEST(XlsxReader, ReadsEveryKindOfValue) {
  const auto book = openXlsxForReading(sampleBook());
  EXPECT_EQ(book->sheetNames(), (std::vector<std::string>{"LAND", "PERSON"}));
  const auto* land = book->sheet("LAND");
  ASSERT_NE(land, nullptr);
  // Sheets are numbered from 1 in workbook order; an unknown name or an index past the last sheet
  // gives null.
  EXPECT_EQ(book->sheet(1), land);
  EXPECT_EQ(book->sheet("OTHER"), nullptr);
  EXPECT_EQ(book->sheet(3), nullptr);

  // Booleans read as the texts True and False, and formula cells give their cached value. Among
  // styles 4 to 7, only the elapsed-hours format [h]:mm makes a date; the exponent, the quoted e
  // and yyyy in the second section leave 45413 a number.
  struct Case {
    int row, col;
    Cell expected;
  } cases[] = {
      {1, 1, Cell::fromText("地目")},
      {1, 2, Cell::fromText("山田太郎")},  // runs joined, furigana left out
      {1, 3, Cell::fromText(" 持分 ")},
      {1, 4, Cell::fromText("大字")},
      {2, 1, Cell::fromNumber(12.5)},
      {2, 2, Cell::fromText("True")},
      {2, 3, Cell::fromText("False")},
      {2, 4, Cell::fromText("地目x")},
      {2, 5, Cell::fromText("#N/A")},
      {2, 6, Cell{}},  // styled, no value
      {3, 1, Cell::fromDate(45413)},
      {3, 2, Cell::fromDate(45413)},
      {3, 3, Cell::fromDate(45413)},
      {3, 4, Cell::fromNumber(45413)},
      {3, 5, Cell::fromNumber(45413)},
      {3, 6, Cell::fromDate(1.5)},
      {3, 7, Cell::fromNumber(45413)},
      {9, 3, Cell{}},
      {100, 100, Cell{}},
  };
  for (const auto& c : cases) EXPECT_EQ(land->cell(c.row, c.col), c.expected) << "row " << c.row << " col " << c.col;
  EXPECT_EQ(land->lastRow(), 3);  // row 9 holds only a format
  // PERSON's only row is 4, so lastRow is the highest row with a value, not a count of rows.
  EXPECT_EQ(book->sheet(2)->lastRow(), 4);
  EXPECT_EQ(book->sheet("PERSON")->cell(4, 2), Cell::fromNumber(7));
}

// A date format on a value no calendar holds leaves it a number: 1E+300 in a date column
// used to print as 大化-3866913年6月4日. What no spreadsheet stores (INF, NaN) reads as
// the text it is.
TEST(XlsxReader, DateFormatOnValuesThatAreNoDates) {
  const auto file = test::scratchDir("reader-no-dates") / "in.xlsx";
  // Every cell but G1 has style 1, built-in date 14. Since 2958465.5 still reads as a date while
  // 2958466 stays a number, the upper limit lies between them; -1 lies below the lower one.
  writePackage(file, minimalWorkbook({{1, {"LAND", R"(<row r="1"><c r="A1" s="1"><v>1E+300</v></c><c r="B1" s="1"><v>-1</v></c>)"
                                                   R"(<c r="C1" s="1"><v>2958466</v></c><c r="D1" s="1"><v>INF</v></c><c r="E1" s="1"><v>NaN</v></c>)"
                                                   R"(<c r="F1" s="1"><v>2958465.5</v></c><c r="G1"><v>1e999</v></c></row>)"}}},
                                     kStrings, kNumFmts, kCellXfs));
  const auto book = openXlsxForReading(file);
  const auto* land = book->sheet("LAND");
  EXPECT_EQ(land->cell(1, 1), Cell::fromNumber(1e300));
  EXPECT_EQ(land->cell(1, 2), Cell::fromNumber(-1));
  EXPECT_EQ(land->cell(1, 3), Cell::fromNumber(2958466));
  EXPECT_EQ(land->cell(1, 4), Cell::fromText("INF"));
  EXPECT_EQ(land->cell(1, 5), Cell::fromText("NaN"));
  EXPECT_EQ(land->cell(1, 6), Cell::fromDate(2958465.5));
  // 1e999 overflows a double, so even without a style it keeps its text.
  EXPECT_EQ(land->cell(1, 7), Cell::fromText("1e999"));
}

TEST(XlsxReader, Date1904ShiftsTheBase) {
  const auto book = openXlsxForReading(sampleBook(true));
  // In the 1904 system the same serial is 1462 days later, so serial 45413 comes back as 45413 +
  // 1462.
  EXPECT_EQ(book->sheet("LAND")->cell(3, 1), Cell::fromDate(45413 + 1462));
}

TEST(XlsxReader, NeverModifiesTheFile) {
  const auto file = sampleBook();
  // The file's time and size are taken first, and the braces below end the book's life before they
  // are compared again.
  const auto before = std::filesystem::last_write_time(file);
  const auto size = std::filesystem::file_size(file);
  { openXlsxForReading(file)->sheet("LAND")->cell(1, 1); }
  EXPECT_EQ(std::filesystem::last_write_time(file), before);
  EXPECT_EQ(std::filesystem::file_size(file), size);
}

TEST(XlsxReader, RefusesWhatIsNotAWorkbook) {
  const auto dir = test::scratchDir("reader-bad");
  std::ofstream(dir / "plain.xlsx") << "not a zip";
  for (const auto& file : {dir / "plain.xlsx", dir / "missing.xlsx"}) {
    try {
      openXlsxForReading(file);
      // ADD_FAILURE is used instead of FAIL so that the loop still tries the second file if the
      // first is wrongly accepted.
      ADD_FAILURE() << file;
    } catch (const ExcelError& e) {
      EXPECT_NE(std::string(e.what()).find(file.filename().string()), std::string::npos) << e.what();
    }
  }
}

// The cases mark which letters make a date: d, y, h, e and AM/PM count, but not inside quotes,
// after a backslash, in a bracket such as [Red], as the E of an exponent, after General, or only
// in a later section.
TEST(NumberFormat, DateFormatsAreRecognised) {
  struct Case {
    const char* code;
    bool date;
  } cases[] = {
      {"yyyy/m/d", true}, {"[$-411]ge.m.d", true}, {"[DBNum3][$-411]ggge\"年\"m\"月\"d\"日\"", true},
      {"h:mm AM/PM", true}, {"[h]:mm:ss", true}, {"e\"年\"", true}, {"0.00E+00", false}, {"##0.0E-0", false},
      {"\"Date\"0", false}, {"General", false}, {"General\"様\"", false}, {"#,##0;[Red]yyyy", false},
      {"[Red]#,##0", false}, {"0\\d", false}, {"@", false}, {"#,##0_);(#,##0)", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isDateFormatCode(c.code), c.date) << c.code;
  // The true ids sit at the ends of the runs 14–22, 27–36, 45–47 and 50–58, and most false ids sit
  // just outside them.
  for (int id : {14, 22, 27, 36, 45, 47, 50, 58}) EXPECT_TRUE(isBuiltinDateFormat(id)) << id;
  for (int id : {0, 1, 13, 23, 26, 37, 44, 48, 49, 59}) EXPECT_FALSE(isBuiltinDateFormat(id)) << id;
}

}  // namespace
}  // namespace zamru::excel
