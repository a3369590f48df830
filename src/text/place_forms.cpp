/*
 * Each function turns one freely typed field into a sort or print form, counting characters rather
 * than bytes through find, mid and len; none keeps state between calls.
 */
#include "text/place_forms.h"

#include <cmath>

#include "text/cell.h"
#include "text/vbstring.h"

namespace zamru::text {

std::string OazaSortForm(std::string_view oaza) {
  const int at = find(oaza, "丁目");
  // find counts from 1 and gives 0 when absent, so at <= 1 means no character stands before 丁目.
  if (at <= 1) return std::string(oaza);
  static const std::u16string numerals = u"一二三四五六七八九";
  std::u16string u = toUtf16(oaza);
  // at - 2 is the 0-based UTF-16 index of the character just before 丁目; 本町三丁目 has 丁目 at 4, so
  // index 2 holds 三.
  const auto digit = numerals.find(u[static_cast<size_t>(at - 2)]);
  if (digit == std::u16string::npos) return std::string(oaza);
  u[static_cast<size_t>(at - 2)] = static_cast<char16_t>(u'1' + digit);
  return toUtf8(u);
}

std::string LotDigits(std::string_view lot) {
  std::string out;
  for (char c : lot)
    if (c >= '0' && c <= '9') out.push_back(c);
  return out;
}

std::string BranchSortForm(std::string_view branch) {
  const double value = leadingNumber(branch);
  if (value != 0) return keyDigits(std::fabs(value), 4);
  return field(mid(branch, 2), 4);
}

OazaNames StripOazaWords(std::string_view oaza, std::string_view aza) {
  auto after = [](std::string_view s, std::string_view word) {
    const int at = find(s, word);
    // An absent word keeps the text whole; otherwise everything up to the word's end is dropped
    // (大字本町 gives 本町).
    return at == 0 ? std::string(s) : mid(s, at + len(word));
  };
  return {after(oaza, "大字"), after(aza, "字")};
}

}  // namespace zamru::text
