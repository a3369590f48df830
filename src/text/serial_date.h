#pragma once
// Spreadsheet serial dates (1900 date system, day 1 = 1900-01-01, with the fictitious
// 1900-02-29 as serial 60) and their calendar parts.
#include <optional>

namespace zamru::text {

struct SerialParts {
  bool hasDate = false;  // integer part not 0
  bool hasTime = false;  // fraction not 0 (to the second)
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
  int weekday = 0;  // 0 = Sunday
};

// The serials that are dates here: those of the years 1 to 9999 that a typed date can
// name (a typed "明治30年1月1日" lies below 0). Anything else - 1e300, infinity, NaN, a lot
// number in a date column - is a number, never a date.
bool isDateSerial(double serial);
// What a spreadsheet stores as a date cell: a date from 1900-01-01 to 9999-12-31, or a
// time of day (0 to 1). A date format on any other number leaves it a number.
bool isSpreadsheetDate(double serial);

// The calendar parts of a date serial; nothing for a serial that is no date.
std::optional<SerialParts> splitSerial(double serial);
double serialFromDate(int year, int month, int day);
double serialFromTime(int hour, int minute, int second);

}  // namespace zamru::text
