/*
 * Converts between A1 notation and 1-based row and column numbers. Column letters become numbers
 * and numbers become letters, and cells and ranges are named from them. Single cells, rectangular
 * areas and whole-row ranges are parsed into RangeRef values with sorted corners. parseRange
 * builds on parseCellRef and a local row-number parser, while cellName and rangeName go the other
 * way through columnLetters. A column-letter table made at compile time backs the inline
 * columnLettersOf lookup.
 */
#include "excel/cell_ref.h"

#include <algorithm>
#include <cctype>

namespace zamru::excel {

// Bijective base 26: "AB" gives 1*26+2 = 28. More than three letters, a non-letter, or a value
// past kMaxCol (such as "XFE" = 16385) yields 0.
int columnNumber(std::string_view letters) {
  if (letters.empty() || letters.size() > 3) return 0;
  int n = 0;
  for (char c : letters) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (c < 'A' || c > 'Z') return 0;
    n = n * 26 + (c - 'A' + 1);
  }
  return n <= kMaxCol ? n : 0;
}

// Subtracting 1 before each step makes 26 come out as "Z". Trace for 28: m=1 gives 'B' and col
// becomes 1, then m=0 gives 'A', so the result is "AB". A column of 0 or less gives an empty
// string.
std::string columnLetters(int col) {
  std::string s;
  while (col > 0) {
    const int m = (col - 1) % 26;
    s.insert(s.begin(), static_cast<char>('A' + m));
    col = (col - 1) / 26;
  }
  return s;
}

std::string cellName(int row, int col) { return columnLetters(col) + std::to_string(row); }

// Takes an optional $ before the letters and another before the digits. The digit loop stops once
// the row passes kMaxRow, so a long digit run cannot overflow; the unread digits then fail the
// end-of-text test. On any failure out is left untouched.
bool parseCellRef(std::string_view t, CellRef& out) {
  size_t i = 0;
  if (i < t.size() && t[i] == '$') ++i;
  const size_t letters = i;
  while (i < t.size() && std::isalpha(static_cast<unsigned char>(t[i]))) ++i;
  const int col = columnNumber(t.substr(letters, i - letters));
  if (i < t.size() && t[i] == '$') ++i;
  const size_t digits = i;
  long row = 0;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])) && row <= kMaxRow) row = row * 10 + (t[i++] - '0');
  if (col == 0 || i == digits || i != t.size() || row < 1 || row > kMaxRow) return false;
  out = {static_cast<int>(row), col};
  return true;
}

namespace {
// Reads one end of a whole-row range, such as "$4": one to seven digits in 1..kMaxRow. The length
// cap keeps the value small before the range check.
bool parseRowNumber(std::string_view t, int& row) {
  if (!t.empty() && t[0] == '$') t.remove_prefix(1);
  if (t.empty() || t.size() > 7) return false;
  long n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > kMaxRow) return false;
  row = static_cast<int>(n);
  return true;
}
}  // namespace

// Text without a colon must be one cell and becomes a one-cell range. Corners are sorted on each
// axis, so "C1:A3" becomes A1:C3 and "71:4" becomes rows 4..71.
bool parseRange(std::string_view t, RangeRef& out) {
  const auto colon = t.find(':');
  if (colon == std::string_view::npos) {
    CellRef c;
    if (!parseCellRef(t, c)) return false;
    out = {c, c};
    return true;
  }
  const auto a = t.substr(0, colon), b = t.substr(colon + 1);
  int r1 = 0, r2 = 0;
  // Whole rows are tried first because a bare number such as "4" is never a valid cell. Such a
  // range covers columns 1..kMaxCol.
  if (parseRowNumber(a, r1) && parseRowNumber(b, r2)) {
    out = {{std::min(r1, r2), 1}, {std::max(r1, r2), kMaxCol}};
    return true;
  }
  CellRef c1, c2;
  if (!parseCellRef(a, c1) || !parseCellRef(b, c2)) return false;
  out = {{std::min(c1.row, c2.row), std::min(c1.col, c2.col)}, {std::max(c1.row, c2.row), std::max(c1.col, c2.col)}};
  return true;
}

namespace detail {
namespace {
// Builds each column's letters least significant first into reversed, then copies them forward. A
// name has at most three letters, so the fourth byte of each slot stays zero. Slot 0 is left empty
// with size 0.
constexpr ColumnTable makeColumnTable() {
  ColumnTable t{};
  for (int c = 1; c <= kMaxCol; ++c) {
    char reversed[3] = {};
    int n = 0;
    for (int v = c; v > 0; v = (v - 1) / 26) reversed[n++] = static_cast<char>('A' + (v - 1) % 26);
    for (int i = 0; i < n; ++i) t.columns[c].text[i] = reversed[n - 1 - i];
    t.columns[c].size = static_cast<unsigned char>(n);
  }
  return t;
}
}  // namespace
// constinit forces the table to be filled during static initialisation, so columnLettersOf can be
// used from other static initialisers without any ordering concern.
constinit const ColumnTable kColumnTable = makeColumnTable();
}  // namespace detail

// A one-cell range is printed as "B7" rather than "B7:B7".
std::string rangeName(const RangeRef& r) {
  if (r.first.row == r.last.row && r.first.col == r.last.col) return cellName(r.first.row, r.first.col);
  return cellName(r.first.row, r.first.col) + ":" + cellName(r.last.row, r.last.col);
}

}  // namespace zamru::excel
