/*
 * Reads free-form date and time text the way Japanese Windows reads it and checks the resulting
 * serial. The forms covered are Western and era dates, era letters, full-width digits, times and
 * AM/PM. A guard test makes sure very long input is refused quickly, and dateValue is checked on
 * cell kinds.
 */
#include <gtest/gtest.h>

#include <optional>

#include "text/date_reading.h"
#include "text/serial_date.h"

using namespace zamru::text;

namespace {
struct Case {
  const char* text;
  std::optional<double> expected;
};
// The date serial plus the day fraction of the time, so expected values read as calendar dates.
double at(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
  return serialFromDate(y, m, d) + serialFromTime(h, n, s);
}
// Lets gtest print a failing parameter as its text.
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.text; }

class ReadDate : public testing::TestWithParam<Case> {};
}  // namespace

// The 2024 passed in is the year used when the text gives none ("5/1" and "12-3" land in 2024).
// EXPECT_NEAR allows for floating error in the time fraction.
TEST_P(ReadDate, AsJapaneseWindowsReadsIt) {
  const auto& c = GetParam();
  const auto got = readDate(c.text, 2024);
  ASSERT_EQ(got.has_value(), c.expected.has_value());
  if (got) {
    EXPECT_NEAR(*got, *c.expected, 1e-9);
  }
}

// Two-digit years map 24 to 2024 and 99 to 1999. An era year before the era starts is refused
// (令和元年4月30日), but 平成31年5月1日 past its end is accepted. A time alone gives only the day fraction,
// and 午前12:10 lands ten minutes into day 0. Plain numbers such as 123 and 1.5 are not dates.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadDate,
    testing::Values(
        Case{"2024/5/1", at(2024, 5, 1)},                 Case{"2024/2/30", std::nullopt},
        Case{"2024-05-01", at(2024, 5, 1)},               Case{"2024-05/01", std::nullopt},
        Case{"2024.5.1", at(2024, 5, 1)},                 Case{"2024/13/1", std::nullopt},
        Case{"24/5/1", at(2024, 5, 1)},                   Case{"99/12/31", at(1999, 12, 31)},
        Case{"2024/2/29", at(2024, 2, 29)},               Case{"2023/2/29", std::nullopt},
        Case{"2024年5月1日", at(2024, 5, 1)},             Case{"2024年5月32日", std::nullopt},
        Case{"令和6年5月1日", at(2024, 5, 1)},            Case{"令和0年5月1日", std::nullopt},
        Case{"令和元年5月1日", at(2019, 5, 1)},           Case{"令和元年4月30日", std::nullopt},
        Case{"平成31年4月30日", at(2019, 4, 30)},         Case{"平成1年1月7日", std::nullopt},
        Case{"昭和64年1月7日", at(1989, 1, 7)},           Case{"大正 15年 12月 25日", at(1926, 12, 25)},
        Case{"R6.5.1", at(2024, 5, 1)},                   Case{"r6.5.1", at(2024, 5, 1)},
        Case{"H31/4/30", at(2019, 4, 30)},                Case{"X31/4/30", std::nullopt},
        Case{"S64.1.7", at(1989, 1, 7)},                  Case{"S64.1", std::nullopt},
        Case{"5/1", at(2024, 5, 1)},                      Case{"5月1日", at(2024, 5, 1)},
        Case{"２０２４／５／１", at(2024, 5, 1)},         Case{"令和６年５月１日", at(2024, 5, 1)},
        Case{"2024/5/1 9:30", at(2024, 5, 1, 9, 30)},     Case{"2024/5/1 24:00", std::nullopt},
        Case{"2024/5/1 13:05:09", at(2024, 5, 1, 13, 5, 9)}, Case{"2024/5/1 9:60", std::nullopt},
        Case{"R6.5.1 午後1:05", at(2024, 5, 1, 13, 5)},   Case{"2024/5/1 1:05 PM", at(2024, 5, 1, 13, 5)},
        Case{"令和6年5月1日 9時30分", at(2024, 5, 1, 9, 30)}, Case{"午後13:00", std::nullopt},
        Case{"午前12:10", at(1899, 12, 30, 0, 10)},       Case{"9:30", serialFromTime(9, 30, 0)},
        Case{"  2024/5/1  ", at(2024, 5, 1)},             Case{"", std::nullopt},
        Case{"未定", std::nullopt},                       Case{"12-3", at(2024, 12, 3)},
        Case{"13-3", std::nullopt},
        Case{"123", std::nullopt},                        Case{"1.5", std::nullopt},
        Case{"2024年5月1日9時30分15秒", at(2024, 5, 1, 9, 30, 15)}, Case{"h31/4/30", at(2019, 4, 30)},
        Case{"平成31年5月1日", at(2019, 5, 1)},           Case{"令和元年5月1日", at(2019, 5, 1)}));

// Whatever a cell holds, reading it as a date neither recurses nor backtracks with its length.
TEST(ReadDate, HugeTextsAreNoDates) {
  EXPECT_EQ(readDate(std::string(30000, '1'), 2024), std::nullopt);
  EXPECT_EQ(readDate(std::string(30000, '1') + ":30", 2024), std::nullopt);
  EXPECT_EQ(readDate(std::string(20000, ' ') + "9:30" + std::string(20000, ' '), 2024), std::nullopt);
}

// A date cell keeps its time fraction and date text is parsed, while a plain number or an empty
// cell gives no value.
TEST(DateValue, DatesTextsAndOtherCells) {
  EXPECT_EQ(dateValue(zamru::Cell::fromDate(45413.5)), 45413.5);
  EXPECT_EQ(dateValue(zamru::Cell::fromText("2024/5/1")), at(2024, 5, 1));
  EXPECT_EQ(dateValue(zamru::Cell::fromNumber(45413)), std::nullopt);
  EXPECT_EQ(dateValue(zamru::Cell{}), std::nullopt);
}
