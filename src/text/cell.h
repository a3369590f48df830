#pragma once
// One worksheet value as the input workbook delivered it: empty, number, text or date.
#include <string>

namespace zamru {

struct Cell {
  enum class Kind : unsigned char { Empty, Number, Text, Date };

  Kind kind = Kind::Empty;
  double number = 0;  // Number, or the spreadsheet serial of a Date (days since 1899-12-30)
  std::string text;   // Text, UTF-8

  static Cell fromText(std::string s) { return Cell{Kind::Text, 0, std::move(s)}; }
  static Cell fromNumber(double v) { return Cell{Kind::Number, v, {}}; }
  static Cell fromDate(double serial) { return Cell{Kind::Date, serial, {}}; }

  // Empty cell or empty text: what the old code tested with `= ""`.
  bool isEmpty() const { return kind == Kind::Empty || (kind == Kind::Text && text.empty()); }
  bool isNumber() const { return kind == Kind::Number; }
  bool isDate() const { return kind == Kind::Date; }
  bool isText() const { return kind == Kind::Text; }

  // The value as text, as a Japanese Windows converts it: numbers in their shortest
  // decimal form (15 significant digits), dates "2024/05/01", times "9:30:00",
  // both "2024/05/01 9:30:00".
  std::string asText() const;
  // The numeric value by the old leading-number rule (Val): text is read up to the
  // first character that cannot continue a number; a date gives its serial.
  double numericValue() const;

  bool operator==(const Cell&) const = default;
};

// Val(): leading blanks, sign, digits, one decimal point, exponent; blanks inside are skipped.
double leadingNumber(std::string_view s);
// Shortest decimal text of a number with at most 15 significant digits ("12.5", "0.1", "1E+20").
std::string numberText(double v);
// Serial date (1900 date system with its fictitious 1900-02-29) as "yyyy/mm/dd", "h:nn:ss" or both.
std::string serialDateText(double serial);

}  // namespace zamru
