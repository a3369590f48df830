#include "text/cell.h"

#include <cmath>
#include <algorithm>
#include <charconv>
#include <system_error>

#include "text/serial_date.h"
#include "text/vbstring.h"

namespace zamru {

std::string Cell::asText() const {
  switch (kind) {
    case Kind::Empty: return {};
    case Kind::Text: return text;
    case Kind::Number: return numberText(number);
    case Kind::Date: return serialDateText(number);
  }
  return {};
}

double Cell::numericValue() const {
  switch (kind) {
    case Kind::Empty: return 0;
    case Kind::Text: return leadingNumber(text);
    case Kind::Number:
    case Kind::Date: return number;
  }
  return 0;
}

double leadingNumber(std::string_view s) {
  std::string digits;
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  };
  skipBlanks();
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) digits.push_back(s[i++]);
  bool point = false, any = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    if (c >= '0' && c <= '9') { digits.push_back(c); any = true; continue; }
    if (c == '.' && !point) { digits.push_back(c); point = true; continue; }
    break;
  }
  if (!any) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::string exponent = "e";
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) exponent.push_back(s[j++]);
    bool expDigits = false;
    for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j) { exponent.push_back(s[j]); expDigits = true; }
    if (expDigits) digits += exponent;
  }
  // from_chars ignores the C locale, which the window program may set to the user's.
  double value = 0;
  const char* begin = digits.data() + (digits[0] == '+' ? 1 : 0);
  if (std::from_chars(begin, digits.data() + digits.size(), value).ec == std::errc::result_out_of_range) {
    // Beyond a double: a 30 000-digit number is infinite, not 0; 1E-400 is 0. Which of
    // the two is told by the decimal exponent: digits before the point (leading zeros
    // after it count down) plus the written exponent.
    long long magnitude = 0, exponent = 0;
    bool point = false, nonZero = false, negativeExponent = false;
    size_t k = digits[0] == '-' || digits[0] == '+' ? 1 : 0;
    for (; k < digits.size() && digits[k] != 'e'; ++k) {
      if (digits[k] == '.') point = true;
      else if (!nonZero && digits[k] == '0') magnitude -= point ? 1 : 0;
      else nonZero = true, magnitude += point ? 0 : 1;
    }
    if (k < digits.size() && ++k < digits.size() && (digits[k] == '-' || digits[k] == '+')) negativeExponent = digits[k++] == '-';
    for (; k < digits.size(); ++k) exponent = std::min(exponent * 10 + (digits[k] - '0'), 1'000'000'000LL);
    const double sign = digits[0] == '-' ? -1 : 1;
    return magnitude + (negativeExponent ? -exponent : exponent) > 0 ? sign * HUGE_VAL : sign * 0.0;
  }
  return value;
}

std::string numberText(double v) {
  if (v == 0) return "0";
  char buf[40];
  // Whole numbers below 10^15 print all their digits (most of a site's numbers are).
  if (std::fabs(v) < 1e15 && v == std::trunc(v)) return std::string(buf, std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v)).ptr);
  // As "%.15G" prints it, without the cost of printf's format parsing and locale.
  std::string s(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15).ptr);
  const auto e = s.find('e');
  if (e != std::string::npos) s[e] = 'E';
  std::string mantissa = s.substr(0, e), exponent = e == std::string::npos ? "" : s.substr(e);
  if (mantissa.find('.') != std::string::npos) {
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
  }
  if (!exponent.empty()) {
    // "E+20" / "E-07" -> "E+20" / "E-07": keep sign, drop leading zeros beyond two digits.
    const char sign = exponent[1];
    std::string d = exponent.substr(2);
    while (d.size() > 2 && d[0] == '0') d.erase(0, 1);
    exponent = std::string("E") + sign + d;
  }
  return mantissa + exponent;
}

std::string serialDateText(double serial) {
  const auto split = text::splitSerial(serial);
  if (!split) return numberText(serial);
  const auto& parts = *split;
  std::string out;
  if (parts.hasDate) {
    out += text::zeroPad(parts.year, 4);
    out += '/';
    out += text::zeroPad(parts.month, 2);
    out += '/';
    out += text::zeroPad(parts.day, 2);
  }
  if (parts.hasTime) {
    if (!out.empty()) out += ' ';
    out += std::to_string(parts.hour);
    out += ':';
    out += text::zeroPad(parts.minute, 2);
    out += ':';
    out += text::zeroPad(parts.second, 2);
  }
  if (out.empty()) out = "0:00:00";
  return out;
}

}  // namespace zamru
