#pragma once
// Text that reads as a date, as a Japanese Windows reads it (IsDate/CDate): 2024/5/1,
// 2024-05-01, 2024.5.1, 24/5/1, 2024年5月1日, 令和6年5月1日, 令和元年5月1日, R6.5.1,
// H31/4/30, 5/1 and 5月1日 (this year), each optionally followed by a time 9:30, 9:30:15,
// 午後1:05, 1:05 PM or 9時30分; a time alone. Full-width digits and signs are read too.
// Dates that do not exist (2024/2/30, 令和0年, 平成1年1月7日 which lies in 昭和) do not read.
#include <optional>
#include <string_view>

#include "text/cell.h"

namespace zamru::text {

// The serial (days since 1899-12-30, fraction = time of day), or nothing.
std::optional<double> readDate(std::string_view text, int currentYear);
std::optional<double> readDate(std::string_view text);  // this year from the clock

// A date cell's serial, or the serial of a text cell that reads as a date.
std::optional<double> dateValue(const Cell& value);

}  // namespace zamru::text
