/*
 * Turns A1-style text into 0-based CellRange values and turns 0-based positions back into names.
 * Each parse removes every '$', splits the text at its first colon and reads both halves with the
 * same reader; a text with no colon serves as both corners. It then rejects corners given out of
 * order. Every failure throws std::invalid_argument quoting the text exactly as written.
 */
#include "cell_address.h"

#include <stdexcept>

namespace zamru::templates {
namespace {

// The last 0-based row and column. The readers count 1-based and so compare against these plus
// one.
constexpr uint32_t kMaxRow = 1048575;
constexpr uint32_t kMaxCol = 16383;

[[noreturn]] void bad(std::string_view text, const char* expected) {
  throw std::invalid_argument("\"" + std::string(text) + "\" は" + expected + "ではありません");
}

// Reads letters at pos as a column; returns false when there are none.
bool readColumn(std::string_view s, size_t& pos, uint32_t& col) {
  uint64_t value = 0;
  const size_t start = pos;
  while (pos < s.size() && ((s[pos] >= 'A' && s[pos] <= 'Z') || (s[pos] >= 'a' && s[pos] <= 'z'))) {
    const char c = s[pos] >= 'a' ? char(s[pos] - 'a' + 'A') : s[pos];
    value = value * 26 + uint64_t(c - 'A' + 1);
    if (value > kMaxCol + 1) return false;
    ++pos;
  }
  if (pos == start) return false;
  col = uint32_t(value - 1);
  return true;
}

// Reads a 1-based row number at pos and returns it 0-based; false when there is none.
bool readRow(std::string_view s, size_t& pos, uint32_t& row) {
  // Digits read in base 10, stopping as soon as the value passes the last row. Both "0" and "00"
  // are rejected by the zero test.
  uint64_t value = 0;
  const size_t start = pos;
  while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
    value = value * 10 + uint64_t(s[pos] - '0');
    if (value > kMaxRow + 1) return false;
    ++pos;
  }
  if (pos == start || value == 0) return false;
  row = uint32_t(value - 1);
  return true;
}

// The returned view points into `buffer`, so the caller must keep `buffer` alive for as long as it
// uses the view.
std::string_view stripDollars(std::string_view s, std::string& buffer) {
  buffer.clear();
  for (char c : s)
    if (c != '$') buffer += c;
  return buffer;
}

template <typename ReadOne>
void readPair(std::string_view text, const char* expected, ReadOne readOne) {
  std::string buffer;
  const std::string_view s = stripDollars(text, buffer);
  // With no colon, substr(0, npos) is the whole text, so "B3" reads as B3:B3. A second colon stays
  // inside the second half and fails there, because the reader must consume the whole part.
  const size_t colon = s.find(':');
  const std::string_view first = s.substr(0, colon);
  const std::string_view second = colon == std::string_view::npos ? first : s.substr(colon + 1);
  // readOne is called with 0 for the first corner and 1 for the second. The message quotes the
  // text with its dollar signs.
  if (!readOne(first, 0) || !readOne(second, 1)) bad(text, expected);
}

}  // namespace

CellRange parseRange(std::string_view text) {
  CellRange r;
  readPair(text, "セル番地", [&](std::string_view part, int which) {
    size_t pos = 0;
    uint32_t row = 0, col = 0;
    if (!readColumn(part, pos, col) || !readRow(part, pos, row) || pos != part.size()) return false;
    (which == 0 ? r.firstRow : r.lastRow) = row;
    (which == 0 ? r.firstCol : r.lastCol) = col;
    return true;
  });
  // "C3:B2" is rejected here, after both corners have parsed.
  if (r.lastRow < r.firstRow || r.lastCol < r.firstCol) bad(text, "左上から右下への範囲");
  return r;
}

CellRange parseColumns(std::string_view text) {
  CellRange r;
  readPair(text, "列の指定", [&](std::string_view part, int which) {
    size_t pos = 0;
    uint32_t col = 0;
    if (!readColumn(part, pos, col) || pos != part.size()) return false;
    (which == 0 ? r.firstCol : r.lastCol) = col;
    return true;
  });
  if (r.lastCol < r.firstCol) bad(text, "左から右への列の範囲");
  return r;
}

CellRange parseRows(std::string_view text) {
  CellRange r;
  readPair(text, "行の指定", [&](std::string_view part, int which) {
    size_t pos = 0;
    uint32_t row = 0;
    if (!readRow(part, pos, row) || pos != part.size()) return false;
    (which == 0 ? r.firstRow : r.lastRow) = row;
    return true;
  });
  if (r.lastRow < r.firstRow) bad(text, "上から下への行の範囲");
  return r;
}

std::string columnName(uint32_t col) {
  std::string name;
  // Builds the name from the right. For col 27, n = 28 gives 'B', then n = 27/26 = 1 gives 'A', so
  // the result is "AB".
  for (uint64_t n = uint64_t(col) + 1; n > 0; n = (n - 1) / 26) name.insert(name.begin(), char('A' + (n - 1) % 26));
  return name;
}

// cellName(2, 1) is "B3".
std::string cellName(uint32_t row, uint32_t col) { return columnName(col) + std::to_string(row + 1); }

}  // namespace zamru::templates
