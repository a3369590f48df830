/*
 * Dates and serials meet in a count of days since 1970-01-01: daysFromCivil and civilFromDays
 * convert that count, kEpoch moves it to serial 0, and splitSerial and serialFromDate undo each
 * other's one-day shift of the serials before the fictitious leap day.
 */
#include "text/serial_date.h"

#include <cmath>

namespace zamru::text {

namespace {
// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar (H. Hinnant's algorithm).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
  // Years start in March here, so January and February count in the previous year and a leap day
  // falls last.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}
void civilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long yy = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}
// With this epoch 1900-03-01 comes out as 61, so serials from 61 on need no shift.
const long long kEpoch = daysFromCivil(1899, 12, 30);  // serial 0 for serials after 60
const double kFirstSerial = static_cast<double>(daysFromCivil(1, 1, 1) - kEpoch);
const double kEndSerial = static_cast<double>(daysFromCivil(10000, 1, 1) - kEpoch);
}  // namespace

bool isDateSerial(double serial) { return serial >= kFirstSerial && serial < kEndSerial; }  // false for NaN

bool isSpreadsheetDate(double serial) { return serial >= 0 && serial < kEndSerial; }

std::optional<SerialParts> splitSerial(double serial) {
  if (!isDateSerial(serial)) return std::nullopt;
  SerialParts p;
  long long whole = static_cast<long long>(std::floor(serial));
  long long seconds = std::llround((serial - static_cast<double>(whole)) * 86400.0);
  // A fraction within half a second of a whole day, such as 0.999999, rounds to 86400 and carries
  // into the next date.
  if (seconds >= 86400) { ++whole; seconds -= 86400; }
  p.hasDate = whole != 0;
  p.hasTime = seconds != 0;
  p.hour = static_cast<int>(seconds / 3600);
  p.minute = static_cast<int>(seconds / 60 % 60);
  p.second = static_cast<int>(seconds % 60);
  // Serial 60 has no real date, so its parts and its weekday (Wednesday) are set directly.
  if (whole == 60) {
    p.year = 1900; p.month = 2; p.day = 29; p.weekday = 3;
    return p;
  }
  // Serials 1..59 lie before the fictitious leap day and are one day off the real calendar.
  const long long days = whole < 60 && whole > 0 ? whole + 1 : whole;
  civilFromDays(kEpoch + days, p.year, p.month, p.day);
  // Adding 7 keeps the remainder of a negative day count non-negative before the weekday offset.
  p.weekday = static_cast<int>(((kEpoch + days) % 7 + 7 + 4) % 7);  // 1970-01-01 was a Thursday
  return p;
}

double serialFromDate(int year, int month, int day) {
  if (year == 1900 && month == 2 && day == 29) return 60;
  const long long days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpoch;
  // 1900-01-01 is day 2 from the epoch and becomes serial 1, the shift splitSerial reverses.
  return static_cast<double>(days < 61 && days > 0 ? days - 1 : days);
}

double serialFromTime(int hour, int minute, int second) { return (hour * 3600.0 + minute * 60.0 + second) / 86400.0; }

}  // namespace zamru::text
