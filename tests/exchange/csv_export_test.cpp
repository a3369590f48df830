/*
 * Checks the CSV export of parcels. CsvLine forms one line for a row of the site under CsvOptions,
 * and ExportCsv writes the header and all lines as CP932 with CRLF, reporting progress and errors
 * to a RecordingHost. Fixtures give fields by number plus co-owner name and share pairs, and
 * makeSite keeps their order, so row 1 is the first fixture.
 */
#include "exchange/csv_export.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "site_fixture.h"
#include "support/paths.h"
#include "support/recording_host.h"
#include "text/cp932.h"

namespace zamru::exchange {
namespace {

using test::ParcelFixture;

// Fields 11 and 12 hold line breaks, written out as 田・畑 and 12.5・3, and field 9 joins field 8 as
// 101-2. Field 32 keeps its outer spaces unless stripped.
const ParcelFixture kSole{{{5, "大字上野"}, {6, "字中島"}, {7, " "}, {8, "101"}, {9, "-2"}, {11, "田\n畑"},
                           {12, "12.5\n3"}, {13, "11.9"}, {19, "宅地"}, {31, "青葉県北見沢市"},
                           {32, " 佐藤　一郎　様 "}, {38, "2000000007919"}},
                          {}};
// There are three co-owners: when not listed they give 外2名, and the third name's leading space and
// mixed spaces test the stripping options.
const ParcelFixture kShared{{{5, "上野"}, {6, "中字田"}, {8, "201"}, {11, "畑"}, {12, "179.19"}, {19, "畑"},
                             {31, "東原町"}, {32, "渡辺　直美"}},
                            {{"渡辺　直美", "1/2"}, {"山本　和子", "1/4"}, {" 中村 恵子　花", "1/4"}}};
// A comma, double quotes and a line break, each of which must force quoting.
const ParcelFixture kAwkward{{{8, "5"}, {19, "田"}, {31, "青葉県,北見沢市"}, {32, "\"山\"田"}, {38, "A\nB"}}, {}};

struct LineCase {
  const char* name;
  CsvOptions options;
  int row;
  const char* line;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name << ", row " << c.row; }

class CsvLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CsvLineTest, FieldsByOption) {
  const Site site = test::makeSite({kSole, kShared, kAwkward});
  EXPECT_EQ(CsvLine(site, GetParam().row, GetParam().options), GetParam().line);
}

// Each line has fourteen fields, with empty ones left as bare commas. When co-owners are listed,
// the owners after the first follow as extra fields, so row 2 ends ,山本和子,中村 恵子花. A field is quoted
// only when it holds a comma, quote or line break, and any quotes inside are doubled.
INSTANTIATE_TEST_SUITE_P(
    Lines, CsvLineTest,
    ::testing::Values(
        LineCase{"sole", {}, 1,
                 "101-2,宅地,青葉県北見沢市, 佐藤　一郎　様 ,田・畑,,2000000007919,大字上野,字中島,12.5・3,,,11.9,"},
        LineCase{"sole_stripped", {{true, true, true}, true}, 1,
                 "101-2,宅地,青葉県北見沢市,佐藤一郎　様,田・畑,,2000000007919,上野,中島,12.5・3,,,11.9,"},
        LineCase{"shared_counted", {}, 2, "201,畑,東原町,渡辺　直美 外2名,畑,,,上野,中字田,179.19,,,,"},
        LineCase{"shared_counted_wide_space_removed", {{false, true, true}, false}, 2,
                 "201,畑,東原町,渡辺直美 外2名,畑,,,上野,中字田,179.19,,,,"},
        LineCase{"shared_names", {{true, false, false}, false}, 2,
                 "201,畑,東原町,渡辺　直美,畑,,,上野,中字田,179.19,,,,,山本和子,中村 恵子花"},
        LineCase{"shared_names_and_shares", {{true, false, true}, true}, 2,
                 "201,畑,東原町,渡辺　直美 1/2,畑,,,上野,田,179.19,,,,,山本和子 1/4,中村 恵子花 1/4"},
        LineCase{"quoted_only_where_needed", {}, 3, "5,田,\"青葉県,北見沢市\",\"\"\"山\"\"田\",,,\"A\nB\",,,,,,,"}),
    [](const auto& info) { return std::string(info.param.name); });

// The file is opened in binary so that CRLF and CP932 bytes are compared exactly as written.
std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Panel 1 records the status texts, start then done, and panel 2 records the count of lines
// written so far, 1 then 2.
TEST(ExportCsv, WritesHeaderAndLinesInCp932WithCrLf) {
  const auto dir = test::scratchDir("csv_export");
  const Site site = test::makeSite({kSole, kShared});
  test::RecordingHost host;
  ASSERT_TRUE(ExportCsv(site, {{true, false, true}, false}, dir / "Export.csv", host));
  const std::string bytes = readBytes(dir / "Export.csv");
  // "画地名" in CP932, as other survey software reads the file.
  EXPECT_EQ(bytes.substr(0, 6), "\x89\xe6\x92\x6e\x96\xbc");
  EXPECT_EQ(text::decodeCp932(bytes).text,
            std::string(kCsvHeader) + "\r\n" +
                "101-2,宅地,青葉県北見沢市, 佐藤　一郎　様 ,田・畑,,2000000007919,大字上野,字中島,12.5・3,,,11.9,\r\n"
                "201,畑,東原町,渡辺　直美 1/2,畑,,,上野,中字田,179.19,,,,,山本和子 1/4,中村 恵子花 1/4\r\n");
  EXPECT_EQ(host.panel(1), (std::vector<std::string>{"CSVファイルを出力中", "CSVファイル出力完了"}));
  EXPECT_EQ(host.panel(2), (std::vector<std::string>{"1", "2"}));
}

// An empty site is refused with one message before any file exists. A target in a missing
// directory ends in 異常終了 with a message naming the file.
TEST(ExportCsv, RefusesWithoutDataAndFailsWithoutTouchingAnything) {
  const auto dir = test::scratchDir("csv_export_fail");
  test::RecordingHost host;
  EXPECT_FALSE(ExportCsv(Site{}, {}, dir / "Export.csv", host));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "データがありません。入力呼出しを行なって下さい。");
  EXPECT_FALSE(std::filesystem::exists(dir / "Export.csv"));

  test::RecordingHost failing;
  EXPECT_FALSE(ExportCsv(test::makeSite({kSole}), {}, dir / "missing" / "Export.csv", failing));
  EXPECT_EQ(failing.panel(1).back(), "異常終了");
  ASSERT_EQ(failing.messages.size(), 1u);
  EXPECT_NE(failing.messages[0].text.find("Export.csv"), std::string::npos);
  // Nothing is left behind in the scratch directory, neither a partial file nor the missing
  // directory.
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

// 𠮷 has no CP932 form: the export still succeeds, writes ? in its place and names the character in
// one message.
TEST(ExportCsv, NamesCharactersWithoutShiftJisForm) {
  const auto dir = test::scratchDir("csv_export_unmappable");
  const Site site = test::makeSite({{{{8, "1"}, {32, "𠮷田"}}, {}}});
  test::RecordingHost host;
  ASSERT_TRUE(ExportCsv(site, {}, dir / "Export.csv", host));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("𠮷"), std::string::npos);
  EXPECT_NE(text::decodeCp932(readBytes(dir / "Export.csv")).text.find(",?田,"), std::string::npos);
}

}  // namespace
}  // namespace zamru::exchange
