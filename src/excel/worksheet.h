#pragma once
// One worksheet being edited: rows and cells in the compact model, the rest of the part
// as XML. Row operations keep everything that hangs on rows in step: merged ranges,
// page breaks, drawing anchors, conditional formats, validations, defined names and
// formulas.
#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "text/cell.h"
#include "excel/cell_ref.h"
#include "excel/formula_refs.h"
#include "excel/sheet_data.h"

namespace zamru::excel {

class Workbook;
class Drawing;
class PartStream;
class Worksheet;

// A text box drawn over the sheet, positioned in points from the sheet's left edge and
// from the top of row `topRow`: a box placed on a page block counts from the page's first
// row, so that it stays on its page whatever the heights of the rows above.
struct TextBoxShape {
  double left = 0, top = 0, width = 0, height = 0;
  std::string text;  // "\n" starts a new line
  bool vertical = false;  // East Asian vertical writing, top to bottom, right to left
  std::string font = "ＭＳ 明朝";  // Latin and East Asian typeface
  double size = 11;  // points
  bool autoSize = false;
  std::string outlineRgb;  // "000000"; empty = no outline
  int topRow = 1;
};

// A block of rows copied from a sheet, ready to be pasted (the engine's clipboard).
struct RowBlock {
  int first = 0, count = 0;
  std::vector<XRow> rows;  // row numbers relative to `first`
  std::vector<RangeRef> merges;  // relative rows
  std::vector<int> breaks;  // relative row of the last row of each page
  std::vector<std::string> anchors;  // drawing anchors inside the block, as XML
  const Worksheet* source = nullptr;
};

class Worksheet {
 public:
  Worksheet(Workbook& book, std::string part, std::string name, std::unique_ptr<PartStream> xml);
  ~Worksheet();

  const std::string& name() const { return name_; }
  const std::string& part() const { return part_; }

  Cell cell(int row, int col) const;
  int lastRow() const;

  void setText(int row, int col, const std::string& text);
  void setNumber(int row, int col, double value);
  // Removes the value (and formula), keeping the cell's format.
  void clearValue(int row, int col);
  void setCell(int row, int col, const Cell& value);

  RowBlock copyRows(int first, int last) const;
  // Pastes the block with its first row at `row`, overwriting what is there.
  void pasteRows(const RowBlock& block, int row);
  void deleteRows(int first, int last);
  // Rows from `first` down, with their merged ranges, page breaks and shapes, taken off
  // this sheet and placed from row 1 of `into`, a sheet of the same workbook without rows.
  void moveRowsTo(int first, Worksheet& into);
  // The number printed on the first page (1 unless the page setup says otherwise).
  int firstPageNumber() const;
  void setFirstPageNumber(int number);
  void clearRange(const RangeRef& range);
  void mergeRange(const RangeRef& range);
  void setRightFooter(const std::string& text);
  // The cell cursor and scroll position back to A1.
  void selectTopLeft();
  void addTextBox(const TextBoxShape& box);

  // (row, column) of every cell that holds a value, row by row.
  std::vector<std::pair<int, int>> valuePositions() const;
  std::vector<RangeRef> merges() const;  // top to bottom, left to right
  std::vector<int> rowBreaks() const;  // last rows of pages, ascending
  std::vector<std::string> textBoxTexts();
  std::vector<std::string> textBoxPlaces();  // Drawing::textBoxPlaces

  // --- for the workbook ---
  bool changed() const { return changed_; }
  // What a save needs to know of all cells, found in one pass over them: the cells that
  // refer to the shared strings and the range in use.
  struct Census {
    size_t sharedStrings = 0;
    int minRow = 0, maxRow = 0, minCol = 0, maxCol = 0;  // maxRow 0: no cells
  };
  Census census(bool countSharedStrings = true) const;
  // Brings the XML up to date with the row model (merges, breaks, dimension, drawing).
  void prepareSave(const Census& census);
  // The part's text: with the rows, merges and breaks, or the sheet's layout alone.
  void write(PartWriter& out, bool withRows) const;
  std::string bytes() const;
  void rename(const std::string& name) { name_ = name; }
  // Rewrites the references of every formula on this sheet (cells, conditional
  // formats, validations); throws before changing anything when a shared or array
  // formula would have to change.
  void mapFormulas(const RefMapper& mapper, bool checkOnly);
  bool hasComments() const;
  std::vector<std::string> drawingParts() const;

 private:
  struct Break {
    int id = 0;  // last row of the page above the break
    std::vector<std::pair<std::string, std::string>> attrs;  // the others: max, man, min
  };
  void loadLayout();
  void refuseRowMoves(const char* what) const;
  void refuseSharedFormulas(int first, int last, const char* what) const;
  std::string where(int row) const;
  void touch();
  std::uint32_t defaultStyle(int row, int col) const;
  XCell& writableCell(int row, int col);
  void dropValue(XCell& c, int row);
  pugi::xml_node root() const { return doc_.document_element(); }
  pugi::xml_node ensureChild(const char* local);
  Drawing* drawing();
  Drawing& ensureDrawing();
  // The drawing position (0-based cell and offset in EMU) of a point on the sheet.
  struct Marker {
    int col = 0, row = 0;
    long long colOff = 0, rowOff = 0;
  };
  // The walk down the rows may start at row `fromRow` whose top is `fromTop` (a point
  // at or below it): a box on the last page of a long sheet then reads only its own rows.
  Marker markerAt(double xPoints, double yPoints, int fromRow = 1, double fromTop = 0) const;
  // The distance of row `row`'s top from the sheet's top, in points.
  double rowTop(int row) const;
  double rowHeight(const XRow& row) const;
  double defaultRowHeight() const;
  // Merged ranges whose first row lies in lo..hi, as positions in merges_.
  std::pair<size_t, size_t> mergesStartingIn(int lo, int hi) const;
  void sortMerges();

  Workbook& book_;
  std::string part_;
  std::string name_;
  pugi::xml_document doc_;
  std::string prefix_;
  SheetData data_;
  bool changed_ = false;
  std::unique_ptr<Drawing> drawing_;
  bool drawingLoaded_ = false;
  // In reading order (first row, then first column), so that the merges around a band of
  // rows are found by bisection: a document copies its page block once per page, and a
  // scan of every merge would make it quadratic in the pages.
  std::vector<RangeRef> merges_;
  int mergeSpan_ = 0;  // at least the most rows any merge reaches below its first row
  std::vector<Break> breaks_;  // ascending id

  friend class Workbook;
};

}  // namespace zamru::excel
