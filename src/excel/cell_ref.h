#pragma once
// A1 notation: column letters, cell and range names, row ranges such as "1:30".
#include <string>
#include <string_view>

namespace zamru::excel {

constexpr int kMaxRow = 1048576;
constexpr int kMaxCol = 16384;

// "A" -> 1, "XFD" -> 16384; 0 when not a column name.
int columnNumber(std::string_view letters);
std::string columnLetters(int col);
// "B7" -> B7 (1-based)
std::string cellName(int row, int col);

struct CellRef {
  int row = 0, col = 0;
};
struct RangeRef {
  CellRef first, last;  // normalised: first <= last
  bool contains(int row, int col) const {
    return row >= first.row && row <= last.row && col >= first.col && col <= last.col;
  }
};

// "B7" or "$B$7"; false when malformed.
bool parseCellRef(std::string_view text, CellRef& out);
// "A1:C3", "A1" or whole rows "4:71"; false when malformed.
bool parseRange(std::string_view text, RangeRef& out);
std::string rangeName(const RangeRef& r);
namespace detail {
struct ColumnSlot {
  char text[4];
  unsigned char size;
};
struct ColumnTable {
  ColumnSlot columns[kMaxCol + 1];  // not "slots": Qt defines that word as a macro
};
extern const ColumnTable kColumnTable;
}  // namespace detail

// The letters of a column (1..kMaxCol) from a table made by the compiler; the view lies
// in a slot of four bytes, all of which may be read.
inline std::string_view columnLettersOf(int col) {
  const auto& slot = detail::kColumnTable.columns[col];
  return {slot.text, slot.size};
}

}  // namespace zamru::excel
