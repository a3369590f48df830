#pragma once
// Cell and area references inside formulas, defined names and sqref lists, and how
// they follow rows that are deleted or copied elsewhere.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zamru::excel {

struct RefArea {
  enum class Kind { Cell, Area, Rows, Cols } kind = Kind::Cell;
  int row1 = 0, row2 = 0, col1 = 0, col2 = 0;
  bool absRow1 = false, absRow2 = false, absCol1 = false, absCol2 = false;
};

// Deleted: the area is gone (Sheet!#REF!); SheetGone: its sheet is gone (#REF!A1).
enum class RefFate { Keep, Moved, Deleted, SheetGone };

// Called for each reference with the sheet it points at (the formula's own sheet when
// unqualified, "" for references into other workbooks, which are never touched).
using RefMapper = std::function<RefFate(const std::string& sheet, RefArea& area)>;

// Rewrites the references of a formula (without its leading "="). A deleted reference
// becomes #REF! as Excel writes it. `deleted` tells whether any reference was deleted.
std::string mapFormulaRefs(std::string_view formula, const std::string& home, const RefMapper& mapper, bool* deleted = nullptr);

// Rows first..last deleted: where the area goes.
RefFate deleteRowsFate(RefArea& area, int first, int last);
// A formula copied `delta` rows down (up when negative): its relative rows follow.
RefFate offsetRowsFate(RefArea& area, int delta);

// Parts of a list separated by `sep` outside quotes and parentheses ("A,B" of a print area).
std::vector<std::string> splitTopLevel(std::string_view text, char sep);
// The sheet name as it must be written before "!" (quoted when needed).
std::string sheetPrefix(const std::string& sheet);

// The formula with references to sheet `from` pointing at sheet `to` instead.
std::string renameSheetInFormula(std::string_view formula, const std::string& from, const std::string& to);

// A space-separated list of ranges (sqref) after deleting rows; "" when nothing is left.
std::string sqrefAfterDelete(std::string_view sqref, int first, int last);

}  // namespace zamru::excel
