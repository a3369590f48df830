#include "text/date_reading.h"

#include <cctype>
#include <ctime>
#include <optional>
#include <string_view>
#include <string>
#include <tuple>

#include "text/japanese_calendar.h"
#include "text/serial_date.h"
#include "text/width_fold.h"

namespace zamru::text {

namespace {

// Dates are read by a small scanner rather than regular expressions: it runs in time and
// stack proportional to the text, whatever the text (a 30 000-digit "lot number" in a date
// column must not exhaust the stack), and reading a date per parcel stays cheap.
constexpr size_t kLongestDate = 64;  // bytes; no date or time an office types is longer

class Scan {
 public:
  explicit Scan(std::string_view s) : s_(s) {}
  bool atEnd() const { return i_ == s_.size(); }
  size_t pos() const { return i_; }
  void skipBlanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
  }
  bool word(std::string_view w) {
    if (s_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }
  // A run of min..max ASCII digits, not followed by a further digit.
  std::optional<int> digits(size_t min, size_t max) {
    size_t n = 0;
    while (i_ + n < s_.size() && n <= max && std::isdigit(static_cast<unsigned char>(s_[i_ + n]))) ++n;
    if (n < min || n > max) return std::nullopt;
    const int v = std::stoi(std::string(s_.substr(i_, n)));
    i_ += n;
    return v;
  }
  size_t lastLength(int value) const { return std::to_string(value).size(); }
  char peek() const { return atEnd() ? '\0' : s_[i_]; }
  bool oneOf(std::string_view chars, char& which) {
    if (atEnd() || chars.find(s_[i_]) == std::string_view::npos) return false;
    which = s_[i_++];
    return true;
  }

 private:
  std::string_view s_;
  size_t i_ = 0;
};

bool validDay(int year, int month, int day) {
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month != 2 || day <= 28 || leap;
}

// A year of two or four digits; two-digit years 00-29 are this century's, 30-99 the last one's.
std::optional<int> yearDigits(Scan& c) {
  const size_t at = c.pos();
  const auto y = c.digits(2, 4);
  if (!y) return std::nullopt;
  const size_t n = c.pos() - at;
  if (n == 3) return std::nullopt;
  return n == 2 ? (*y < 30 ? 2000 + *y : 1900 + *y) : *y;
}

std::optional<int> gregorianYear(const Era& era, int eraYear, int month, int day) {
  const int year = era.startYear + eraYear - 1;
  if (eraYear < 1 || std::tie(year, month, day) < std::tie(era.startYear, era.startMonth, era.startDay))
    return std::nullopt;
  return year;
}

// "m月d日" after the year, blanks allowed before the month and the day.
bool monthDayWritten(Scan& c, int& month, int& day) {
  c.skipBlanks();
  const auto m = c.digits(1, 2);
  if (!m || !c.word("月")) return false;
  c.skipBlanks();
  const auto d = c.digits(1, 2);
  if (!d || !c.word("日")) return false;
  month = *m;
  day = *d;
  return true;
}

// "sep m sep d" with the same separator twice.
bool monthDayNumeric(Scan& c, int& month, int& day) {
  char sep = 0, again = 0;
  if (!c.oneOf("/.-", sep)) return false;
  const auto m = c.digits(1, 2);
  if (!m || !c.oneOf("/.-", again) || again != sep) return false;
  const auto d = c.digits(1, 2);
  if (!d) return false;
  month = *m;
  day = *d;
  return true;
}

std::optional<double> dateOf(int year, int month, int day) {
  if (!validDay(year, month, day)) return std::nullopt;
  const double serial = serialFromDate(year, month, day);
  if (!isDateSerial(serial)) return std::nullopt;
  return serial;
}

// 2024/5/1, 2024年5月1日, 5/1 and 5月1日 (this year).
std::optional<double> gregorianDate(std::string_view s, int currentYear) {
  int month = 0, day = 0;
  {
    Scan c(s);
    if (const auto year = yearDigits(c)) {
      Scan numeric = c;
      if (monthDayNumeric(numeric, month, day) && numeric.atEnd()) return dateOf(*year, month, day);
      if (c.word("年") && monthDayWritten(c, month, day) && c.atEnd()) return dateOf(*year, month, day);
    }
  }
  Scan c(s);
  const auto m = c.digits(1, 2);
  if (!m) return std::nullopt;
  char sep = 0;
  if (c.oneOf("/-", sep)) {
    const auto d = c.digits(1, 2);
    if (d && c.atEnd()) return dateOf(currentYear, *m, *d);
    return std::nullopt;
  }
  if (!c.word("月")) return std::nullopt;
  c.skipBlanks();
  const auto d = c.digits(1, 2);
  if (d && c.word("日") && c.atEnd()) return dateOf(currentYear, *m, *d);
  return std::nullopt;
}

// 令和6年5月1日, 令和元年5月1日, R6.5.1, H31/4/30 (the letter in either case).
std::optional<double> eraDate(std::string_view s) {
  for (const auto& era : modernEras()) {
    for (const bool byLetter : {false, true}) {
      Scan c(s);
      if (byLetter) {
        const char first = c.peek();
        if (std::toupper(static_cast<unsigned char>(first)) != era.letter[0]) continue;
        c.word(std::string_view(&first, 1));
      } else if (!c.word(era.name)) {
        continue;
      }
      int month = 0, day = 0;
      Scan written = c;
      written.skipBlanks();
      std::optional<int> eraYear = written.word("元") ? std::optional<int>(1) : written.digits(1, 2);
      if (eraYear && written.word("年") && monthDayWritten(written, month, day) && written.atEnd()) {
        const auto y = gregorianYear(era, *eraYear, month, day);
        return y ? dateOf(*y, month, day) : std::nullopt;
      }
      eraYear = c.digits(1, 2);
      if (eraYear && monthDayNumeric(c, month, day) && c.atEnd()) {
        const auto y = gregorianYear(era, *eraYear, month, day);
        return y ? dateOf(*y, month, day) : std::nullopt;
      }
    }
  }
  return std::nullopt;
}

std::optional<double> readDatePart(std::string_view s, int currentYear) {
  if (auto d = gregorianDate(s, currentYear)) return d;
  return eraDate(s);
}

constexpr std::string_view kHalves[] = {"午前", "午後", "AM", "PM", "am", "pm"};

std::optional<std::string_view> half(Scan& c) {
  for (std::string_view h : kHalves)
    if (c.word(h)) return h;
  return std::nullopt;
}

// A time that fills `s` to its end: [午前|午後|AM|PM] h:nn[:ss] or h時[nn分[ss秒]], then
// [AM|PM|午前|午後]; nothing when `s` is not such a time. `matched` tells whether the text
// has the form of a time at all (a form with impossible values still ends the search).
std::optional<double> timeAt(std::string_view s, bool& matched) {
  matched = false;
  Scan c(s);
  c.skipBlanks();
  const auto before = half(c);
  if (before) c.skipBlanks();
  const auto h = c.digits(1, 2);
  if (!h) return std::nullopt;
  int minute = 0, second = 0;
  if (c.word(":")) {
    const auto m = c.digits(1, 2);
    if (!m) return std::nullopt;
    minute = *m;
    if (c.word(":")) {
      const auto sec = c.digits(1, 2);
      if (!sec) return std::nullopt;
      second = *sec;
    }
  } else if (c.word("時")) {
    Scan more = c;
    if (const auto m = more.digits(1, 2); m && more.word("分")) {
      minute = *m;
      c = more;
      Scan secs = c;
      if (const auto sec = secs.digits(1, 2); sec && secs.word("秒")) {
        second = *sec;
        c = secs;
      }
    }
  } else {
    return std::nullopt;
  }
  c.skipBlanks();
  const auto after = half(c);
  if (!c.atEnd()) return std::nullopt;
  matched = true;
  if (before && after) return std::nullopt;
  int hour = *h;
  if (const auto which = before ? before : after) {
    if (hour > 12) return std::nullopt;
    const bool afternoon = *which == "午後" || *which == "PM" || *which == "pm";
    hour = hour % 12 + (afternoon ? 12 : 0);
  }
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return serialFromTime(hour, minute, second);
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

int thisYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

}  // namespace

std::optional<double> readDate(std::string_view text, int currentYear) {
  if (text.size() > 4 * kLongestDate) return std::nullopt;  // before folding: full-width takes 3 bytes
  const std::string s = trimmed(toHalfWidth(text));
  if (s.empty() || s.size() > kLongestDate) return std::nullopt;
  // The time is the shortest tail that reads as one; what comes before it is the date.
  for (size_t k = 0; k < s.size(); ++k) {
    bool matched = false;
    const auto time = timeAt(std::string_view(s).substr(k), matched);
    if (!matched) continue;
    if (!time) return std::nullopt;
    const std::string datePart = trimmed(s.substr(0, k));
    if (datePart.empty()) return *time;
    const auto date = readDatePart(datePart, currentYear);
    if (!date) return std::nullopt;
    return *date + *time;
  }
  return readDatePart(s, currentYear);
}

std::optional<double> readDate(std::string_view text) { return readDate(text, thisYear()); }

std::optional<double> dateValue(const Cell& value) {
  if (value.isDate()) return isDateSerial(value.number) ? std::optional<double>(value.number) : std::nullopt;
  if (value.isText()) return readDate(value.text);
  return std::nullopt;
}

}  // namespace zamru::text
