// Workbooks made to hurt the reader: zip bombs, entries that lie about their size, nesting
// no spreadsheet writes, cells past the sheet's end. Each must be refused with a message
// naming the part or sheet, in bounded memory, and never crash the program.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "excel/read_limits.h"
#include "excel/workbook.h"
#include "excel/workbook_view.h"
#include "excel/worksheet.h"
#include "package_fixture.h"
#include "support/paths.h"

namespace zamru::excel {
namespace {

using test::Parts;

const char* const kSheet = "xl/worksheets/sheet1.xml";

Parts bookWith(const std::string& sheetXml) { return test::minimalWorkbook({{1, {"LAND", sheetXml}}}, "", "", "<xf/>"); }

std::string repeat(const std::string& s, size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (size_t i = 0; i < n; ++i) out += s;
  return out;
}

// A four-byte field of an entry changed in its local header (at `localAt`) and in the
// central directory (at `centralAt`): what a crafted or damaged file holds.
void patchEntry(const std::filesystem::path& file, const std::string& part, size_t localAt, size_t centralAt, std::uint32_t value) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  in.close();
  const auto patch = [&](const char* signature, size_t fieldAt, size_t nameLengthAt, size_t nameAt) {
    for (size_t i = bytes.find(signature, 0, 4); i != std::string::npos; i = bytes.find(signature, i + 4, 4)) {
      const size_t length = static_cast<unsigned char>(bytes[i + nameLengthAt]) | static_cast<unsigned char>(bytes[i + nameLengthAt + 1]) << 8;
      if (bytes.compare(i + nameAt, length, part) != 0) continue;
      for (int b = 0; b < 4; ++b) bytes[i + fieldAt + b] = static_cast<char>((value >> (8 * b)) & 0xFF);
    }
  };
  patch("PK\x03\x04", localAt, 26, 30);
  patch("PK\x01\x02", centralAt, 28, 46);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The uncompressed size an entry declares: what a crafted file changes to make a reader
// allocate gigabytes.
void declareSize(const std::filesystem::path& file, const std::string& part, std::uint32_t size) { patchEntry(file, part, 22, 24, size); }

struct HostileCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
  bool editing;          // opened as a template is (Workbook) rather than as input (read-only view)
  const char* expected;  // part of the message
  friend void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }
};

class HostileWorkbook : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileWorkbook, IsRefusedWithAMessage) {
  const auto file = test::scratchDir(std::string("hostile-") + GetParam().name) / "in.xlsx";
  GetParam().make(file);
  try {
    if (GetParam().editing) {
      Workbook book(file);
      book.sheet("LAND").cell(1, 1);
    } else {
      const auto book = openXlsxForReading(file);
      const SheetView* sheet = book->sheet("LAND");
      ASSERT_NE(sheet, nullptr);
      sheet->lastRow();
    }
    FAIL() << "not refused";
  } catch (const ExcelError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
  }
}

const std::string kNested = "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>" + repeat("<x>", 200000) + repeat("</x>", 200000);

INSTANTIATE_TEST_SUITE_P(
    Kinds, HostileWorkbook,
    ::testing::Values(
        // 200 000 nested elements used to overflow the stack when the tree was freed.
        HostileCase{"NestedInRows", [](const auto& f) { test::writePackage(f, bookWith(kNested)); }, false, "入れ子が深すぎます"},
        HostileCase{"NestedInRowsOfATemplate", [](const auto& f) { test::writePackage(f, bookWith(kNested)); }, true, "入れ子が深すぎます"},
        HostileCase{"NestedAfterTheRows",
                    [](const auto& f) { test::writePackage(f, bookWith("<sheetData/><extLst>" + repeat("<x>", 200000) + repeat("</x>", 200000) + "</extLst>")); },
                    true, "入れ子が深すぎます"},
        // A 30 KB file that says its sheet is 4 GB: nothing is allocated for it.
        HostileCase{"DeclaresFourGigabytes",
                    [](const auto& f) {
                      test::writePackage(f, bookWith("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"));
                      declareSize(f, kSheet, 0xFFFFFFF0u);
                    },
                    false, "64 MB"},
        // Declaring less than it holds must not let it inflate past its word.
        HostileCase{"InflatesBeyondWhatItDeclares",
                    [](const auto& f) {
                      test::writePackage(f, bookWith(repeat("<row/>", 100000)));
                      declareSize(f, kSheet, 1000);
                    },
                    false, "記録と違います"},
        // A bomb that declares its size honestly: 65 MB of blanks, 70 KB on disk.
        HostileCase{"InflatesBeyondTheBound", [](const auto& f) { test::writePackage(f, bookWith(std::string(65u << 20, ' '))); }, false, "64 MB"},
        HostileCase{"LayoutBeyondTheTreeBound",
                    [](const auto& f) { test::writePackage(f, bookWith("<sheetData/><extLst>" + repeat("<ext uri=\"x\"/>", 1300000) + "</extLst>")); },
                    true, "16 MB"},
        // One row of 17 MB of empty elements would be millions of tree nodes.
        HostileCase{"RowBeyondTheTreeBound",
                    [](const auto& f) { test::writePackage(f, bookWith("<row r=\"1\">" + repeat("<x/>", 4500000) + "</row>")); }, false, "16 MB"},
        HostileCase{"DocumentTypeDeclaration",
                    [](const auto& f) {
                      auto parts = bookWith("<row r=\"1\"/>");
                      parts[kSheet] = "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\">]><worksheet><sheetData/></worksheet>";
                      test::writePackage(f, parts);
                    },
                    false, "文書型宣言"},
        HostileCase{"RowBelowTheSheet", [](const auto& f) { test::writePackage(f, bookWith("<row r=\"1048577\"><c><v>1</v></c></row>")); }, false, "行番号 1048577"},
        HostileCase{"RowNumberNegative", [](const auto& f) { test::writePackage(f, bookWith("<row r=\"-4\"><c><v>1</v></c></row>")); }, true, "行番号 -4"},
        HostileCase{"CellRightOfXFD",
                    [](const auto& f) { test::writePackage(f, bookWith("<row r=\"1\"><c r=\"XFD1\"><v>1</v></c><c><v>2</v></c></row>")); }, false, "XFD"},
        // More values than any input workbook holds: refused before they fill the memory.
        HostileCase{"MoreCellsThanAnInputHolds",
                    [](const auto& f) { test::writePackage(f, bookWith(repeat("<row>" + repeat("<c><v>1</v></c>", 1001) + "</row>", 2000))); },
                    false, "2000000"},
        HostileCase{"CutShort", [](const auto& f) { test::writePackage(f, bookWith("<row r=\"1\"><c r=\"A1\"><v>1</v>")); }, false, "壊れています"},
        // A damaged part: its bytes inflate to other bytes than the entry's CRC-32 says.
        HostileCase{"ChecksumDoesNotMatch",
                    [](const auto& f) {
                      test::writePackage(f, bookWith("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"));
                      patchEntry(f, kSheet, 14, 16, 0x12345678u);
                    },
                    false, "壊れています"},
        // Its deflated bytes end before the last block: the entry says it is shorter.
        HostileCase{"DeflatedBytesCutShort",
                    [](const auto& f) {
                      test::writePackage(f, bookWith(std::string("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>") + std::string(4000, ' ')));
                      patchEntry(f, kSheet, 18, 20, 20);
                    },
                    false, "壊れています"}),
    [](const auto& info) { return std::string(info.param.name); });

// The loader reads rows as it needs them; a sheet is read no further than asked, so what
// lies beyond (here: a damaged end) costs nothing until someone asks for it.
TEST(XlsxReadView, ReadsNoFurtherThanAsked) {
  const auto file = test::scratchDir("read-view-lazy") / "in.xlsx";
  std::string rows;
  for (int r = 1; r <= 60000; ++r) rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\"><v>" + std::to_string(r) + "</v></c></row>";
  test::writePackage(file, bookWith(rows + "<row r=\"60001\"><c r=\"A60001\"><v>1</v><broken"));
  const auto book = openXlsxForReading(file);
  const SheetView* sheet = book->sheet("LAND");
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->cell(2, 1), Cell::fromNumber(2));
  EXPECT_EQ(sheet->cell(6002, 1), Cell::fromNumber(6002));
  EXPECT_THROW(sheet->lastRow(), ExcelError);
}

// Rows and cells out of order (which no spreadsheet program writes) read as Excel reads
// them, the last of a number winning, without the quadratic sorting that a reversed
// sheet of many rows would make hang.
TEST(XlsxReadView, RowsAndCellsOutOfOrder) {
  const auto file = test::scratchDir("read-view-order") / "in.xlsx";
  std::string rows;
  for (int r = 40000; r >= 3; --r) rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"B" + std::to_string(r) + "\"><v>" + std::to_string(r) + "</v></c></row>";
  rows += R"(<row r="2"><c r="C2"><v>3</v></c><c r="A2"><v>1</v></c><c r="C2"><v>4</v></c></row><row r="1"><c r="A1"><v>9</v></c></row>)";
  test::writePackage(file, bookWith(rows));
  const auto book = openXlsxForReading(file);
  const SheetView* sheet = book->sheet("LAND");
  EXPECT_EQ(sheet->cell(1, 1), Cell::fromNumber(9));
  EXPECT_EQ(sheet->cell(2, 1), Cell::fromNumber(1));
  EXPECT_EQ(sheet->cell(2, 3), Cell::fromNumber(4));
  EXPECT_EQ(sheet->cell(40000, 2), Cell::fromNumber(40000));
  EXPECT_EQ(sheet->lastRow(), 40000);
}

// The read view keeps a sheet's rows and the shared strings a piece at a time, so that
// they come out the same as through the template engine, across piece boundaries.
TEST(XlsxReadView, AgreesWithTheEngineAcrossPieces) {
  const auto file = test::scratchDir("read-view-pieces") / "in.xlsx";
  std::string rows, strings;
  for (int i = 0; i < 30000; ++i) strings += "<si><t>文字列" + std::to_string(i) + "</t></si>";
  for (int r = 1; r <= 30000; ++r)
    rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\" t=\"s\"><v>" + std::to_string(30000 - r) +
            "</v></c><c r=\"B" + std::to_string(r) + "\" t=\"inlineStr\"><is><t>" + repeat("長", r % 50) + "</t></is></c></row>";
  test::writePackage(file, test::minimalWorkbook({{1, {"LAND", rows}}}, strings, "", "<xf/>"));
  const auto view = openXlsxForReading(file);
  Workbook book(file);
  for (int r : {1, 2, 4999, 5000, 5001, 17777, 30000})
    for (int c : {1, 2}) EXPECT_EQ(view->sheet("LAND")->cell(r, c), book.sheet("LAND").cell(r, c)) << r << "," << c;
  EXPECT_EQ(view->sheet("LAND")->cell(30000, 1), Cell::fromText("文字列0"));
}

}  // namespace
}  // namespace zamru::excel
