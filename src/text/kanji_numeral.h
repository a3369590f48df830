#pragma once
// Formal kanji numerals as the spreadsheet's NUMBERSTRING(n, 2) writes them:
// 10 壱拾, 1234 壱阡弐百参拾四, 10000 壱萬, 2024 弐阡弐拾四.
#include <string>
#include <string_view>

namespace zamru::text {

// The value is rounded to a whole number first, halves away from zero; 0 gives 零 and a
// negative number is preceded by "マイナス". Throws std::runtime_error for a value of 9.2e18 or
// more in size, or one that is not a number.
std::string formalKanjiNumeral(double value);

// Plain kanji numerals as a reader writes a block number: 3 三, 12 十二, 20 二十, 105 百五.
std::string plainKanjiNumeral(long long value);

// A text for vertical writing: every run of digits (half- or full-width) becomes one kanji
// numeral in the formal style of documents with the leading 壱 of 千, 百 and 拾 left out and
// 阡, 伍 as 千, 五 (10 拾, 23 弐拾参, 1985 千九百八拾五); a hyphen (half- or full-width) becomes "ー"
// and splits the run (1-2-3 壱ー弐ー参); the number directly before "丁目" is written plainly (3丁目
// 三丁目, 12丁目 十二丁目). Runs too long to be one number are written digit by digit.
std::string verticalTextNumerals(std::string_view text);

}  // namespace zamru::text
