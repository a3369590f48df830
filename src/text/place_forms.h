#pragma once
// Comparable forms of the place names and lot numbers that survey staff type freely:
// the sort keys of the order lists and the CSV export are built from them.
#include <string>
#include <string_view>

namespace zamru::text {

// 本町三丁目 -> 本町3丁目: only the one kanji numeral right before the first 丁目 becomes
// an ASCII digit, so 十二丁目 gives 十2丁目 and sorts where the old lists put it.
std::string OazaSortForm(std::string_view oaza);

// The ASCII digits of a lot number in their order (12番地の3 -> 123); full-width digits
// and everything else are dropped.
std::string LotDigits(std::string_view lot);

// Four characters: a branch with a non-zero value in four digits ("-4" -> 0004), else the
// text after its leading separator, padded and cut ("-イ" -> "イ   ", "" -> four blanks).
std::string BranchSortForm(std::string_view branch);
// The largest branch number four digits hold; a larger one sorts as 9999.
inline constexpr double kBranchKeyMax = 9999;

struct OazaNames {
  std::string oaza;  // the 大字 name after the word 大字
  std::string aza;   // the 字 name after the first 字
};
// The 大字 and 字 names without those words, for documents that print them on their own.
OazaNames StripOazaWords(std::string_view oaza, std::string_view aza);

}  // namespace zamru::text
