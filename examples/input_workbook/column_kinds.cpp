#include "column_kinds.h"

#include <set>

namespace zamru::examples {

ColumnKind columnKind(const std::string& sheet, int row, int column) {
  if (row <= 1) return ColumnKind::Text;
  if (sheet == "LAND") {
    // 8 lot, 10 last branch, 12/13 areas, 14 drawing number, 15-18 split parts and
    // remainders, 26 receipt number, 29 parcel code.
    static const std::set<int> numbers = {8, 10, 12, 13, 14, 15, 16, 17, 18, 26, 29};
    // 25 receipt date, 27 date of cause, 35 witness date; 36 witness time.
    if (column == 25 || column == 27 || column == 35) return ColumnKind::Date;
    if (column == 36) return ColumnKind::Time;
    return numbers.count(column) ? ColumnKind::Number : ColumnKind::Text;
  }
  if (sheet == "PERSON" || sheet == "相続")  // dates of birth and death
    return column == 3 || column == 4 ? ColumnKind::Date : ColumnKind::Text;
  if (sheet == "詳細設定")  // row 2 is the survey date
    return row == 2 && column == 2 ? ColumnKind::Date : ColumnKind::Text;
  return ColumnKind::Text;
}

int sheetWidth(const std::string& sheet) {
  if (sheet == "LAND") return 63;
  if (sheet == "PERSON") return 14;
  if (sheet == "相続") return 12;
  if (sheet == "詳細設定") return 2;
  return 0;
}

}  // namespace zamru::examples
