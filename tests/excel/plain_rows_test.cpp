// Rows read straight from the text must come out exactly as the tree reads them, and
// every row the straight way cannot read exactly must be left to the tree.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "excel/sheet_data.h"
#include "excel/workbook_view.h"

namespace zamru::excel {
namespace {

// The sheet data as it would be saved, with its count of values.
std::string written(const SheetData& data) {
  WholePartWriter out;
  data.write(out, "");
  return out.text + " values=" + std::to_string(data.valueCount());
}

std::string byTree(const std::string& rows) {
  TextPool pool;
  SheetData data(pool);
  pugi::xml_document doc;
  doc.load_buffer(rows.data(), rows.size(), pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment, pugi::encoding_utf8);
  data.appendRows(doc);
  data.finishRows();
  return written(data);
}

struct PlainCase {
  const char* name;
  std::string rows;
  size_t plainRows;  // rows taken straight before the first the tree must read
  friend void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.name; }
};

class PlainRows : public ::testing::TestWithParam<PlainCase> {};

// The rows taken straight, followed by the rest read as a tree, equal the whole read as a
// tree; `more` is set only where all the text was taken.
TEST_P(PlainRows, ReadAsTheTreeReadsThem) {
  const auto& c = GetParam();
  TextPool pool;
  SheetData data(pool);
  bool more = true;
  const size_t taken = data.appendPlainRows(c.rows, more);
  EXPECT_EQ(more, taken == c.rows.size());
  EXPECT_EQ(data.rows.size(), c.plainRows);
  pugi::xml_document rest;
  rest.load_buffer(c.rows.data() + taken, c.rows.size() - taken, pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment,
                   pugi::encoding_utf8);
  data.appendRows(rest);
  data.finishRows();
  EXPECT_EQ(written(data), byTree(c.rows));
}

const std::string kPlain = R"(<row r="1" spans="1:3" ht="13.5" customHeight="1" x14ac:dyDescent="0.2"><c r="A1" s="3" t="s"><v>7</v></c><c r="B1"/><c r="C1" s="2"><v>1.5</v></c></row>)";

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainRows,
    ::testing::Values(
        PlainCase{"AllPlain", kPlain + R"(<row r="2"><c r="A2" t="str"><v>a b</v></c><c r="B2" t="b"><v>1</v></c></row><row r="5"/>)", 3},
        PlainCase{"BlanksBetweenTags", "\n  <row r='1' >\n <c r='A1' t='s' >\n<v>3</v>\n</c>\n</row>\n<row>\t<c><v> </v></c></row>", 2},
        PlainCase{"NumbersAndReferencesLeftOut", R"(<row><c><v>1</v></c><c/><c s=""><v></v></c><c t="s"><v/></c></row><row><c r="C2"><v>2</v></c><c><v>3</v></c></row>)", 2},
        PlainCase{"FirstOfRepeatedAttributesAndValues", R"(<row r="1" r="x"><c r="A1" r="B1" s="1" s="x" t="n" t="s" u="q"><v>4</v><v>5</v></c></row>)", 1},
        PlainCase{"CellsAndRowsOutOfOrder", R"(<row r="3"><c r="C3"><v>1</v></c><c r="A3"><v>2</v></c><c r="C3"><v>3</v></c></row><row r="2"><c r="A2"><v>4</v></c></row>)", 2},
        PlainCase{"InlineTypeWithAValueOnly", R"(<row r="1"><c r="A1" t="inlineStr"><v>x</v></c></row>)", 1},
        PlainCase{"FormulaGoesToTheTree", kPlain + R"(<row r="2"><c r="A2"><f>A1*2</f><v>2</v></c></row>)" + kPlain, 1},
        PlainCase{"InlineStringGoesToTheTree", R"(<row r="1"><c r="A1" t="inlineStr"><is><t>x</t></is></c></row>)", 0},
        PlainCase{"EntityInValue", R"(<row r="1"><c r="A1" t="str"><v>a&amp;b</v></c></row>)", 0},
        PlainCase{"EntityInAttribute", R"(<row r="1" x="&quot;"><c r="A1"><v>1</v></c></row>)", 0},
        PlainCase{"CarriageReturnInValue", "<row r=\"1\"><c r=\"A1\" t=\"str\"><v>a\r\nb</v></c></row>", 0},
        PlainCase{"CommentInRow", R"(<row r="1"><!-- x --><c r="A1"><v>1</v></c></row>)", 0},
        PlainCase{"PrefixedRow", R"(<x:row r="1"><x:c r="A1"><x:v>1</x:v></x:c></x:row>)", 0},
        PlainCase{"RowNumberWithSign", R"(<row r="+2"><c r="A2"><v>1</v></c></row>)", 0},
        PlainCase{"StyleWithBlank", R"(<row r="1"><c r="A1" s=" 2"><v>1</v></c></row>)", 0},
        PlainCase{"SharedIndexNotDigits", R"(<row r="1"><c r="A1" t="s"><v> 2</v></c></row>)", 0},
        PlainCase{"NoBlankBetweenAttributes", R"(<row r="1"><c r="A1"s="2"><v>1</v></c></row>)", 0},
        PlainCase{"TextInsideCell", R"(<row r="1"><c r="A1">x<v>1</v></c></row>)", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Text cut anywhere inside a row: nothing of that row is kept, and more text is asked for.
TEST(PlainRows, RowCutShortIsLeftForMoreText) {
  const std::string whole = kPlain + kPlain;
  const size_t firstEnd = kPlain.size();
  for (size_t cut = firstEnd + 1; cut < whole.size(); ++cut) {
    TextPool pool;
    SheetData data(pool);
    bool more = false;
    EXPECT_EQ(data.appendPlainRows(std::string_view(whole).substr(0, cut), more), firstEnd) << cut;
    EXPECT_TRUE(more) << cut;
    EXPECT_EQ(data.rows.size(), 1u) << cut;
    EXPECT_EQ(data.valueCount(), 2u) << cut;
  }
}

// Rows and columns outside the sheet are refused as the tree refuses them.
TEST(PlainRows, OutsideTheSheetIsRefused) {
  for (const std::string rows : {R"(<row r="1048577"><c><v>1</v></c></row>)", R"(<row r="0"/>)", R"(<row r="1"><c r="XFD1"><v>1</v></c><c><v>2</v></c></row>)",
                                 R"(<row r="1"><c r="A1" s="70000"><v>1</v></c></row>)"}) {
    TextPool pool;
    SheetData data(pool);
    bool more = false;
    std::string plainError, treeError;
    try {
      data.appendPlainRows(rows, more);
    } catch (const ExcelError& e) {
      plainError = e.what();
    }
    try {
      byTree(rows);
    } catch (const ExcelError& e) {
      treeError = e.what();
    }
    EXPECT_FALSE(plainError.empty()) << rows;
    EXPECT_EQ(plainError, treeError) << rows;
  }
}

}  // namespace
}  // namespace zamru::excel
