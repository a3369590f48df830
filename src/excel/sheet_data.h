#pragma once
// The rows and cells of one worksheet in a compact form: a sheet of 180 000 rows stays a
// few tens of megabytes, and copying a row block is a copy of plain structs.
#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "excel/part_writer.h"

namespace zamru::excel {

enum class ValueType : std::uint8_t { None, Number, Shared, Inline, FormulaText, Boolean, Error };

// Twelve bytes a cell: a document of 7000 pages holds four million of them.
struct XCell {
  std::uint16_t col = 0;
  std::uint16_t style = 0;  // Excel keeps at most 64000 cell formats
  // Shared: index in the shared string table; otherwise an index in the sheet's pool
  // (the <v> text, or the inner XML of <is>); 0 = no value.
  std::uint32_t value = 0;
  std::uint32_t extra : 24 = 0;  // index in extras: formula and unknown attributes; 0 = none
  ValueType type : 8 = ValueType::None;
};
static_assert(sizeof(XCell) == 12);
// What few cells carry besides a value: a formula and attributes we do not model.
struct CellExtra {
  std::string attrs;         // raw attributes of <c> other than r, s, t (with leading blank)
  bool hasFormula = false;
  std::string formulaAttrs;  // raw attributes of <f>
  std::string formula;       // formula text, unescaped
  bool sharedOrArray() const {
    return formulaAttrs.find("t=\"shared\"") != std::string::npos || formulaAttrs.find("t=\"array\"") != std::string::npos;
  }
};

// Texts the cells of a workbook's sheets refer to by number (values, row attributes).
// One pool serves every sheet of a workbook, so that rows move and blocks are pasted from
// sheet to sheet without copying texts; entries are never changed or removed.
class TextPool {
 public:
  TextPool() : texts_{std::string()} {}
  // 0 for the empty text.
  std::uint32_t intern(std::string s);
  const std::string& operator[](std::uint32_t i) const { return texts_[i]; }

 private:
  std::vector<std::string> texts_;
};

struct XRow {
  int r = 0;
  std::uint32_t attrs = 0;  // pool index of the raw row attributes other than r and spans
  std::vector<XCell> cells;  // ascending columns
};

class SheetData {
 public:
  explicit SheetData(TextPool& pool);
  // The <row> children of `parent` (a piece of <sheetData>), after the rows read so far.
  // Throws ExcelError on a row or column number outside the sheet.
  void appendRows(const pugi::xml_node& parent);
  // Rows straight from the text of <sheetData>'s children, without a tree, as long as
  // they are plain: cells of attributes and a <v> holding no entity, as spreadsheet
  // programs write nearly every row. Reads them as appendRows would and returns the bytes
  // of the whole rows taken. Stops before the first child that is not such a row (to be
  // read as a tree), or with `more` set where the text ends (inside a row or after the
  // last whole one: what follows is not known yet).
  size_t appendPlainRows(std::string_view text, bool& more);
  // Puts rows (and cells) that came out of order into order, the last of equal numbers
  // winning, as Excel reads them; cheap when they came in order.
  void finishRows();
  // Whether every row so far came after the one before it.
  bool rowsInOrder() const { return rowsInOrder_; }
  // Cells that hold a value, counted as rows are appended.
  size_t valueCount() const { return values_; }
  // Writes the <row> elements; `prefix` is the namespace prefix the sheet uses ("" or "x:").
  void write(PartWriter& out, const std::string& prefix) const;

  std::uint32_t intern(std::string s) { return pool_.intern(std::move(s)); }
  const std::string& pooled(std::uint32_t i) const { return pool_[i]; }
  const TextPool& pool() const { return pool_; }
  std::uint32_t addExtra(CellExtra e);
  CellExtra& extra(std::uint32_t i) { return extras_[i]; }
  const CellExtra& extra(std::uint32_t i) const { return extras_[i]; }
  std::vector<CellExtra>& extras() { return extras_; }
  const std::vector<CellExtra>& extras() const { return extras_; }

  std::vector<XRow> rows;  // ascending r

  // Row with number r, or nullptr.
  const XRow* findRow(int r) const;
  // Index of the first row with number >= r.
  size_t lowerRow(int r) const;
  // The row with number r, inserted in order when missing.
  XRow& rowAt(int r);
  const XCell* findCell(int r, int c) const;
  // The cell, inserted in order when missing (keeping the row's or the column's style).
  XCell& cellAt(int r, int c);

 private:
  void addRow(XRow row, bool cellsInOrder);
  XCell& addCell(XRow& row, XCell cell, CellExtra extra, bool& cellsInOrder);

  TextPool& pool_;
  std::vector<CellExtra> extras_;
  bool rowsInOrder_ = true;
  size_t values_ = 0;
  mutable size_t hint_ = 0;  // where lowerRow last found a row
};

}  // namespace zamru::excel
