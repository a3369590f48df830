/*
 * Formats a co-ownership share as "b分のa" and appends the count of further co-owners to a name.
 */
#include "text/co_owner_text.h"

namespace zamru::text {

namespace {
std::string_view trimBlanks(std::string_view s) {
  static constexpr std::string_view kIdeographicSpace = "\u3000";
  for (bool changed = true; changed;) {
    changed = false;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1), changed = true;
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1), changed = true;
    if (s.starts_with(kIdeographicSpace)) s.remove_prefix(kIdeographicSpace.size()), changed = true;
    if (s.ends_with(kIdeographicSpace)) s.remove_suffix(kIdeographicSpace.size()), changed = true;
  }
  return s;
}
}  // namespace

std::string shareText(std::string_view share) {
  const auto slash = share.find('/');
  if (slash == std::string_view::npos) return std::string(share);
  const auto numerator = trimBlanks(share.substr(0, slash));
  const auto denominator = trimBlanks(share.substr(slash + 1));
  // The split is at the first "/", so a second one can only be in the denominator.
  if (numerator.empty() || denominator.empty() || denominator.find('/') != std::string_view::npos)
    return std::string(share);
  return std::string(denominator) + "分の" + std::string(numerator);
}

std::string othersSuffix(std::string_view name, int group, int firstRow, int lastRow) {
  // Rows 4 to 6 give 2 others: "name 外2名".
  const int others = lastRow - firstRow;
  if (group == 0 || others <= 0) return std::string(name);
  return std::string(name) + " 外" + std::to_string(others) + "名";
}

}  // namespace zamru::text
