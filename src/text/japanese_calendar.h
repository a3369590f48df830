#pragma once
// The Japanese era calendar and the Japanese names of weekdays and half-days, from ICU
// (locale ja_JP@calendar=japanese), so that a new era arrives with the ICU data.
#include <string>
#include <vector>

namespace zamru::text {

struct EraYear {
  std::string era;     // "令和"
  std::string letter;  // "R"
  int year = 0;        // 1 in the era's first year
};
// The era and era year of a Gregorian date.
EraYear eraOf(int year, int month, int day);

struct Era {
  std::string name;    // "平成"
  std::string letter;  // "H"
  int startYear = 0, startMonth = 0, startDay = 0;  // first day in the Gregorian calendar
};
// 明治 and every era after it, oldest first.
const std::vector<Era>& modernEras();

// "日" … "土" and "日曜日" … "土曜日" for weekday 0 (Sunday) to 6.
std::string weekdayShortName(int weekday);
std::string weekdayName(int weekday);
// "午前" or "午後".
std::string halfDayName(bool afternoon);

}  // namespace zamru::text
