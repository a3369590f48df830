/*
 * Checks conversions between spreadsheet serial numbers, calendar dates and Japanese era dates.
 * The parts are format patterns, serial splitting, the era table, era lookup by day and eraDate on
 * cells, including serials far outside the calendar. The helper at builds serials so that the
 * expected values read as ordinary dates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <tuple>

#include "text/date_format.h"
#include "text/japanese_calendar.h"
#include "text/serial_date.h"

using namespace zamru;
using namespace zamru::text;

namespace {
// The date serial plus the fraction of a day from serialFromTime; hours and minutes default to
// midnight.
double at(int y, int m, int d, int h = 0, int n = 0) { return serialFromDate(y, m, d) + serialFromTime(h, n, 0); }
}  // namespace

// Each case walks through one pattern code. ggg is the era name, gg its first kanji and g the
// letter, while ee pads the era year to two digits. After h, mm means minutes ("h:mm" gives 9:05).
// AMPM uses a 12-hour clock with 12 for both midnight and noon. In yyyy"年"y the quoted text is
// literal and a lone y is the day of the year (1 February gives 32).
TEST(FormatDate, EraBoundariesAndDocumentCodes) {
  struct Case { double serial; const char* pattern; const char* expected; };
  const Case cases[] = {
      {at(2024, 5, 1), "ggge年m月d日", "令和6年5月1日"},
      {at(2019, 4, 30), "ggge年m月d日", "平成31年4月30日"},
      {at(2019, 5, 1), "ggge年m月d日", "令和1年5月1日"},
      {at(1989, 1, 7), "ggge年m月d日", "昭和64年1月7日"},
      {at(1989, 1, 8), "ggge年m月d日", "平成1年1月8日"},
      {at(1926, 12, 24), "ggge年m月d日", "大正15年12月24日"},
      {at(1926, 12, 25), "ggge年m月d日", "昭和1年12月25日"},
      {at(1912, 7, 29), "ggge年m月d日", "明治45年7月29日"},
      {at(1912, 7, 30), "ggge年m月d日", "大正1年7月30日"},
      {at(2024, 5, 1), "ggge年m月d日(aaa)", "令和6年5月1日(水)"},
      {at(2024, 5, 5), "aaaa", "日曜日"},
      {at(2024, 5, 4), "aaa", "土"},
      {at(2024, 5, 1), "gee.mm.dd", "R06.05.01"},
      {at(2024, 5, 1), "gg", "令"},
      {at(2024, 5, 1, 9, 30), "AMPM h時nn分", "午前 9時30分"},
      {at(2024, 5, 1, 13, 5), "AMPM h時nn分", "午後 1時05分"},
      {at(2024, 5, 1, 0, 15), "AMPM h時nn分", "午前 12時15分"},
      {at(2024, 5, 1, 12, 0), "AMPM h時nn分", "午後 12時00分"},
      {at(2024, 12, 9, 9, 5), "m/d", "12/9"},
      {at(2024, 12, 9, 9, 5), "h:nn", "9:05"},
      {at(2024, 12, 9, 9, 5), "hh:nn", "09:05"},
      {at(2024, 12, 9, 9, 5), "h:mm", "9:05"},
      {at(2024, 1, 9), "yymmdd", "240109"},
      {at(2024, 12, 9), "m月d日", "12月9日"},
      {at(2024, 2, 1), "yyyy\"年\"y", "2024年32"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatDate(c.serial, c.pattern), c.expected) << c.pattern;
}

// Serials as the spreadsheet numbers them: 1 is 1900-01-01 and 60 the 1900-02-29 that never was.
TEST(SerialDate, SpreadsheetSerialsAndTheirEraDates) {
  struct Case { double serial; int y, m, d; const char* era; };
  const Case cases[] = {
      {1, 1900, 1, 1, "明治33年1月1日"},       {59, 1900, 2, 28, "明治33年2月28日"},
      {61, 1900, 3, 1, "明治33年3月1日"},      {32515, 1989, 1, 7, "昭和64年1月7日"},
      {32516, 1989, 1, 8, "平成1年1月8日"},    {43585, 2019, 4, 30, "平成31年4月30日"},
      {43586, 2019, 5, 1, "令和1年5月1日"},    {45413, 2024, 5, 1, "令和6年5月1日"},
  };
  for (const auto& c : cases) {
    // Adding 0.75 puts 18:00 on each day, so the split is checked for the hour too; value() throws
    // if the serial is refused.
    const auto p = splitSerial(c.serial + 0.75).value();
    EXPECT_EQ(std::make_tuple(p.year, p.month, p.day, p.hour), std::make_tuple(c.y, c.m, c.d, 18)) << c.serial;
    EXPECT_EQ(serialFromDate(c.y, c.m, c.d), c.serial) << c.era;
    EXPECT_EQ(eraDate(Cell::fromDate(c.serial + 0.75)), Cell::fromText(c.era)) << c.serial;
  }
  // Serial 60 splits into 1900-02-29 and is built back from it, so serials from 61 on stay
  // aligned.
  const auto leapDay = splitSerial(60).value();
  EXPECT_EQ(std::make_tuple(leapDay.year, leapDay.month, leapDay.day), std::make_tuple(1900, 2, 29));
  EXPECT_EQ(serialFromDate(1900, 2, 29), 60);
}

// Codes outside the supported set throw instead of printing something approximate.
TEST(FormatDate, CodesNoDocumentUsesAreRefused) {
  for (const char* pattern : {"mmm", "ddd", "a", "hhh"})
    EXPECT_THROW(formatDate(45000, pattern), std::invalid_argument) << pattern;
}

// Only the first five entries are pinned; the table may hold more, so at least five are required.
TEST(JapaneseCalendar, ModernErasStartWhereTheLawSays) {
  const auto& eras = modernEras();
  ASSERT_GE(eras.size(), 5u);
  const std::tuple<const char*, const char*, int, int, int> expected[] = {
      {"明治", "M", 1868, 9, 8},   {"大正", "T", 1912, 7, 30}, {"昭和", "S", 1926, 12, 25},
      {"平成", "H", 1989, 1, 8},   {"令和", "R", 2019, 5, 1},
  };
  for (size_t i = 0; i < std::size(expected); ++i) {
    const auto& [name, letter, y, m, d] = expected[i];
    EXPECT_EQ(eras[i].name, name);
    EXPECT_EQ(eras[i].letter, letter);
    EXPECT_EQ(std::tie(eras[i].startYear, eras[i].startMonth, eras[i].startDay), std::tie(y, m, d)) << name;
  }
}

// Each era's last day and the next era's first; before 明治 ICU names the era.
TEST(JapaneseCalendar, EraOfADayTurnsOnTheFirstDayOfTheNext) {
  const std::tuple<int, int, int, const char*, const char*, int> cases[] = {
      {1868, 9, 7, "慶応", "慶応", 4},  {1868, 9, 8, "明治", "M", 1},    {1912, 7, 29, "明治", "M", 45},
      {1912, 7, 30, "大正", "T", 1},    {1926, 12, 24, "大正", "T", 15}, {1926, 12, 25, "昭和", "S", 1},
      {1989, 1, 7, "昭和", "S", 64},    {1989, 1, 8, "平成", "H", 1},    {1990, 1, 1, "平成", "H", 2},
      {2019, 4, 30, "平成", "H", 31},   {2019, 5, 1, "令和", "R", 1},    {2024, 12, 31, "令和", "R", 6},
  };
  // For 1868-09-07 the expected letter is the full 慶応 name, because eras before 明治 have no letter
  // in the table.
  for (const auto& [y, m, d, era, letter, year] : cases) {
    const auto e = eraOf(y, m, d);
    EXPECT_EQ(std::tie(e.era, e.letter, e.year), std::make_tuple(std::string(era), std::string(letter), year)) << y << "-" << m << "-" << d;
  }
}

// Only real dates are converted, whether stored as date cells or written as date text, including
// era-letter forms like R1.5.1. An impossible date, a plain number, an empty cell and a bare time
// all come back unchanged.
TEST(EraDate, ConvertsDatesAndDateTextLeavesTheRest) {
  EXPECT_EQ(eraDate(Cell::fromDate(at(2024, 5, 1))), Cell::fromText("令和6年5月1日"));
  EXPECT_EQ(eraDate(Cell::fromText("2019/4/30")), Cell::fromText("平成31年4月30日"));
  EXPECT_EQ(eraDate(Cell::fromText("R1.5.1")), Cell::fromText("令和1年5月1日"));
  const Cell unchanged[] = {Cell::fromText("未定"), Cell::fromText("2024/2/30"), Cell::fromNumber(45000),
                            Cell{}, Cell::fromText("9:30"), Cell::fromDate(serialFromTime(9, 30, 0))};
  for (const auto& c : unchanged) EXPECT_EQ(eraDate(c), c) << c.asText();
}

// A date cell of 1E+300, infinity or NaN used to print as 大化-3866913年6月4日: no serial
// outside the years 1 to 9999 is a date, and such a value stays the number it is.
TEST(SerialDate, ValuesBeyondTheCalendarAreNoDates) {
  // 2958465.5 still falls in year 9999, while 2958466 does not, and -693594 lies before year 1.
  // Every path must then print the value as numberText would.
  for (const double serial : {1e300, -1e300, HUGE_VAL, -HUGE_VAL, std::nan(""), 2958466.0, -693594.0}) {
    EXPECT_FALSE(splitSerial(serial)) << serial;
    EXPECT_EQ(eraDate(Cell::fromDate(serial)).asText(), numberText(serial)) << serial;
    EXPECT_EQ(Cell::fromDate(serial).asText(), numberText(serial)) << serial;
    EXPECT_EQ(formatDate(serial, kEraDatePattern), numberText(serial)) << serial;
  }
  EXPECT_EQ(splitSerial(2958465.5).value().year, 9999);
  // A time alone (0.5) counts as a date serial, but negatives and serials past year 9999 do not.
  EXPECT_TRUE(isSpreadsheetDate(0.5));
  EXPECT_FALSE(isSpreadsheetDate(-1));
  EXPECT_FALSE(isSpreadsheetDate(2958466));
}
