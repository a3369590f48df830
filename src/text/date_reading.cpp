#include "text/date_reading.h"

#include <cctype>
#include <ctime>
#include <regex>
#include <string>
#include <tuple>

#include "text/japanese_calendar.h"
#include "text/serial_date.h"
#include "text/width_fold.h"

namespace zamru::text {

namespace {

struct Patterns {
  // A time at the end: [午前|午後|AM|PM] h:nn[:ss] | h時[nn分[ss秒]], then [AM|PM|午前|午後].
  std::regex time{R"(^(.*?)\s*(?:(午前|午後|AM|PM|am|pm)\s*)?(\d{1,2})(?::(\d{1,2})(?::(\d{1,2}))?|時(?:(\d{1,2})分(?:(\d{1,2})秒)?)?)\s*(AM|PM|am|pm|午前|午後)?$)"};
  std::regex numeric{R"(^(\d{4}|\d{2})([/.\-])(\d{1,2})\2(\d{1,2})$)"};
  std::regex written{R"(^(\d{4}|\d{2})年\s*(\d{1,2})月\s*(\d{1,2})日$)"};
  std::regex monthDay{R"(^(\d{1,2})(?:[/\-](\d{1,2})|月\s*(\d{1,2})日)$)"};
  std::regex eraWritten, eraNumeric;

  Patterns() {
    std::string names, letters;
    for (const auto& era : modernEras()) {
      names += (names.empty() ? "" : "|") + era.name;
      letters += era.letter;
    }
    const std::string era = "(" + names + "|[" + letters + "])";
    eraWritten = std::regex("^" + era + R"(\s*(\d{1,2}|元)年\s*(\d{1,2})月\s*(\d{1,2})日$)", std::regex::icase);
    eraNumeric = std::regex("^" + era + R"((\d{1,2})([/.\-])(\d{1,2})\3(\d{1,2})$)", std::regex::icase);
  }
};

const Patterns& patterns() {
  thread_local const Patterns instance;
  return instance;
}

int toInt(const std::ssub_match& m) { return m.matched ? std::stoi(m.str()) : 0; }

bool validDay(int year, int month, int day) {
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month != 2 || day <= 28 || leap;
}

// Two-digit years 00-29 are this century's, 30-99 the last one's.
int fullYear(const std::ssub_match& m) {
  const int y = std::stoi(m.str());
  return m.length() == 2 ? (y < 30 ? 2000 + y : 1900 + y) : y;
}

std::optional<int> gregorianYear(const std::string& eraText, int eraYear, int month, int day) {
  for (const auto& era : modernEras()) {
    const bool byLetter = eraText.size() == 1 && std::toupper(static_cast<unsigned char>(eraText[0])) == era.letter[0];
    if (eraText != era.name && !byLetter) continue;
    const int year = era.startYear + eraYear - 1;
    if (eraYear < 1 || std::tie(year, month, day) < std::tie(era.startYear, era.startMonth, era.startDay))
      return std::nullopt;
    return year;
  }
  return std::nullopt;
}

std::optional<double> readDatePart(const std::string& s, int currentYear) {
  const auto& p = patterns();
  std::smatch m;
  int year = 0, month = 0, day = 0;
  if (std::regex_match(s, m, p.numeric) || std::regex_match(s, m, p.written)) {
    year = fullYear(m[1]);
    month = toInt(m[m.size() == 5 ? 3 : 2]);
    day = toInt(m[m.size() == 5 ? 4 : 3]);
  } else if (std::regex_match(s, m, p.monthDay)) {
    year = currentYear;
    month = toInt(m[1]);
    day = m[2].matched ? toInt(m[2]) : toInt(m[3]);
  } else if (std::regex_match(s, m, p.eraWritten) || std::regex_match(s, m, p.eraNumeric)) {
    const bool numeric = m.size() == 6;
    month = toInt(m[numeric ? 4 : 3]);
    day = toInt(m[numeric ? 5 : 4]);
    const int eraYear = m[2] == "元" ? 1 : toInt(m[2]);
    const auto y = gregorianYear(m[1].str(), eraYear, month, day);
    if (!y) return std::nullopt;
    year = *y;
  } else {
    return std::nullopt;
  }
  if (!validDay(year, month, day)) return std::nullopt;
  return serialFromDate(year, month, day);
}

std::optional<double> readTimePart(const std::smatch& m) {
  int hour = toInt(m[3]);
  const int minute = m[4].matched ? toInt(m[4]) : toInt(m[6]);
  const int second = m[5].matched ? toInt(m[5]) : toInt(m[7]);
  const std::string half = m[2].matched ? m[2].str() : m[8].str();
  if (m[2].matched && m[8].matched) return std::nullopt;
  if (!half.empty()) {
    if (hour > 12) return std::nullopt;
    const bool afternoon = half == "午後" || half == "PM" || half == "pm";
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
  const std::string s = trimmed(toHalfWidth(text));
  if (s.empty()) return std::nullopt;
  std::smatch m;
  if (std::regex_match(s, m, patterns().time)) {
    const auto time = readTimePart(m);
    if (!time) return std::nullopt;
    const std::string datePart = m[1].str();
    if (datePart.empty()) return *time;
    const auto date = readDatePart(datePart, currentYear);
    if (!date) return std::nullopt;
    return *date + *time;
  }
  return readDatePart(s, currentYear);
}

std::optional<double> readDate(std::string_view text) { return readDate(text, thisYear()); }

std::optional<double> dateValue(const Cell& value) {
  if (value.isDate()) return value.number;
  if (value.isText()) return readDate(value.text);
  return std::nullopt;
}

}  // namespace zamru::text
