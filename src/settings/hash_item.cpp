/*
 * Parses and writes the values that Write # puts between # signs. readHashItem strips the two
 * signs and tries the words TRUE, FALSE and NULL, then ERROR with a code, then a date, a date and
 * time, or a time alone. It returns nothing for anything else. The date and time readers advance a
 * shared position through the field, and every range check runs before a serial is made, so an
 * impossible day is rejected rather than rolled into the next month. formatHashItem goes the other
 * way and drops whichever part the serial lacks.
 */
#include "settings/hash_item.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "text/cell.h"
#include "text/serial_date.h"

namespace zamru {

namespace {

// A run of 1 to `maxDigits` digits at pos; pos moves past it.
bool digits(std::string_view s, size_t& pos, int maxDigits, int& value) {
  // Reads at most maxDigits digits and stops at the first other character. For "2024-10" with
  // maxDigits 4 it leaves value 2024 and pos at the '-'. It returns false only when no digit was
  // read.
  const size_t start = pos;
  value = 0;
  while (pos < s.size() && pos - start < static_cast<size_t>(maxDigits) && std::isdigit(static_cast<unsigned char>(s[pos])))
    value = value * 10 + (s[pos++] - '0');
  return pos > start;
}

bool skip(std::string_view s, size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // m must be 1 to 12, which readDatePart checks before the call. February has 29 days in 2024 and
  // 2000 but 28 in 1900.
  return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

// yyyy-mm-dd; the old runtime's dates run from year 100 to 9999.
bool readDatePart(std::string_view s, size_t& pos, double& serial) {
  int y = 0, m = 0, d = 0;
  if (!digits(s, pos, 4, y) || !skip(s, pos, '-') || !digits(s, pos, 2, m) || !skip(s, pos, '-') ||
      !digits(s, pos, 2, d))
    return false;
  // A year below 100 or an impossible day such as 2023-02-29 makes the whole field fail, so
  // readHashItem returns nothing and the caller keeps the field as text.
  if (y < 100 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return false;
  serial = text::serialFromDate(y, m, d);
  return true;
}

// hh:mm:ss
bool readTimePart(std::string_view s, size_t& pos, double& fraction) {
  int h = 0, n = 0, sec = 0;
  if (!digits(s, pos, 2, h) || !skip(s, pos, ':') || !digits(s, pos, 2, n) || !skip(s, pos, ':') ||
      !digits(s, pos, 2, sec))
    return false;
  // No lower bounds are checked because digits never yields a negative value.
  if (h > 23 || n > 59 || sec > 59) return false;
  fraction = text::serialFromTime(h, n, sec);
  return true;
}

std::optional<double> readDateTime(std::string_view s) {
  size_t pos = 0;
  double date = 0, time = 0;
  // A field such as "13:30:00" fails here at the ':' after reading 13 as the year, so the position
  // is reset before the time is tried alone.
  if (readDatePart(s, pos, date)) {
    if (pos == s.size()) return date;
    // Exactly one space separates date and time, and nothing may follow the seconds.
    if (!skip(s, pos, ' ') || !readTimePart(s, pos, time) || pos != s.size()) return std::nullopt;
    return date + time;
  }
  pos = 0;
  if (readTimePart(s, pos, time) && pos == s.size()) return time;
  return std::nullopt;
}

// word must already be upper case, since only s is folded; "true" and "True" both match "TRUE".
bool equalsWord(std::string_view s, std::string_view word) {
  if (s.size() != word.size()) return false;
  for (size_t i = 0; i < s.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(s[i])) != word[i]) return false;
  return true;
}

}  // namespace

std::optional<SettingsItems::Item> readHashItem(std::string_view field) {
  if (field.size() < 2 || field.front() != '#' || field.back() != '#') return std::nullopt;
  const std::string_view inner = field.substr(1, field.size() - 2);
  if (equalsWord(inner, "TRUE")) return BoolItem{true};
  if (equalsWord(inner, "FALSE")) return BoolItem{false};
  if (equalsWord(inner, "NULL")) return NullItem{};
  // The "ERROR " prefix matches in any letter case, and extra spaces before the code are skipped.
  // At most 9 digits are read, so the code fits a long, and anything after them rejects the field:
  // "ERROR 2007" gives code 2007, but "ERROR 20x" gives nothing.
  if (inner.size() > 6 && equalsWord(inner.substr(0, 6), "ERROR ")) {
    size_t pos = 6;
    long code = 0;
    while (pos < inner.size() && inner[pos] == ' ') ++pos;
    const size_t start = pos;
    while (pos < inner.size() && pos - start < 9 && std::isdigit(static_cast<unsigned char>(inner[pos])))
      code = code * 10 + (inner[pos++] - '0');
    if (pos == start || pos != inner.size()) return std::nullopt;
    return ErrorItem{code};
  }
  if (const auto serial = readDateTime(inner)) return DateItem{*serial};
  return std::nullopt;
}

std::optional<std::string> formatHashItem(const SettingsItems::Item& item) {
  if (const auto* b = std::get_if<BoolItem>(&item)) return b->value ? "#TRUE#" : "#FALSE#";
  if (std::holds_alternative<NullItem>(item)) return "#NULL#";
  if (const auto* e = std::get_if<ErrorItem>(&item)) return "#ERROR " + std::to_string(e->code) + "#";
  const auto* d = std::get_if<DateItem>(&item);
  if (!d) return std::nullopt;
  // Write # leaves out the part that is zero: a date alone, or a time of day alone.
  const auto split = text::splitSerial(d->serial);
  if (!split) return numberText(d->serial);  // no calendar day: the number it is
  const auto& p = *split;
  char buf[48];
  // A serial with both a day and a time writes as #2024-10-01 13:30:00#, and one with only a time
  // of day as #13:30:00#.
  if (p.hasDate && p.hasTime)
    std::snprintf(buf, sizeof buf, "#%04d-%02d-%02d %02d:%02d:%02d#", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
  else if (p.hasDate)
    std::snprintf(buf, sizeof buf, "#%04d-%02d-%02d#", p.year, p.month, p.day);
  else
    std::snprintf(buf, sizeof buf, "#%02d:%02d:%02d#", p.hour, p.minute, p.second);
  return std::string(buf);
}

}  // namespace zamru
