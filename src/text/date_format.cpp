/*
 * Renders a spreadsheet serial through a pattern of letter runs, quoted text and backslash
 * escapes. splitSerial supplies the fields, and the era is looked up only when a g or e run needs
 * it. Each run's letter and length pick the field and its width; a length the code does not handle
 * throws invalid_argument with its 1-based position. eraDate applies kEraDatePattern to a cell
 * read as a date.
 */
#include "text/date_format.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "text/date_reading.h"
#include "text/japanese_calendar.h"
#include "text/serial_date.h"
#include "text/vbstring.h"

namespace zamru::text {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool startsWithNoCase(std::string_view s, size_t at, std::string_view word) {
  // Callers pass at within s, so the difference cannot wrap.
  if (s.size() - at < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (lower(s[at + i]) != lower(word[i])) return false;
  return true;
}

std::string number(int value, int width) {
  char buf[16];
  // Width is a minimum: number(2024, 2) is "2024".
  std::snprintf(buf, sizeof buf, "%0*d", width, value);
  return buf;
}

size_t utf8Length(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

bool hasHalfDay(std::string_view pattern) {
  bool quoted = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // Any "ampm" outside quotes, before or after the hours, puts every h in 12-hour form.
    if (pattern[i] == '"') quoted = !quoted;
    if (!quoted && startsWithNoCase(pattern, i, "ampm")) return true;
  }
  return false;
}

[[noreturn]] void unsupported(std::string_view pattern, size_t at) {
  throw std::invalid_argument("日付の書式「" + std::string(pattern) + "」の " + std::to_string(at + 1) +
                              " 文字目は扱えません");
}

}  // namespace

std::string formatDate(double serial, std::string_view pattern) {
  const auto split = splitSerial(serial);
  if (!split) return numberText(serial);
  const SerialParts& p = *split;
  const bool twelveHour = hasHalfDay(pattern);
  EraYear era;
  bool eraKnown = false;
  auto eraYear = [&]() -> const EraYear& {
    if (!eraKnown) era = eraOf(p.year, p.month, p.day), eraKnown = true;
    return era;
  };

  std::string out;
  bool afterHour = false;  // "m" right after an hour is the minute
  for (size_t i = 0; i < pattern.size();) {
    const char c = lower(pattern[i]);
    if (pattern[i] == '"') {
      const auto close = pattern.find('"', i + 1);
      const auto end = close == std::string_view::npos ? pattern.size() : close;
      // An unclosed quote makes the rest of the pattern literal.
      out.append(pattern.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    if (pattern[i] == '\\' && i + 1 < pattern.size()) {
      const size_t n = utf8Length(static_cast<unsigned char>(pattern[i + 1]));
      out.append(pattern.substr(i + 1, n));
      i += 1 + n;
      continue;
    }
    if (startsWithNoCase(pattern, i, "ampm")) {
      out += halfDayName(p.hour >= 12);
      i += 4;
      continue;
    }
    // Counts repeats of the letter regardless of case, so "MM" and "mm" are the same field.
    size_t run = 1;
    while (i + run < pattern.size() && lower(pattern[i + run]) == c) ++run;
    bool hour = false;
    switch (c) {
      case 'g':
        if (run == 1) out += eraYear().letter;
        else if (run == 2) out += left(eraYear().era, 1);
        else out += eraYear().era;
        break;
      case 'e': out += number(eraYear().year, run >= 2 ? 2 : 1); break;
      // One y is the day of the year: 2024/05/01 is serial 45413, 2024/01/01 is 45292, giving 122.
      case 'y':
        if (run >= 3) out += number(p.year, 4);
        else if (run == 2) out += number(p.year % 100, 2);
        else out += std::to_string(static_cast<int>(std::floor(serial) - serialFromDate(p.year, 1, 1)) + 1);
        break;
      case 'm':
        if (run > 2) unsupported(pattern, i);
        // m right after an hour, directly or across ':' or ' ', is the minute, as in "h:mm";
        // otherwise the month.
        out += number(afterHour ? p.minute : p.month, static_cast<int>(run));
        break;
      case 'd':
        if (run > 2) unsupported(pattern, i);
        out += number(p.day, static_cast<int>(run));
        break;
      case 'a':
        if (run == 3) out += weekdayShortName(p.weekday);
        else if (run == 4) out += weekdayName(p.weekday);
        else unsupported(pattern, i);
        break;
      case 'h': {
        int h = p.hour;
        // 0 and 12 print as 12, 13 as 1.
        if (twelveHour) h = h % 12 == 0 ? 12 : h % 12;
        if (run > 2) unsupported(pattern, i);
        out += number(h, static_cast<int>(run));
        hour = true;
        break;
      }
      case 'n':
        if (run > 2) unsupported(pattern, i);
        out += number(p.minute, static_cast<int>(run));
        break;
      case 's':
        if (run > 2) unsupported(pattern, i);
        out += number(p.second, static_cast<int>(run));
        break;
      default:
        // Any other character is copied whole, all bytes of its UTF-8 form.
        run = utf8Length(static_cast<unsigned char>(pattern[i]));
        out.append(pattern.substr(i, run));
        // A separator keeps "h:m" reading as hour and minute.
        i += run;
        if (pattern[i - run] != ':' && pattern[i - run] != ' ') afterHour = false;
        continue;
    }
    // Only an h run sets afterHour; every other field clears it.
    afterHour = hour;
    i += run;
  }
  return out;
}

Cell eraDate(const Cell& value) {
  const auto serial = dateValue(value);
  // A value that does not read as a date, or whose serial has day 0 (a time only), is returned
  // unchanged.
  if (!serial || std::floor(*serial) == 0) return value;
  return Cell::fromText(formatDate(*serial, kEraDatePattern));
}

}  // namespace zamru::text
