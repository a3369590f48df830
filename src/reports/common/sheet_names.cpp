/*
 * Makes a sheet name from data and records it in `taken`. Forbidden characters are dropped, the
 * name is cut to 31 UTF-16 units, and "(k)" is added with growing k until the name no longer
 * matches a taken one without regard to case.
 */
#include "reports/common/sheet_names.h"

#include <algorithm>

#include "text/vbstring.h"

namespace zamru::reports {

namespace {

constexpr std::size_t kMaxSheetName = 31;

// Only ASCII letters are folded; full-width and other letters are compared as they stand.
std::u16string folded(std::u16string s) {
  for (char16_t& c : s)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return s;
}

bool isTaken(const std::u16string& name, const std::set<std::string>& taken) {
  const std::u16string key = folded(name);
  // Linear scan: each taken name is converted and folded again on every check.
  return std::any_of(taken.begin(), taken.end(), [&](const std::string& t) { return folded(text::toUtf16(t)) == key; });
}

}  // namespace

std::string UniqueSheetName(const std::string& wanted, std::set<std::string>& taken) {
  std::u16string base;
  // Forbidden characters are removed, not replaced.
  for (char16_t c : text::toUtf16(wanted))
    if (std::u16string_view(u"[]:*?/\\").find(c) == std::u16string_view::npos) base += c;
  // A cut must not leave half of a surrogate pair.
  const auto cut = [](std::u16string s, std::size_t n) {
    if (s.size() <= n) return s;
    // If the last unit kept is a high surrogate, it is dropped too.
    if (n > 0 && s[n - 1] >= 0xD800 && s[n - 1] <= 0xDBFF) --n;
    return s.substr(0, n);
  };
  // A name made only of forbidden characters becomes "_".
  if (base.empty()) base = u"_";
  std::u16string name = cut(base, kMaxSheetName);
  // Example: a taken "山田" gives "山田(2)". A 31-unit base is cut to 28 units so that "(2)" fits.
  for (int k = 2; isTaken(name, taken); ++k) {
    const std::u16string suffix = text::toUtf16("(" + std::to_string(k) + ")");
    name = cut(base, kMaxSheetName - suffix.size()) + suffix;
  }
  const std::string out = text::toUtf8(name);
  taken.insert(out);
  return out;
}

}  // namespace zamru::reports
