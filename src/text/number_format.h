#pragma once
// Numbers written as the old runtime wrote them into documents and status texts.
#include <string>

namespace zamru::text {

// Str(): a blank before non-negative numbers, "-" before negative ones, at most 15
// significant digits, and no zero before the decimal point (0.5 -> " .5").
std::string strText(double value);

// Format(value, "0.00") and its kin: fixed decimals, halves rounded away from zero on the
// value's 15-digit decimal form (so 2.675 gives 2.68 although its binary value is below it).
std::string formatFixed(double value, int decimals);

}  // namespace zamru::text
