// Legacy .xls files are read by FreeXL in the zamru-xls-reader process. Whatever that
// process does - crash, stop halfway, write rubbish - the program goes on and names the file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

#include "excel/open_for_reading.h"
#include "excel/xls_reader.h"
#include "excel/xls_stream.h"
#include "support/file_bytes.h"
#include "support/paths.h"
#include "support/xls_reader.h"

namespace zamru::excel {
namespace {

namespace fs = std::filesystem;

// Three rows on the sheet "所有ＤＢ", saved as .xls by LibreOffice: A1 2, A2 "上野市",
// B2 12.5, A3 "山田", B3 7.
fs::path smallXls() { return test::sourceDir() / "tests/excel/fixtures/small.xls"; }

class XlsReader : public ::testing::Test {
 protected:
  void SetUp() override { test::useBuiltXlsReader(); }
  void TearDown() override { test::useBuiltXlsReader(); }
};

TEST_F(XlsReader, ReadsTheCellsThroughTheReaderProcess) {
  const auto book = openForReading(smallXls());
  EXPECT_EQ(book->sheetNames(), std::vector<std::string>{"所有ＤＢ"});
  const SheetView* sheet = book->sheet("所有ＤＢ");
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->cell(1, 1), Cell::fromNumber(2));
  EXPECT_EQ(sheet->cell(2, 1), Cell::fromText("上野市"));
  EXPECT_EQ(sheet->cell(2, 2), Cell::fromNumber(12.5));
  EXPECT_EQ(sheet->cell(3, 1), Cell::fromText("山田"));
  EXPECT_EQ(sheet->lastRow(), 3);
}

struct Failure {
  const char* name;
  // Makes the file to read in `dir`; may point the readers at another reader program.
  std::function<fs::path(const fs::path& dir)> make;
  const char* expected;
  friend void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }
};

// A reader program of the test's making, standing in for FreeXL going wrong.
fs::path readerScript(const fs::path& dir, const std::string& body) {
  const auto script = dir / "reader.sh";
  std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
  ::chmod(script.c_str(), 0755);
  ::setenv("ZAMRU_XLS_READER", script.c_str(), 1);
  return script;
}

fs::path copyOfSmall(const fs::path& dir) {
  const auto file = dir / "小さい.xls";
  fs::copy_file(smallXls(), file);
  return file;
}

class XlsReaderFailure : public XlsReader, public ::testing::WithParamInterface<Failure> {};

TEST_P(XlsReaderFailure, NamesTheFileAndGoesOn) {
  const auto dir = test::scratchDir(std::string("xls-") + GetParam().name);
  const auto file = GetParam().make(dir);
  try {
    openXlsForReading(file);
    FAIL() << "not refused";
  } catch (const ExcelError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find(file.string()), std::string::npos) << what;
    EXPECT_NE(what.find(GetParam().expected), std::string::npos) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, XlsReaderFailure,
    ::testing::Values(
        // One byte of a record length set to 0 makes FreeXL 1.0.6 read out of bounds and die.
        Failure{"DamagedByte",
                [](const fs::path& dir) {
                  std::string bytes = zamru::test::fileBytes(smallXls());
                  bytes[3669] = 0;
                  std::ofstream(dir / "壊れた.xls", std::ios::binary) << bytes;
                  return dir / "壊れた.xls";
                },
                "読み"},
        Failure{"NotAWorkbook",
                [](const fs::path& dir) {
                  std::ofstream(dir / "x.xls", std::ios::binary) << std::string("\xD0\xCF\x11\xE0", 4) << std::string(3000, 'z');
                  return dir / "x.xls";
                },
                "読み込めません"},
        Failure{"ReaderCrashes", [](const fs::path& dir) { readerScript(dir, "printf S; kill -SEGV $$"); return copyOfSmall(dir); }, "読み込みできません"},
        Failure{"ReaderEndsWithoutTheEnd",
                [](const fs::path& dir) { readerScript(dir, "printf 'S\\000\\000\\000\\000'; exit 0"); return copyOfSmall(dir); }, "読み込みできません"},
        Failure{"ReaderWritesRubbish", [](const fs::path& dir) { readerScript(dir, "printf 'Hello'"); return copyOfSmall(dir); }, "壊れています"},
        Failure{"ReaderMissing",
                [](const fs::path& dir) {
                  ::setenv("ZAMRU_XLS_READER", (dir / "no-such-reader").c_str(), 1);
                  return copyOfSmall(dir);
                },
                "起動できません"}),
    [](const auto& info) { return std::string(info.param.name); });

// What comes over the pipe is checked record by record: a reader that went wrong may
// write anything, and none of it may take the program down or pass for a workbook.
std::string stream(const std::function<void(xls::StreamWriter&)>& write) {
  char* data = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&data, &size);
  xls::StreamWriter w(out);
  write(w);
  std::fclose(out);
  std::string bytes(data, size);
  std::free(data);
  return bytes;
}

struct StreamCase {
  const char* name;
  std::string bytes;
  const char* expected;  // part of the refusal; "" when the stream is whole
  friend void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }
};

class XlsStream : public ::testing::TestWithParam<StreamCase> {};

TEST_P(XlsStream, DecodesOrRefuses) {
  xls::StreamDecoder decoder;
  try {
    // In pieces of three bytes: records cut anywhere by the pipe.
    for (size_t i = 0; i < GetParam().bytes.size(); i += 3)
      decoder.feed(GetParam().bytes.data() + i, std::min<size_t>(3, GetParam().bytes.size() - i));
    const auto book = decoder.take();
    EXPECT_STREQ(GetParam().expected, "") << "accepted";
    EXPECT_EQ(book->sheet("S")->cell(2, 3), Cell::fromText("値"));
    EXPECT_EQ(book->sheet("S")->cell(1, 1), Cell::fromNumber(1.5));
  } catch (const ExcelError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
    EXPECT_STRNE(GetParam().expected, "") << e.what();
  }
}

const std::string kWhole = stream([](auto& w) { w.sheet("S"), w.number(1, 1, 1.5), w.text('T', 2, 3, "値"), w.end(); });

INSTANTIATE_TEST_SUITE_P(
    Records, XlsStream,
    ::testing::Values(
        StreamCase{"Whole", kWhole, ""},
        StreamCase{"CutShort", kWhole.substr(0, kWhole.size() - 3), "途中で終わっています"},
        StreamCase{"NoEnd", kWhole.substr(0, kWhole.size() - 1), "途中で終わっています"},
        StreamCase{"AfterTheEnd", kWhole + "N", "終わりの後"},
        StreamCase{"UnknownRecord", "Q" + kWhole, "不明な記録"},
        StreamCase{"CellBeforeSheet", stream([](auto& w) { w.number(1, 1, 1), w.end(); }), "シートより前"},
        StreamCase{"RowZero", stream([](auto& w) { w.sheet("S"), w.number(0, 1, 1), w.end(); }), "範囲外"},
        StreamCase{"RowBelowTheFormat", stream([](auto& w) { w.sheet("S"), w.number(65537, 1, 1), w.end(); }), "範囲外"},
        StreamCase{"ColumnRightOfTheFormat", stream([](auto& w) { w.sheet("S"), w.number(1, 257, 1), w.end(); }), "範囲外"},
        StreamCase{"TextLongerThanACell", std::string("S\1\0\0\0ST\1\0\0\0\1\0\xff\xff\xff\x7f", 17), "長すぎます"},
        StreamCase{"SheetNameOfFourGigabytes", std::string("S\xff\xff\xff\xff", 5), "シート名が長すぎます"}),
    [](const auto& info) { return std::string(info.param.name); });

// FreeXL gives dates as texts; between 1900 and 9999 they are dates, anything else stays
// the text it is (a damaged serial may come out as any year).
TEST(XlsDates, OnlyRealDatesAreDates) {
  struct Case {
    char kind;
    const char* text;
    Cell expected;
  };
  const Case cases[] = {
      {'D', "2024-05-01", Cell::fromDate(45413)},
      {'A', "2024-05-01 18:00:00", Cell::fromDate(45413.75)},
      {'M', "06:00:00", Cell::fromDate(0.25)},
      {'D', "1899-12-30", Cell::fromText("1899-12-30")},
      {'D', "0000-01-01", Cell::fromText("0000-01-01")},
      {'D', "2024-13-01", Cell::fromText("2024-13-01")},
      {'D', "-3866913-06-04", Cell::fromText("-3866913-06-04")},
      {'M', "25:00:00", Cell::fromText("25:00:00")},
      {'A', "2024-05-01", Cell::fromText("2024-05-01")},
  };
  for (const auto& c : cases) EXPECT_EQ(xls::dateCell(c.kind, c.text), c.expected) << c.text;
}

TEST(XlsStreamNumbers, InfinityAndNaNAreNoNumbers) {
  xls::StreamDecoder decoder;
  const std::string bytes = stream([](auto& w) {
    w.sheet("S"), w.number(1, 1, HUGE_VAL), w.number(1, 2, std::nan("")), w.number(1, 3, 1e308), w.end();
  });
  decoder.feed(bytes.data(), bytes.size());
  const auto book = decoder.take();
  EXPECT_EQ(book->sheet(1)->cell(1, 1), Cell::fromText("#NUM!"));
  EXPECT_EQ(book->sheet(1)->cell(1, 2), Cell::fromText("#NUM!"));
  EXPECT_EQ(book->sheet(1)->cell(1, 3), Cell::fromNumber(1e308));
}

}  // namespace
}  // namespace zamru::excel
