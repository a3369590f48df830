#include "excel/sheet_data.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "excel/cell_ref.h"
#include "excel/shared_strings.h"
#include "excel/workbook_view.h"
#include "excel/xml_part.h"

namespace zamru::excel {

std::uint32_t TextPool::intern(std::string s) {
  if (s.empty()) return 0;
  if (texts_.size() > std::numeric_limits<std::uint32_t>::max() - 1) throw ExcelError("セルの値が多すぎます");
  texts_.push_back(std::move(s));
  return static_cast<std::uint32_t>(texts_.size() - 1);
}

SheetData::SheetData(TextPool& pool) : pool_(pool), extras_(1) {}

std::uint32_t SheetData::addExtra(CellExtra e) {
  if (extras_.size() >= (1u << 24)) throw ExcelError("数式のあるセルが多すぎます");
  extras_.push_back(std::move(e));
  return static_cast<std::uint32_t>(extras_.size() - 1);
}

namespace {
void appendAttr(std::string& out, const pugi::xml_attribute& a) {
  out += ' ';
  out += a.name();
  out += "=\"";
  appendEscaped(out, a.value(), true);
  out += '"';
}

std::string innerXml(const pugi::xml_node& node) {
  struct W : pugi::xml_writer {
    std::string s;
    void write(const void* d, size_t n) override { s.append(static_cast<const char*>(d), n); }
  } w;
  for (auto c : node.children()) c.print(w, "", pugi::format_raw);
  return std::move(w.s);
}

ValueType typeOf(std::string_view t) {
  if (t.empty() || t == "n") return ValueType::Number;
  if (t == "s") return ValueType::Shared;
  if (t == "inlineStr") return ValueType::Inline;
  if (t == "str") return ValueType::FormulaText;
  if (t == "b") return ValueType::Boolean;
  if (t == "e") return ValueType::Error;
  if (t == "d") return ValueType::FormulaText;  // ISO date text; we never write it
  return ValueType::Number;
}
}  // namespace

void SheetData::appendRows(const pugi::xml_node& parent) {
  for (auto rowNode : parent.children()) {
    if (rowNode.type() != pugi::node_element || localName(rowNode) != "row") continue;
    XRow row;
    const long long r = rowNode.attribute("r").as_llong(rows.empty() ? 1 : rows.back().r + 1);
    if (r < 1 || r > kMaxRow) throw ExcelError("行番号 " + std::to_string(r) + " がシートの範囲 (1～" + std::to_string(kMaxRow) + ") にありません");
    row.r = static_cast<int>(r);
    std::string attrs;
    for (auto a : rowNode.attributes()) {
      const std::string_view n = a.name();
      if (n != "r" && n != "spans") appendAttr(attrs, a);
    }
    row.attrs = intern(std::move(attrs));
    bool cellsInOrder = true;
    for (auto c : rowNode.children()) {
      if (c.type() != pugi::node_element || localName(c) != "c") continue;
      // One pass over the attributes and one over the children: a site's sheets hold
      // hundreds of thousands of cells. The first r, s and t count, as when asked by name.
      XCell cell;
      CellExtra extra;
      pugi::xml_attribute refAttr, styleAttr, typeAttr;
      for (auto a : c.attributes()) {
        const char* n = a.name();
        const bool one = n[0] && !n[1];
        if (one && n[0] == 'r') {
          if (!refAttr) refAttr = a;
        } else if (one && n[0] == 's') {
          if (!styleAttr) styleAttr = a;
        } else if (one && n[0] == 't') {
          if (!typeAttr) typeAttr = a;
        } else {
          appendAttr(extra.attrs, a);
        }
      }
      CellRef ref;
      const int col = parseCellRef(refAttr.value(), ref) ? ref.col : (row.cells.empty() ? 1 : row.cells.back().col + 1);
      if (col > kMaxCol) throw ExcelError(std::to_string(row.r) + "行目の列がシートの範囲 (XFD まで) を超えています");
      cell.col = static_cast<std::uint16_t>(col);
      const unsigned style = styleAttr.as_uint(0);
      if (style > 0xFFFF) throw ExcelError("セル " + std::string(refAttr.value()) + " の書式番号 " + std::to_string(style) + " が大きすぎます");
      cell.style = static_cast<std::uint16_t>(style);
      const auto type = typeOf(typeAttr.value());
      pugi::xml_node f, is, v;
      for (auto part : c.children()) {
        if (part.type() != pugi::node_element) continue;
        const auto name = localName(part);
        if (name == "v") {
          if (!v) v = part;
        } else if (name == "f") {
          if (!f) f = part;
        } else if (name == "is") {
          if (!is) is = part;
        }
      }
      if (f) {
        extra.hasFormula = true;
        for (auto a : f.attributes()) appendAttr(extra.formulaAttrs, a);
        extra.formula = f.text().get();
      }
      if (type == ValueType::Inline) {
        if (is) {
          cell.type = type;
          cell.value = intern(innerXml(is));
        }
      } else if (v) {
        cell.type = type;
        if (type == ValueType::Shared) {
          cell.value = v.text().as_uint();
        } else {
          cell.value = intern(v.text().get());
          if (cell.value == 0 && type != ValueType::FormulaText) cell.type = ValueType::None;
        }
      }
      if (extra.hasFormula || !extra.attrs.empty()) cell.extra = addExtra(std::move(extra));
      if (cell.type != ValueType::None) ++values_;
      if (!row.cells.empty() && row.cells.back().col >= cell.col) cellsInOrder = false;
      row.cells.push_back(cell);
    }
    if (!cellsInOrder) {
      // Out-of-order cells would corrupt the output: sorted once, the last of a column wins.
      std::stable_sort(row.cells.begin(), row.cells.end(), [](const XCell& a, const XCell& b) { return a.col < b.col; });
      std::vector<XCell> unique;
      for (const auto& c : row.cells) {
        if (!unique.empty() && unique.back().col == c.col) unique.back() = c;
        else unique.push_back(c);
      }
      row.cells = std::move(unique);
    }
    if (!rows.empty() && rows.back().r >= row.r) rowsInOrder_ = false;
    rows.push_back(std::move(row));
  }
}

void SheetData::finishRows() {
  if (rowsInOrder_) return;
  std::stable_sort(rows.begin(), rows.end(), [](const XRow& a, const XRow& b) { return a.r < b.r; });
  std::vector<XRow> unique;
  unique.reserve(rows.size());
  for (auto& r : rows) {
    if (!unique.empty() && unique.back().r == r.r) unique.back() = std::move(r);
    else unique.push_back(std::move(r));
  }
  rows = std::move(unique);
  rowsInOrder_ = true;
}

namespace {
// A short piece of markup copied sixteen bytes at a time, which the compiler turns into a
// few moves instead of a call: whoever writes it leaves sixteen bytes of room past its end.
class Piece {
 public:
  explicit Piece(std::string_view s) : bytes_(s.size() + 16, '\0'), size_(s.size()) { std::copy(s.begin(), s.end(), bytes_.begin()); }
  char* put(char* w) const {
    for (size_t i = 0; i < size_; i += 16) std::memcpy(w + i, bytes_.data() + i, 16);
    return w + size_;
  }
  size_t size() const { return size_; }

 private:
  std::string bytes_;
  size_t size_;
};

std::string_view typeAttr(ValueType t) {
  switch (t) {
    case ValueType::Shared: return " t=\"s\"";
    case ValueType::Inline: return " t=\"inlineStr\"";
    case ValueType::FormulaText: return " t=\"str\"";
    case ValueType::Boolean: return " t=\"b\"";
    case ValueType::Error: return " t=\"e\"";
    default: return {};
  }
}
}  // namespace

// Four million cells for a document of 7000 pages. The cells of a row without formulas
// or text values (nearly all of them: blank framed cells, shared strings) are put
// together in one buffer from pieces copied in fixed sizes and appended at once; the
// rest go the general way.
void SheetData::write(PartWriter& writer, const std::string& p) const {
  std::string& out = writer.text;
  const std::string rowOpen = "<" + p + "row r=\"", rowClose = "</" + p + "row>";
  const std::string cellOpen = "<" + p + "c r=\"", cellClose = "</" + p + "c>";
  const std::string valueOpen = "<" + p + "v>", valueClose = "</" + p + "v>";
  const std::string formulaOpen = "<" + p + "f", formulaClose = "</" + p + "f>";
  const std::string inlineOpen = "<" + p + "is>", inlineClose = "</" + p + "is>";
  const Piece cellHead(cellOpen), sharedHead(">" + valueOpen), sharedTail(valueClose + cellClose), styleHead(" s=\"");
  std::vector<Piece> types;
  for (int t = 0; t <= static_cast<int>(ValueType::Error); ++t) types.emplace_back(typeAttr(static_cast<ValueType>(t)));
  // The longest cell of the fast way: head, name, style, type, shared value, and room.
  const size_t cellRoom = cellHead.size() + 3 + 7 + 1 + 4 + 5 + 1 + 14 + sharedHead.size() + 10 + sharedTail.size() + 16;
  // ` s="N"` of each format in use, made on first use, in slots of sixteen bytes.
  struct StyleSlot {
    char text[16];
    unsigned char size = 0;
  };
  std::vector<StyleSlot> styles;
  std::string scratch;
  for (const auto& row : rows) {
    writer.spill();
    char digits[16];
    const auto numberSize = static_cast<size_t>(std::to_chars(digits, digits + 8, row.r).ptr - digits);
    const std::string_view number(digits, numberSize);
    out += rowOpen;
    out += number;
    out += '"';
    out += pool_[row.attrs];
    if (row.cells.empty()) {
      out += "/>";
      continue;
    }
    out += '>';
    if (scratch.size() < row.cells.size() * cellRoom) scratch.resize(row.cells.size() * cellRoom);
    char* const buf = scratch.data();
    char* w = buf;
    for (const auto& c : row.cells) {
      const bool plain = !c.extra && (c.type == ValueType::None || c.type == ValueType::Shared);
      if (plain) {
        w = cellHead.put(w);
        // Column letters and row numbers are copied in whole slots, too.
        const auto letters = columnLettersOf(c.col);
        std::memcpy(w, letters.data(), 4);
        w += letters.size();
        std::memcpy(w, digits, 8);
        w += numberSize;
        *w++ = '"';
        if (c.style) {
          if (c.style >= styles.size()) styles.resize(c.style + 1u);
          auto& slot = styles[c.style];
          if (!slot.size) {
            char* s = styleHead.put(slot.text);
            s = std::to_chars(s, s + 5, c.style).ptr;
            *s++ = '"';
            slot.size = static_cast<unsigned char>(s - slot.text);
          }
          std::memcpy(w, slot.text, 16);
          w += slot.size;
        }
        if (c.type == ValueType::None) {
          *w++ = '/';
          *w++ = '>';
        } else {
          w = types[static_cast<size_t>(ValueType::Shared)].put(w);
          w = sharedHead.put(w);
          w = std::to_chars(w, w + 10, c.value).ptr;
          w = sharedTail.put(w);
        }
        continue;
      }
      out.append(buf, w);
      w = buf;
      out += cellOpen;
      out += columnLettersOf(c.col);
      out += number;
      out += '"';
      if (c.style) {
        out += " s=\"";
        out.append(digits + 8, std::to_chars(digits + 8, digits + 16, c.style).ptr);
        out += '"';
      }
      out += typeAttr(c.type);
      const CellExtra* e = c.extra ? &extras_[c.extra] : nullptr;
      if (e) out += e->attrs;
      const bool hasValue = c.type != ValueType::None;
      const bool formula = e && e->hasFormula;
      if (!hasValue && !formula) {
        out += "/>";
        continue;
      }
      out += '>';
      if (formula) {
        out += formulaOpen;
        out += e->formulaAttrs;
        if (e->formula.empty()) {
          out += "/>";
        } else {
          out += '>';
          appendEscaped(out, e->formula);
          out += formulaClose;
        }
      }
      if (c.type == ValueType::Inline) {
        out += inlineOpen;
        out += pool_[c.value];
        out += inlineClose;
      } else if (hasValue) {
        out += valueOpen;
        if (c.type == ValueType::Shared) {
          char n[12];
          out.append(n, std::to_chars(n, n + sizeof n, c.value).ptr);
        } else {
          appendEscaped(out, pool_[c.value]);
        }
        out += valueClose;
      }
      out += cellClose;
    }
    out.append(buf, w);
    out += rowClose;
  }
}

size_t SheetData::lowerRow(int r) const {
  // Rows are mostly visited in order (a sheet read row by row, the page being filled), so
  // the row last found and the one after it are tried before a search.
  const auto fits = [&](size_t i) { return i < rows.size() && rows[i].r >= r && (i == 0 || rows[i - 1].r < r); };
  if (fits(hint_)) return hint_;
  if (fits(hint_ + 1)) return ++hint_;
  hint_ = static_cast<size_t>(std::lower_bound(rows.begin(), rows.end(), r, [](const XRow& x, int v) { return x.r < v; }) - rows.begin());
  return hint_;
}

const XRow* SheetData::findRow(int r) const {
  const auto i = lowerRow(r);
  return i < rows.size() && rows[i].r == r ? &rows[i] : nullptr;
}

XRow& SheetData::rowAt(int r) {
  const auto i = lowerRow(r);
  if (i < rows.size() && rows[i].r == r) return rows[i];
  XRow row;
  row.r = r;
  return *rows.insert(rows.begin() + static_cast<long>(i), std::move(row));
}

const XCell* SheetData::findCell(int r, int c) const {
  const auto* row = findRow(r);
  if (!row) return nullptr;
  // A row without gaps holds column c at c - 1.
  if (const auto at = static_cast<size_t>(c - 1); at < row->cells.size() && row->cells[at].col == c) return &row->cells[at];
  auto it = std::lower_bound(row->cells.begin(), row->cells.end(), c, [](const XCell& x, int v) { return x.col < v; });
  return it != row->cells.end() && it->col == c ? &*it : nullptr;
}

XCell& SheetData::cellAt(int r, int c) {
  auto& row = rowAt(r);
  auto it = std::lower_bound(row.cells.begin(), row.cells.end(), c, [](const XCell& x, int v) { return x.col < v; });
  if (it != row.cells.end() && it->col == c) return *it;
  XCell cell;
  cell.col = static_cast<std::uint16_t>(c);
  return *row.cells.insert(it, cell);
}

}  // namespace zamru::excel
