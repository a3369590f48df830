#pragma once
// Spreadsheet serial dates (1900 date system, day 1 = 1900-01-01, with the fictitious
// 1900-02-29 as serial 60) and their calendar parts.

namespace zamru::text {

struct SerialParts {
  bool hasDate = false;  // integer part not 0
  bool hasTime = false;  // fraction not 0 (to the second)
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
  int weekday = 0;  // 0 = Sunday
};

SerialParts splitSerial(double serial);
double serialFromDate(int year, int month, int day);
double serialFromTime(int hour, int minute, int second);

}  // namespace zamru::text
