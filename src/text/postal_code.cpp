/*
 * SplitPostalCode folds width, drops one leading 〒, the outer blanks and a hyphen after three
 * digits, then accepts exactly seven ASCII digits; PostalCodeText reuses it and otherwise falls
 * back to the text as typed.
 */
#include "text/postal_code.h"

#include <algorithm>

#include "text/address_parts.h"

namespace zamru::text {

namespace {
bool allDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

std::optional<PostalCodeParts> SplitPostalCode(std::string_view code) {
  std::string s = FoldAddressWidth(code);
  if (s.starts_with("〒")) s.erase(0, std::string_view("〒").size());
  // An all-blank text becomes empty here, since npos erases to the end.
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  if (s.size() == 8 && s[3] == '-') s.erase(3, 1);
  if (s.size() != 7 || !allDigits(s)) return std::nullopt;
  return PostalCodeParts{s.substr(0, 3), s.substr(3)};
}

std::string PostalCodeText(std::string_view code) {
  if (const auto parts = SplitPostalCode(code)) return parts->first + "-" + parts->second;
  std::string s(code);
  if (s.starts_with("〒")) s.erase(0, std::string_view("〒").size());
  return s;
}

}  // namespace zamru::text
