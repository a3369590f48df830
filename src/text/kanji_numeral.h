#pragma once
// Formal kanji numerals as the spreadsheet's NUMBERSTRING(n, 2) writes them:
// 10 壱拾, 1234 壱阡弐百参拾四, 10000 壱萬, 2024 弐阡弐拾四.
#include <string>

namespace zamru::text {

// The value is rounded to a whole number first, halves away from zero; 0 gives 零 and a
// negative number is preceded by "マイナス". Throws std::runtime_error for a value of 9.2e18 or
// more in size, or one that is not a number.
std::string formalKanjiNumeral(double value);

}  // namespace zamru::text
