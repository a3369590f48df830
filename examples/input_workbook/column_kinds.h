#pragma once
// How a user would have typed each column of the input workbook, so that the sample
// and generated sites carry real dates, times and numbers where Excel would.
#include <string>

namespace zamru::examples {

enum class ColumnKind {
  Text,    // kept as written (codes, names, shares such as "1/2", lists)
  Number,  // a number when the text is one (123, 45.67), otherwise text (甲, 12.5*宅地)
  Date,    // "yyyy/m/d" -> date cell
  Time,    // "h:mm" -> time cell
};

// column and row are 1-based as the sheet counts them; row 1 is the heading row.
ColumnKind columnKind(const std::string& sheet, int row, int column);

// The columns each sheet has (LAND 63, PERSON 14, 相続 12, 詳細設定 2); 0 for an unknown sheet.
int sheetWidth(const std::string& sheet);

}  // namespace zamru::examples
