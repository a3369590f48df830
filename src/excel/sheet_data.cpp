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
// ` name="value"`, the value escaped as an attribute (a value read from plain text has
// nothing to escape and stays as it was).
void appendAttr(std::string& out, std::string_view name, std::string_view value) {
  out += ' ';
  out += name;
  out += "=\"";
  appendEscaped(out, value, true);
  out += '"';
}
void appendAttr(std::string& out, const pugi::xml_attribute& a) { appendAttr(out, a.name(), a.value()); }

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

int checkedRow(long long r) {
  if (r < 1 || r > kMaxRow) throw ExcelError("行番号 " + std::to_string(r) + " がシートの範囲 (1～" + std::to_string(kMaxRow) + ") にありません");
  return static_cast<int>(r);
}

// The column a cell's reference names, or the one after the cell before it (0: none).
std::uint16_t checkedColumn(int row, int before, std::string_view ref) {
  CellRef parsed;
  const int col = parseCellRef(ref, parsed) ? parsed.col : before + 1;
  if (col > kMaxCol) throw ExcelError(std::to_string(row) + "行目の列がシートの範囲 (XFD まで) を超えています");
  return static_cast<std::uint16_t>(col);
}

std::uint16_t checkedStyle(unsigned long long style, std::string_view ref) {
  if (style > 0xFFFF) throw ExcelError("セル " + std::string(ref) + " の書式番号 " + std::to_string(style) + " が大きすぎます");
  return static_cast<std::uint16_t>(style);
}
}  // namespace

XCell& SheetData::addCell(XRow& row, XCell cell, CellExtra extra, bool& cellsInOrder) {
  if (extra.hasFormula || !extra.attrs.empty()) cell.extra = addExtra(std::move(extra));
  if (cell.type != ValueType::None) ++values_;
  if (!row.cells.empty() && row.cells.back().col >= cell.col) cellsInOrder = false;
  return row.cells.emplace_back(cell);
}

void SheetData::addRow(XRow row, bool cellsInOrder) {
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

void SheetData::appendRows(const pugi::xml_node& parent) {
  for (auto rowNode : parent.children()) {
    if (rowNode.type() != pugi::node_element || localName(rowNode) != "row") continue;
    XRow row;
    row.r = checkedRow(rowNode.attribute("r").as_llong(rows.empty() ? 1 : rows.back().r + 1));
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
      cell.col = checkedColumn(row.r, row.cells.empty() ? 0 : row.cells.back().col, refAttr.value());
      cell.style = checkedStyle(styleAttr.as_uint(0), refAttr.value());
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
      addCell(row, cell, std::move(extra), cellsInOrder);
    }
    addRow(std::move(row), cellsInOrder);
  }
}

namespace {
// The text of plain rows, read forward. Each step says whether the text goes on as a
// plain row does (Yes), is cut short (Short: more text is needed), or holds something a
// plain row does not (No: the row is read as a tree, which also finds every fault).
enum class Plain { Yes, No, Short };

class PlainCursor {
 public:
  explicit PlainCursor(std::string_view text, size_t at) : s_(text), i_(at) {}
  size_t at() const { return i_; }
  void skipBlanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
  }
  // The literal `w` here (taken), or No/Short.
  Plain take(std::string_view w) {
    const size_t n = std::min(w.size(), s_.size() - i_);
    if (s_.compare(i_, n, w, 0, n) != 0) return Plain::No;
    if (n < w.size()) return Plain::Short;
    i_ += n;
    return Plain::Yes;
  }
  // An element name `name` opening here, followed by a blank, '>' or '/'.
  Plain open(std::string_view name) {
    const size_t start = i_;
    if (const Plain p = take(name); p != Plain::Yes) return p;
    if (i_ >= s_.size()) return Plain::Short;
    const char c = s_[i_];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '>' || c == '/') return Plain::Yes;
    i_ = start;
    return Plain::No;
  }
  // The next attribute as name="value" (either quote), or the end of the start tag: then
  // `name` is empty and `empty` tells "/>" from ">". A value holding an entity, '<', '>'
  // or a control character is not plain: the tree would decode or rewrite it.
  Plain attribute(std::string_view& name, std::string_view& value, bool& empty) {
    skipBlanks();
    if (i_ >= s_.size()) return Plain::Short;
    name = {};
    if (s_[i_] == '>') {
      ++i_;
      empty = false;
      return Plain::Yes;
    }
    if (s_[i_] == '/') {
      if (i_ + 1 >= s_.size()) return Plain::Short;
      if (s_[i_ + 1] != '>') return Plain::No;
      i_ += 2;
      empty = true;
      return Plain::Yes;
    }
    const size_t nameBegin = i_;
    while (i_ < s_.size() && s_[i_] != '=') {
      const char c = s_[i_];
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '/' || c == '>' || c == '<' || c == '"' || c == '\'') return Plain::No;
      ++i_;
    }
    if (i_ + 1 >= s_.size()) return Plain::Short;
    if (i_ == nameBegin) return Plain::No;
    name = s_.substr(nameBegin, i_ - nameBegin);
    const char quote = s_[i_ + 1];
    if (quote != '"' && quote != '\'') return Plain::No;
    i_ += 2;
    const size_t valueBegin = i_;
    for (; i_ < s_.size() && s_[i_] != quote; ++i_) {
      const auto c = static_cast<unsigned char>(s_[i_]);
      if (c < 0x20 || c == '&' || c == '<' || c == '>' || c == '"') return Plain::No;
    }
    if (i_ + 1 >= s_.size()) return Plain::Short;
    value = s_.substr(valueBegin, i_ - valueBegin);
    ++i_;
    const char after = s_[i_];
    if (after != ' ' && after != '\t' && after != '\n' && after != '\r' && after != '>' && after != '/') return Plain::No;
    return Plain::Yes;
  }
  // Text up to the next '<', without entities or carriage returns (which the tree would
  // turn into other characters).
  Plain text(std::string_view& out) {
    const size_t begin = i_;
    for (; i_ < s_.size() && s_[i_] != '<'; ++i_) {
      const auto c = static_cast<unsigned char>(s_[i_]);
      if (c == '&' || (c < 0x20 && c != '\t' && c != '\n')) return Plain::No;
    }
    if (i_ >= s_.size()) return Plain::Short;
    out = s_.substr(begin, i_ - begin);
    return Plain::Yes;
  }

 private:
  std::string_view s_;
  size_t i_;
};

// Digits only, at most `most` of them (an empty text is 0, as the tree reads it).
bool plainNumber(std::string_view s, size_t most, unsigned long long& out) {
  if (s.size() > most) return false;
  out = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + static_cast<unsigned>(c - '0');
  }
  return true;
}

}  // namespace

size_t SheetData::appendPlainRows(std::string_view text, bool& more) {
  more = false;
  size_t taken = 0;
  // A row is gathered whole and kept only when all of it is plain: until then nothing
  // of this sheet changes.
  struct Pending {
    XCell cell;
    CellExtra extra;
    std::string_view value;
    bool hasValue = false;
  };
  std::vector<Pending> cells;
  std::string rowAttrs;
  for (;;) {
    PlainCursor in(text, taken);
    const auto stop = [&](Plain p) {
      more = p == Plain::Short;
      return taken;
    };
    in.skipBlanks();
    if (in.at() >= text.size()) return stop(Plain::Short);
    if (const Plain p = in.open("<row"); p != Plain::Yes) return stop(p);
    rowAttrs.clear();
    cells.clear();
    bool hasNumber = false, emptyRow = false;
    unsigned long long number = 0;
    for (;;) {
      std::string_view name, value;
      if (const Plain p = in.attribute(name, value, emptyRow); p != Plain::Yes) return stop(p);
      if (name.empty()) break;
      if (name == "r") {
        if (!hasNumber && !plainNumber(value, 7, number)) return stop(Plain::No);
        hasNumber = true;
      } else if (name != "spans") {
        appendAttr(rowAttrs, name, value);
      }
    }
    const int r = checkedRow(hasNumber ? static_cast<long long>(number) : (rows.empty() ? 1 : rows.back().r + 1));
    while (!emptyRow) {
      in.skipBlanks();
      if (const Plain p = in.take("</row>"); p == Plain::Yes) break;
      else if (p == Plain::Short) return stop(p);
      if (const Plain p = in.open("<c"); p != Plain::Yes) return stop(p);
      Pending& c = cells.emplace_back();
      std::string_view ref, style, type;
      bool hasRef = false, hasStyle = false, hasType = false, emptyCell = false;
      for (;;) {
        std::string_view name, value;
        if (const Plain p = in.attribute(name, value, emptyCell); p != Plain::Yes) return stop(p);
        if (name.empty()) break;
        if (name == "r") {
          if (!hasRef) ref = value, hasRef = true;
        } else if (name == "s") {
          if (!hasStyle) style = value, hasStyle = true;
        } else if (name == "t") {
          if (!hasType) type = value, hasType = true;
        } else {
          appendAttr(c.extra.attrs, name, value);
        }
      }
      while (!emptyCell) {
        // </c>, <v/> or <v>text</v>; the first value counts.
        in.skipBlanks();
        Plain p = in.take("</c>");
        if (p == Plain::Yes) break;
        std::string_view t;
        if (p == Plain::No) p = in.take("<v/>");
        if (p == Plain::No) {
          p = in.take("<v>");
          if (p == Plain::Yes) p = in.text(t);
          if (p == Plain::Yes) p = in.take("</v>");
        }
        if (p != Plain::Yes) return stop(p);
        if (!c.hasValue) c.value = t, c.hasValue = true;
      }
      unsigned long long styleNumber = 0;
      if (!plainNumber(style, 9, styleNumber)) return stop(Plain::No);
      c.cell.col = checkedColumn(r, cells.size() > 1 ? cells[cells.size() - 2].cell.col : 0, ref);
      c.cell.style = checkedStyle(styleNumber, ref);
      const auto valueType = typeOf(type);
      if (c.hasValue && valueType != ValueType::Inline) {
        c.cell.type = valueType;
        if (valueType == ValueType::Shared) {
          unsigned long long index = 0;
          if (!plainNumber(c.value, 9, index)) return stop(Plain::No);
          c.cell.value = static_cast<std::uint32_t>(index);
          c.hasValue = false;  // nothing to keep as text
        }
      } else {
        c.hasValue = false;
      }
    }
    // Whole and plain: kept.
    XRow row;
    row.r = r;
    row.attrs = intern(rowAttrs);
    row.cells.reserve(cells.size());
    bool cellsInOrder = true;
    for (auto& c : cells) {
      if (c.hasValue) {
        c.cell.value = intern(std::string(c.value));
        if (c.cell.value == 0 && c.cell.type != ValueType::FormulaText) c.cell.type = ValueType::None;
      }
      addCell(row, c.cell, std::move(c.extra), cellsInOrder);
    }
    addRow(std::move(row), cellsInOrder);
    taken = in.at();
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
