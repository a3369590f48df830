#include "excel/sheet_data.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "excel/cell_ref.h"
#include "excel/shared_strings.h"
#include "excel/workbook_view.h"
#include "excel/xml_part.h"

namespace zamru::excel {

SheetData::SheetData() : pool_{std::string()}, extras_(1) {}

std::uint32_t SheetData::intern(std::string s) {
  if (s.empty()) return 0;
  pool_.push_back(std::move(s));
  return static_cast<std::uint32_t>(pool_.size() - 1);
}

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
      XCell cell;
      CellRef ref;
      const int col = parseCellRef(c.attribute("r").value(), ref) ? ref.col : (row.cells.empty() ? 1 : row.cells.back().col + 1);
      if (col > kMaxCol) throw ExcelError(std::to_string(row.r) + "行目の列がシートの範囲 (XFD まで) を超えています");
      cell.col = static_cast<std::uint16_t>(col);
      const unsigned style = c.attribute("s").as_uint(0);
      if (style > 0xFFFF) throw ExcelError("セル " + std::string(c.attribute("r").value()) + " の書式番号 " + std::to_string(style) + " が大きすぎます");
      cell.style = static_cast<std::uint16_t>(style);
      CellExtra extra;
      for (auto a : c.attributes()) {
        const std::string_view n = a.name();
        if (n != "r" && n != "s" && n != "t") appendAttr(extra.attrs, a);
      }
      const auto type = typeOf(c.attribute("t").value());
      if (const auto f = child(c, "f")) {
        extra.hasFormula = true;
        for (auto a : f.attributes()) appendAttr(extra.formulaAttrs, a);
        extra.formula = f.text().get();
      }
      if (type == ValueType::Inline) {
        if (const auto is = child(c, "is")) {
          cell.type = type;
          cell.value = intern(innerXml(is));
        }
      } else if (const auto v = child(c, "v")) {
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
const std::string& letters(int col) {
  static std::vector<std::string> table = [] {
    std::vector<std::string> t(kMaxCol + 1);
    for (int c = 1; c <= kMaxCol; ++c) t[c] = columnLetters(c);
    return t;
  }();
  return table[col];
}

void appendNumber(std::string& out, std::uint64_t n) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, n);
  out.append(buf, res.ptr);
}
}  // namespace

void SheetData::write(PartWriter& writer, const std::string& p) const {
  std::string& out = writer.text;
  for (const auto& row : rows) {
    writer.spill();
    out += '<';
    out += p;
    out += "row r=\"";
    appendNumber(out, static_cast<std::uint64_t>(row.r));
    out += '"';
    out += pool_[row.attrs];
    if (row.cells.empty()) {
      out += "/>";
      continue;
    }
    out += '>';
    for (const auto& c : row.cells) {
      out += '<';
      out += p;
      out += "c r=\"";
      out += letters(c.col);
      appendNumber(out, static_cast<std::uint64_t>(row.r));
      out += '"';
      if (c.style) {
        out += " s=\"";
        appendNumber(out, c.style);
        out += '"';
      }
      switch (c.type) {
        case ValueType::Shared: out += " t=\"s\""; break;
        case ValueType::Inline: out += " t=\"inlineStr\""; break;
        case ValueType::FormulaText: out += " t=\"str\""; break;
        case ValueType::Boolean: out += " t=\"b\""; break;
        case ValueType::Error: out += " t=\"e\""; break;
        default: break;
      }
      const CellExtra* e = c.extra ? &extras_[c.extra] : nullptr;
      if (e) out += e->attrs;
      const bool hasValue = c.type != ValueType::None;
      if (!hasValue && !(e && e->hasFormula)) {
        out += "/>";
        continue;
      }
      out += '>';
      if (e && e->hasFormula) {
        out += '<' + p + 'f' + e->formulaAttrs;
        if (e->formula.empty()) {
          out += "/>";
        } else {
          out += '>';
          appendEscaped(out, e->formula);
          out += "</" + p + "f>";
        }
      }
      if (c.type == ValueType::Inline) {
        out += '<' + p + "is>" + pool_[c.value] + "</" + p + "is>";
      } else if (hasValue) {
        out += '<';
        out += p;
        out += "v>";
        if (c.type == ValueType::Shared) appendNumber(out, c.value);
        else appendEscaped(out, pool_[c.value]);
        out += "</";
        out += p;
        out += "v>";
      }
      out += "</";
      out += p;
      out += "c>";
    }
    out += "</";
    out += p;
    out += "row>";
  }
}

size_t SheetData::lowerRow(int r) const {
  return static_cast<size_t>(std::lower_bound(rows.begin(), rows.end(), r, [](const XRow& x, int v) { return x.r < v; }) - rows.begin());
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
