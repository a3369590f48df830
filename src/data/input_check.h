#pragma once
// The input check before printing: one read-only pass over an input workbook's sheets that
// lists every cell a document would print wrong or silently leave out (an owner code that
// names nobody, a neighbour code that names no parcel, a date that is no date, parts larger
// than the parcel, …), each with its sheet, row and column.
#include <string>
#include <vector>

#include "excel/workbook_view.h"

namespace zamru {

class SettingsItems;

enum class FindingLevel : int {
  Error = 1,    // a document prints wrong or leaves something out
  Warning = 2,  // probably a typing mistake; documents print it as it is
};

struct InputFinding {
  FindingLevel level = FindingLevel::Error;
  std::string sheet;  // "LAND", "PERSON", "相続"
  int row = 0;        // sheet row, 1-based
  int column = 0;     // sheet column, 1-based
  std::string value;  // the cell's text
  std::string what;   // what is wrong, in Japanese
};

// "エラー" or "警告".
const char* LevelText(FindingLevel level);

// Every finding, errors first, then by sheet (LAND, PERSON, 相続), row and column. Item 130
// (the accuracy class) steers the area tolerance check. Sheets that are missing are reported
// as findings of their own; the workbook is only read.
std::vector<InputFinding> CheckInputWorkbook(const excel::WorkbookView& book, const SettingsItems& items);

}  // namespace zamru
