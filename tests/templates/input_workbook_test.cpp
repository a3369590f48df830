// The sample site and the synthetic sites: cells typed as a user would have typed them,
// faults in the sheets named with their place, generated sites of the asked size.
#include <gtest/gtest.h>

#include "support/param_names.h"

#include <set>

#include "input_workbook_writer.h"
#include "support/paths.h"
#include "synthetic_site.h"
#include "xlsx_parts.h"

namespace zamru::test {
namespace {

namespace fs = std::filesystem;
using examples::SheetRows;

// Returns the leading column letters of a cell address, cutting at the first digit: "AH12" gives
// "AH". An address with no digit comes back whole.
std::string column(const std::string& address) {
  return address.substr(0, address.find_first_of("0123456789"));
}

TEST(SampleSite, CellsAreTypedByColumn) {
  // The workbook is the sample site built under the build tree. Sheet 1 is read as the land sheet,
  // and sheet 2 is read below as the person sheet.
  const fs::path site = binaryDir() / "examples" / "site" / "ZamruDAT.xlsx";
  ASSERT_TRUE(fs::exists(site));
  const auto land = readCells(site, 1);
  std::map<std::string, std::string> keyOfRow, shareOfRow;
  int parcels = 0, witnessDates = 0;
  for (const auto& [address, cell] : land) {
    // Row 1 holds headings. For "AH1" the text after the column is "1", so that cell is skipped.
    if (address.size() > 1 && address.substr(column(address).size()) == "1") continue;  // heading row
    const std::string col = column(address);
    if (col == "H") ++parcels;
    // substr(2) drops two column letters and leaves the row number, so AG and AH cells of one row
    // share a map key and can be paired below.
    if (col == "AH") keyOfRow[address.substr(2)] = cell.value;
    if (col == "AG") shareOfRow[address.substr(2)] = cell.value;
    if (col == "AI") {
      ++witnessDates;
      // Witness dates must be stored as numbers with a date format, not as text.
      EXPECT_EQ(cell.type, "n") << address;
      EXPECT_EQ(numberFormatOf(site, cell.style), "yyyy/m/d") << address;
    }
    if (col == "AJ") EXPECT_EQ(numberFormatOf(site, cell.style), "h:mm") << address;
    if (col == "L") EXPECT_EQ(cell.type, "n") << address;                          // registered area
    if (col == "AG" || col == "AK" || col == "AO") EXPECT_EQ(cell.type, "s") << address;  // share, code, number
    // Column H holds lot numbers, and the only text lot allowed is "甲".
    if (col == "H" && cell.type == "s") EXPECT_EQ(cell.value, "甲") << address;  // only the non-numeric lot
  }
  EXPECT_EQ(parcels, 63);
  EXPECT_GT(witnessDates, 0);
  // Co-owner rows carry both a share and a key; a parcel that only names the key
  // belongs to the group without adding a member.
  std::map<std::string, int> members;
  for (const auto& [row, key] : keyOfRow)
    if (shareOfRow.count(row)) ++members[key];
  EXPECT_EQ(members["A1"], 7);
  EXPECT_EQ(members["A2"], 14);
  EXPECT_EQ(members["A6"], 21);

  const auto persons = readCells(site, 2);
  EXPECT_EQ(numberFormatOf(site, persons.at("C2").style), "yyyy/m/d");  // date of birth
  EXPECT_EQ(persons.at("I2").type, "s");                               // person code stays text
}

// Describes one bad value, the 1-based column it goes into, and a fragment that the error message
// must contain.
struct FaultCase {
  int column;  // 1-based
  const char* value;
  const char* expected;
};
// Gives gtest a readable description of the case for failure output; test::ByIndex names the
// instances.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << "column " << c.column << " holds " << c.value; }

class InputWorkbookFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(InputWorkbookFaultTest, IsNamedWithItsPlaceAndWritesNothing) {
  const fs::path dir = scratchDir("input_workbook_fault");
  // The row has `column` cells and the value goes in the last one, so it lands in that 1-based
  // column. The heading row comes first, so the value is on row 2, as the expected place says.
  std::vector<std::string> row(size_t(GetParam().column));
  row.back() = GetParam().value;
  const std::vector<SheetRows> sheets = {{"LAND", "LAND.tsv", {{"見出し"}, row}}};
  try {
    examples::writeInputWorkbook(dir / "ZamruDAT.xlsx", sheets);
    FAIL() << "no error for " << GetParam().value;
  } catch (const examples::InputError& e) {
    const std::string where = "LAND.tsv (シート \"LAND\" 2行目 " + std::to_string(GetParam().column) + "列目)";
    EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
  }
  // After the refusal the scratch folder must be empty, with not even a partial workbook in it.
  EXPECT_TRUE(fs::is_empty(dir));
}

// The cases are: February 30, a date not written with slashes, month 13, hour 25, and a 64th
// column, where the message must name the 63-column limit.
INSTANTIATE_TEST_SUITE_P(Faults, InputWorkbookFaultTest,
                         ::testing::Values(FaultCase{35, "2024/2/30", "日付"}, FaultCase{35, "10月15日", "日付"},
                                           FaultCase{25, "2023/13/1", "日付"}, FaultCase{36, "25:00", "時刻"},
                                           FaultCase{64, "x", "63 列まで"}), test::ByIndex());

TEST(InputWorkbookValues, NumbersDatesAndTimesAreRecognised) {
  double v = 0;
  EXPECT_TRUE(examples::parseNumber("-12.50", v));
  EXPECT_DOUBLE_EQ(v, -12.5);
  // Thousands separators, fractions, values with trailing text, and empty cells are all refused,
  // so such cells stay as text.
  for (const char* text : {"甲", "12.5*宅地", "1/2", "1,200", ""}) EXPECT_FALSE(examples::parseNumber(text, v)) << text;
  ASSERT_TRUE(examples::parseDate("2024/2/29", v));
  EXPECT_DOUBLE_EQ(v, 45351);
  // 2024/2/29 is a leap day and converts. The same day in 2023 does not exist and is refused.
  EXPECT_FALSE(examples::parseDate("2023/2/29", v));
  ASSERT_TRUE(examples::parseTime("13:30", v));
  // A time converts to a fraction of a day: 13:30 is 13.5 hours, and 13.5 / 24 = 0.5625.
  EXPECT_DOUBLE_EQ(v, 13.5 / 24);
}

// Counts read back from generated rows. The defaulted == lets one EXPECT_EQ compare all six.
struct SiteShape {
  int parcels = 0, coOwnerRows = 0, groups = 0, persons = 0, heirRows = 0, heirGroups = 0;
  bool operator==(const SiteShape&) const = default;
};

SiteShape shapeOf(const std::vector<SheetRows>& sheets) {
  SiteShape s;
  std::set<std::string> groupKeys, heirKeys;
  // r starts at 1 to skip the heading row. Index 7 is column H (lot) and index 33 is column AH
  // (key), the same columns as in the sample test. The size checks let short rows count as empty.
  for (size_t r = 1; r < sheets[0].rows.size(); ++r) {
    const auto& row = sheets[0].rows[r];
    if (row.size() > 7 && !row[7].empty()) ++s.parcels;
    if (row.size() > 33 && !row[33].empty()) ++s.coOwnerRows, groupKeys.insert(row[33]);
  }
  s.groups = int(groupKeys.size());
  // One is subtracted for each sheet's heading row. Heir groups are the distinct values in the
  // heir sheet's first column.
  s.persons = int(sheets[1].rows.size()) - 1;
  s.heirRows = int(sheets[2].rows.size()) - 1;
  for (size_t r = 1; r < sheets[2].rows.size(); ++r) heirKeys.insert(sheets[2].rows[r][0]);
  s.heirGroups = int(heirKeys.size());
  return s;
}

TEST(SyntheticSite, HasTheAskedSizeAtEveryScale) {
  // A small site and a large one. checkCounts returns an empty string when it accepts the counts,
  // and the generated rows must then have exactly the asked shape.
  const examples::SiteCounts counts[] = {{12, 9, 7, 3, 5, 2, 1}, {6000, 2000, 2000, 999, 1000, 300, 1}};
  for (const auto& c : counts) {
    ASSERT_EQ(examples::checkCounts(c), "");
    EXPECT_EQ(shapeOf(examples::generateSite(c)),
              (SiteShape{c.parcels, c.coOwnerRows, c.groups, c.persons, c.heirRows, c.heirGroups}))
        << c.parcels << " parcels";
  }
}

TEST(SyntheticSite, SameSeedSameRows) {
  examples::SiteCounts c{200, 50, 40, 10, 20, 5, 7};
  const auto first = examples::generateSite(c);
  // The same counts give the same land rows, and only the changed seed field makes them differ.
  EXPECT_EQ(first[0].rows, examples::generateSite(c)[0].rows);
  c.seed = 8;
  EXPECT_NE(first[0].rows, examples::generateSite(c)[0].rows);
}

TEST(SyntheticSite, CountsBeyondTheTablesAreRefused) {
  const examples::SiteCounts refused[] = {
      {6001, 10, 0, 0, 0, 0, 1}, {10, 2001, 0, 0, 0, 0, 1}, {10, 10, 2001, 999, 0, 0, 1}, {10, 10, 4, 3, 0, 0, 1},
      {2, 10, 6, 3, 0, 0, 1},    {10, 10, 0, 0, 1001, 300, 1}, {10, 10, 0, 0, 5, 6, 1}};
  // Each set is meant to break a limit or a consistency rule. The test only checks that
  // checkCounts returns a non-empty message.
  for (const auto& c : refused) EXPECT_NE(examples::checkCounts(c), "") << c.parcels << "/" << c.groups;
}

}  // namespace
}  // namespace zamru::test
