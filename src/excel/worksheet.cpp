/*
 * Holds one worksheet for editing: its rows in a compact model, its merged ranges and page breaks
 * in member lists, and the rest of the part as an XML tree. The constructor streams the rows into
 * data_, parses only the remaining layout and leaves a comment mark inside sheetData; prepareSave
 * puts similar marks in mergeCells and rowBreaks, and write() serializes the tree and splices the
 * compact data in at each mark. Cell edits go through writableCell, which marks the sheet changed
 * and gives a new cell its row's or column's style. mapFormulas runs twice, first only checking
 * and then rewriting.
 */
#include "excel/worksheet.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "excel/drawing.h"
#include "excel/workbook.h"
#include "excel/workbook_view.h"
#include "excel/xml_part.h"
#include "excel/xml_pieces.h"

namespace zamru::excel {

namespace {
// These marks occur in the serialized tree in this order, sheetData before mergeCells before
// rowBreaks, which write() relies on because it searches each one only after the previous.
constexpr const char* kSheetDataComment = "zamru-sheet-data";
constexpr const char* kMergesComment = "zamru-merge-cells";
constexpr const char* kBreaksComment = "zamru-row-breaks";

// The serialized form write() looks for, e.g. "<!--zamru-row-breaks-->".
std::string markOf(const char* comment) { return std::string("<!--") + comment + "-->"; }

// The digits of the row last named, kept: merged ranges come in reading order, so most
// name the row the one before named. The view lies in eight bytes that may all be read.
class RowDigits {
 public:
  // Digits are only reconverted when the row changes, so merges A5:B5 then C5:D5 convert row 5
  // once; first and last rows use separate caches.
  std::string_view of(int row) {
    if (row != row_) {
      row_ = row;
      size_ = static_cast<size_t>(std::to_chars(text_, text_ + sizeof text_, row).ptr - text_);
    }
    return {text_, size_};
  }

 private:
  int row_ = 0;
  // Zero-filled so the eight-byte copy in write() never reads uninitialized bytes past size_.
  char text_[8] = {};
  size_t size_ = 0;
};
}

Worksheet::Worksheet(Workbook& book, std::string part, std::string name, std::unique_ptr<PartStream> xml)
    : book_(book), part_(std::move(part)), name_(std::move(name)), data_(book.textPool()) {
  // The rows go into the compact model a piece at a time; only the rest of the part
  // becomes a tree.
  try {
    // Parsed pieces go to appendRows and plain row text handed to the callback to appendPlainRows;
    // finishRows runs once after the last piece, and layout() is the part without its rows.
    XmlPieceReader reader(std::move(xml), "sheetData", 2);
    pugi::xml_document piece;
    const auto plainRows = [this](std::string_view text, bool& more) { return data_.appendPlainRows(text, more); };
    while (reader.next(piece, plainRows)) data_.appendRows(piece);
    data_.finishRows();
    parseXml(doc_, reader.layout(), part_);
  } catch (const ExcelError& e) {
    throw ExcelError("シート「" + name_ + "」: " + e.what());
  }
  // Elements created later (ensureChild, mergeCell, brk) take this prefix so they match the
  // document's namespace prefix.
  prefix_ = prefixOf(root());
  auto sheetData = ensureChild("sheetData");
  // ensureChild creates sheetData when the part has none, so write() always finds a place for the
  // rows.
  sheetData.append_child(pugi::node_comment).set_value(kSheetDataComment);
  loadLayout();
}

// Rows are taken in ascending order with cells sorted by column, so minRow is the first non-empty
// row. Example: row 3 with cells C..E and row 7 with B gives rows 3..7, columns 2..5, i.e. B3:E7;
// a sheet without cells keeps maxRow 0.
Worksheet::Census Worksheet::census(bool countSharedStrings) const {
  Census c;
  c.minCol = kMaxCol;
  for (const auto& r : data_.rows) {
    if (r.cells.empty()) continue;
    if (!c.maxRow) c.minRow = r.r;
    c.maxRow = r.r;
    c.minCol = std::min<int>(c.minCol, r.cells.front().col);
    c.maxCol = std::max<int>(c.maxCol, r.cells.back().col);
    if (countSharedStrings)
      for (const auto& cell : r.cells) c.sharedStrings += cell.type == ValueType::Shared;
  }
  return c;
}

void Worksheet::prepareSave(const Census& census) {
  // Merged ranges and page breaks stay in the compact model; the XML holds only a mark
  // where write() puts them, so that hundreds of thousands of them never become nodes.
  auto placeholder = [&](const char* local, const char* mark, size_t count) -> pugi::xml_node {
    // The old element is removed on every call, so repeated saves never duplicate it, and an empty
    // list leaves no element at all.
    if (auto old = child(root(), local)) root().remove_child(old);
    if (!count) return {};
    auto node = ensureChild(local);
    node.append_attribute("count") = static_cast<unsigned long long>(count);
    node.append_child(pugi::node_comment).set_value(mark);
    return node;
  };
  placeholder("mergeCells", kMergesComment, merges_.size());
  if (auto rb = placeholder("rowBreaks", kBreaksComment, breaks_.size())) {
    // Only breaks whose man attribute is "1" or "true" count as manual.
    size_t manual = 0;
    for (const auto& b : breaks_)
      for (const auto& [n, v] : b.attrs)
        if (n == "man" && (v == "1" || v == "true")) ++manual;
    rb.append_attribute("manualBreakCount") = static_cast<unsigned long long>(manual);
  }
  if (auto dim = child(root(), "dimension")) {
    const auto& c = census;
    // An empty census writes "A1"; a sheet without a dimension element gets none.
    dim.attribute("ref").set_value(c.maxRow ? rangeName({{c.minRow, c.minCol}, {c.maxRow, c.maxCol}}).c_str() : "A1");
  }
  // A changed drawing is written back to the package here, before the sheet itself is written.
  if (drawing_ && drawing_->changed()) book_.package().replace(drawing_->part(), drawing_->bytes());
}

// With checkOnly nothing changes; it only throws for a shared or array formula whose references
// would move. Conditional formatting and validation formulas are never refused and are mapped only
// in the second pass.
void Worksheet::mapFormulas(const RefMapper& mapper, bool checkOnly) {
  for (auto& e : data_.extras()) {
    if (!e.hasFormula || e.formula.empty()) continue;
    // The sheet's own name lets unqualified references count as references to this sheet.
    auto mapped = mapFormulaRefs(e.formula, name_, mapper);
    if (mapped == e.formula) continue;
    if (e.sharedOrArray())
      throw ExcelError("シート「" + name_ + "」の共有数式・配列数式 (" + e.formula + ") の参照先が動くため、この操作はできません");
    if (!checkOnly) {
      e.formula = std::move(mapped);
      touch();
    }
  }
  if (checkOnly) return;
  auto mapNode = [&](pugi::xml_node n) {
    const std::string text = n.text().get();
    const auto mapped = mapFormulaRefs(text, name_, mapper);
    if (mapped != text) {
      n.text().set(mapped.c_str());
      touch();
    }
  };
  for (auto cf : children(root(), "conditionalFormatting"))
    for (auto rule : children(cf, "cfRule"))
      for (auto f : children(rule, "formula")) mapNode(f);
  for (auto dv : children(child(root(), "dataValidations"), "dataValidation")) {
    if (auto f = child(dv, "formula1")) mapNode(f);
    if (auto f = child(dv, "formula2")) mapNode(f);
  }
}

Worksheet::~Worksheet() = default;

void Worksheet::touch() { changed_ = true; }

namespace {
// Children of <worksheet> in the order the schema requires; Excel refuses other orders.
constexpr const char* kSchemaOrder[] = {
    "sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols", "sheetData", "sheetCalcPr",
    "sheetProtection", "protectedRanges", "scenarios", "autoFilter", "sortState", "dataConsolidate",
    "customSheetViews", "mergeCells", "phoneticPr", "conditionalFormatting", "dataValidations",
    "hyperlinks", "printOptions", "pageMargins", "pageSetup", "headerFooter", "rowBreaks", "colBreaks",
    "customProperties", "cellWatches", "ignoredErrors", "smartTags", "drawing", "legacyDrawing",
    "legacyDrawingHF", "drawingHF", "picture", "oleObjects", "controls", "webPublishItems", "tableParts",
    "extLst"};

// Index in kSchemaOrder, or -1 for an element not listed.
int schemaRank(std::string_view local) {
  int i = 0;
  for (const char* n : kSchemaOrder) {
    if (local == n) return i;
    ++i;
  }
  return -1;
}
}  // namespace

// Rank -1 (an unknown name) puts the new element before the first known child. Example: mergeCells
// (rank 14) in a sheet with sheetData (5) and pageMargins (20) goes right before pageMargins.
pugi::xml_node Worksheet::ensureChild(const char* local) {
  if (auto existing = child(root(), local)) return existing;
  const int rank = schemaRank(local);
  // Insert before the first child that the schema puts after this one.
  for (auto c : root().children()) {
    if (c.type() != pugi::node_element) continue;
    const int r = schemaRank(localName(c));
    if (r > rank) return root().insert_child_before((prefix_ + local).c_str(), c);
  }
  return root().append_child((prefix_ + local).c_str());
}

void Worksheet::write(PartWriter& out, bool withRows) const {
  const std::string xml = writeXml(doc_);
  size_t at = 0;
  // The marks in document order, each replaced by what the compact model holds.
  for (const char* comment : {kSheetDataComment, kMergesComment, kBreaksComment}) {
    const auto mark = markOf(comment);
    const auto found = xml.find(mark, at);
    if (found == std::string::npos) continue;
    out.text.append(xml, at, found - at);
    at = found + mark.size();
    // Without rows each mark is dropped with nothing in its place.
    if (!withRows) continue;
    if (comment == kSheetDataComment) {
      data_.write(out, prefix_);
    } else if (comment == kMergesComment) {
      const std::string open = "<" + prefix_ + "mergeCell ref=\"";
      // The name lambda copies whole four-byte letter and eight-byte digit slots but advances only
      // by their real length, so the next write overwrites the excess; the longest range, four
      // letters, eight digits, ':', four letters, eight digits and three closing characters, needs
      // 28 bytes after open, within the 32 spare.
      std::string scratch(open.size() + 32, '\0');
      char* const buf = scratch.data();
      RowDigits firstRows, lastRows;
      const auto name = [](char* w, std::string_view letters, std::string_view digits) {
        std::memcpy(w, letters.data(), 4);  // whole slots; the rest is overwritten
        w += letters.size();
        std::memcpy(w, digits.data(), 8);
        return w + digits.size();
      };
      for (const auto& m : merges_) {
        char* w = std::copy(open.begin(), open.end(), buf);
        w = name(w, columnLettersOf(m.first.col), firstRows.of(m.first.row));
        // A single-cell range is written without ':' and a last cell.
        if (m.first.row != m.last.row || m.first.col != m.last.col) {
          *w++ = ':';
          w = name(w, columnLettersOf(m.last.col), lastRows.of(m.last.row));
        }
        *w++ = '"';
        *w++ = '/';
        *w++ = '>';
        out.text.append(buf, w);
        out.spill();
      }
    } else {
      for (const auto& b : breaks_) {
        // Attributes other than id come back in stored order, escaped for an attribute value.
        out.text += "<" + prefix_ + "brk id=\"" + std::to_string(b.id) + '"';
        for (const auto& [n, v] : b.attrs) {
          out.text += ' ' + n + "=\"";
          appendEscaped(out.text, v, true);
          out.text += '"';
        }
        out.text += "/>";
        out.spill();
      }
    }
  }
  // Everything after the last mark found.
  out.text.append(xml, at);
}

std::string Worksheet::bytes() const {
  WholePartWriter out;
  write(out, true);
  return std::move(out.text);
}

Cell Worksheet::cell(int row, int col) const {
  const XCell* c = data_.findCell(row, col);
  // Absent cells read as Empty; otherwise the workbook turns the stored value into a Cell (shared
  // strings, date styles).
  return c ? book_.valueOf(data_, *c) : Cell{};
}

std::vector<std::pair<int, int>> Worksheet::valuePositions() const {
  std::vector<std::pair<int, int>> out;
  for (const auto& r : data_.rows)
    for (const auto& c : r.cells)
      if (c.type != ValueType::None) out.emplace_back(r.r, c.col);
  return out;
}

// Rows holding only cells without a value, such as formatted blanks, are skipped.
int Worksheet::lastRow() const {
  for (auto it = data_.rows.rbegin(); it != data_.rows.rend(); ++it)
    for (const auto& c : it->cells)
      if (c.type != ValueType::None) return it->r;
  return 0;
}

std::uint32_t Worksheet::defaultStyle(int row, int col) const {
  // A new cell takes the row's format when the row has one, else its column's.
  if (const auto* r = data_.findRow(row)) {
    const auto& attrs = data_.pooled(r->attrs);
    if (attrs.find("customFormat=\"1\"") != std::string::npos || attrs.find("customFormat=\"true\"") != std::string::npos) {
      // Reads the style from the row's attribute text: ' r="4" s="7" customFormat="1"' gives 7;
      // the leading space keeps other attributes ending in s from matching.
      const auto s = attrs.find(" s=\"");
      if (s != std::string::npos) return static_cast<std::uint32_t>(std::atoi(attrs.c_str() + s + 4));
    }
  }
  // The first col element whose min..max holds the column decides; no match gives style 0.
  for (auto c : children(child(root(), "cols"), "col"))
    if (col >= c.attribute("min").as_int() && col <= c.attribute("max").as_int()) return c.attribute("style").as_uint(0);
  return 0;
}

XCell& Worksheet::writableCell(int row, int col) {
  if (row < 1 || row > kMaxRow || col < 1 || col > kMaxCol)
    throw ExcelError("シート「" + name_ + "」: セル位置が範囲外です (行 " + std::to_string(row) + ", 列 " + std::to_string(col) + ")");
  // The sheet is marked changed even when the cell already exists, since the caller is about to
  // write to it.
  touch();
  if (const auto* existing = data_.findCell(row, col)) return const_cast<XCell&>(*existing);
  const auto style = defaultStyle(row, col);
  // XCell keeps its style in 16 bits, so a larger row or column style is refused rather than cut.
  if (style > 0xFFFF) throw ExcelError("シート「" + name_ + "」: 行または列の書式番号 " + std::to_string(style) + " が大きすぎます");
  auto& c = data_.cellAt(row, col);
  c.style = static_cast<std::uint16_t>(style);
  return c;
}

void Worksheet::dropValue(XCell& c, int row) {
  if (c.extra) {
    auto& e = data_.extra(c.extra);
    if (e.hasFormula && e.sharedOrArray())
      throw ExcelError("シート「" + name_ + "」: 共有数式・配列数式のセル " + cellName(row, c.col) + " は書き換えられません");
    // The cell keeps its style; only its value and formula go.
    e.hasFormula = false;
    e.formula.clear();
    e.formulaAttrs.clear();
  }
  c.type = ValueType::None;
  c.value = 0;
}

void Worksheet::setText(int row, int col, const std::string& text) {
  // Empty text clears the cell instead of storing an empty shared string.
  if (text.empty()) return clearValue(row, col);
  auto& c = writableCell(row, col);
  dropValue(c, row);
  c.type = ValueType::Shared;
  c.value = book_.sharedStrings().indexOf(text);
}

void Worksheet::setNumber(int row, int col, double value) {
  auto& c = writableCell(row, col);
  dropValue(c, row);
  char buf[32];
  // Shortest text that reads back as the same double.
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  c.type = ValueType::Number;
  c.value = data_.intern(std::string(buf, res.ptr));
}

void Worksheet::clearValue(int row, int col) {
  // A cell that does not exist stays absent instead of being created just to be emptied.
  if (!data_.findCell(row, col)) return;
  dropValue(writableCell(row, col), row);
}

void Worksheet::setCell(int row, int col, const Cell& value) {
  switch (value.kind) {
    case Cell::Kind::Empty: return clearValue(row, col);
    case Cell::Kind::Text: return setText(row, col, value.text);
    // A date is stored as its serial number like any number; the cell's style makes it read as a
    // date.
    case Cell::Kind::Number:
    case Cell::Kind::Date: return setNumber(row, col, value.number);
  }
}

}  // namespace zamru::excel
