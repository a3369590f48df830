#pragma once
// Dates and times written with the format codes of the old runtime, in the Japanese
// calendar and with Japanese names:
//   g gg ggg  era letter "R", first character "令", name "令和"     e ee  era year (1, 01)
//   yyyy yy y year, two-digit year, day of the year              m mm  month (minute after h)
//   d dd      day                                                aaa aaaa  "水", "水曜日"
//   h hh      hour (12-hour when AMPM appears)                   n nn  minute   s ss  second
//   AMPM      "午前" / "午後"        "text" and \c are literal; any other character is copied.
// The first era year prints as 1 ("令和1年"), as the runtime's "e" does.
#include <string>
#include <string_view>

#include "text/cell.h"

namespace zamru::text {

// Throws std::invalid_argument for a code the documents never use (mmm, ddd, a, …).
std::string formatDate(double serial, std::string_view pattern);

inline constexpr std::string_view kEraDatePattern = "ggge年m月d日";

// `EraDate`: a date, or text that reads as a date, as "ggge年m月d日"; any other value
// unchanged. A time of day without a date ("9:30") is also left as it is: it lies on day 0 of
// the serial calendar and would otherwise print as 明治32年12月30日.
Cell eraDate(const Cell& value);

}  // namespace zamru::text
