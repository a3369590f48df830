// Row operations: copy and paste a block, delete rows, clear, merge, footer.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "excel/drawing.h"
#include "excel/workbook.h"
#include "excel/workbook_view.h"
#include "excel/worksheet.h"
#include "excel/xml_part.h"
#include "text/vbstring.h"

namespace zamru::excel {

std::string Worksheet::where(int row) const { return "シート「" + name_ + "」" + std::to_string(row) + "行目"; }

bool Worksheet::hasComments() const { return bool(child(root(), "legacyDrawing")); }

void Worksheet::refuseRowMoves(const char* what) const {
  // Comments live in a VML drawing whose anchors we do not rewrite; tables carry their
  // own ranges. Moving rows under them would detach them from their cells.
  if (hasComments())
    throw ExcelError("シート「" + name_ + "」にはコメントがあるため、行の" + what + "はできません。雛形からコメントを削除して下さい。");
  if (child(root(), "tableParts"))
    throw ExcelError("シート「" + name_ + "」にはテーブルがあるため、行の" + what + "はできません。");
}

// A shared or array formula spans several cells from one master cell; moving, copying or
// overwriting part of the group would leave cells that point at a master that is gone.
void Worksheet::refuseSharedFormulas(int first, int last, const char* what) const {
  // Formulas are few: without a shared or array one anywhere no row needs a look.
  if (std::none_of(data_.extras().begin(), data_.extras().end(), [](const CellExtra& e) { return e.hasFormula && e.sharedOrArray(); })) return;
  for (size_t i = data_.lowerRow(first); i < data_.rows.size() && data_.rows[i].r <= last; ++i)
    for (const auto& c : data_.rows[i].cells)
      if (c.extra && data_.extra(c.extra).hasFormula && data_.extra(c.extra).sharedOrArray())
        throw ExcelError(where(data_.rows[i].r) + ": 共有数式・配列数式のセル " + cellName(data_.rows[i].r, c.col) + " があるため、行の" + what + "はできません");
}

void Worksheet::loadLayout() {
  for (auto m : children(child(root(), "mergeCells"), "mergeCell")) {
    RangeRef r;
    if (parseRange(m.attribute("ref").value(), r)) merges_.push_back(r);
  }
  sortMerges();
  for (auto b : children(child(root(), "rowBreaks"), "brk")) {
    Break brk;
    brk.id = b.attribute("id").as_int();
    for (auto a : b.attributes())
      if (std::string_view(a.name()) != "id") brk.attrs.emplace_back(a.name(), a.value());
    breaks_.push_back(std::move(brk));
  }
  std::sort(breaks_.begin(), breaks_.end(), [](const Break& a, const Break& b) { return a.id < b.id; });
  // From here on the model holds them; prepareSave() puts back where they go.
  for (const char* local : {"mergeCells", "rowBreaks"})
    if (auto node = child(root(), local)) root().remove_child(node);
}

std::vector<RangeRef> Worksheet::merges() const { return merges_; }

namespace {
bool readsBefore(const RangeRef& a, const RangeRef& b) { return std::tie(a.first.row, a.first.col) < std::tie(b.first.row, b.first.col); }
}  // namespace

void Worksheet::sortMerges() {
  // Mostly in order already (rows deleted keep the order of all merges but the cut ones).
  if (!std::is_sorted(merges_.begin(), merges_.end(), readsBefore)) std::sort(merges_.begin(), merges_.end(), readsBefore);
  mergeSpan_ = 0;
  for (const auto& m : merges_) mergeSpan_ = std::max(mergeSpan_, m.last.row - m.first.row);
}

std::pair<size_t, size_t> Worksheet::mergesStartingIn(int lo, int hi) const {
  const auto before = [](const RangeRef& m, int row) { return m.first.row < row; };
  const auto b = std::lower_bound(merges_.begin(), merges_.end(), lo, before);
  const auto e = std::lower_bound(b, merges_.end(), hi + 1, before);
  return {static_cast<size_t>(b - merges_.begin()), static_cast<size_t>(e - merges_.begin())};
}

std::vector<int> Worksheet::rowBreaks() const {
  std::vector<int> out;
  for (const auto& b : breaks_) out.push_back(b.id);
  return out;
}

RowBlock Worksheet::copyRows(int first, int last) const {
  if (first < 1 || last < first || last > kMaxRow) throw ExcelError("シート「" + name_ + "」: 行範囲が不正です (" + std::to_string(first) + ":" + std::to_string(last) + ")");
  RowBlock b;
  b.first = first;
  b.count = last - first + 1;
  b.source = this;
  refuseSharedFormulas(first, last, "コピー");
  for (size_t i = data_.lowerRow(first); i < data_.rows.size() && data_.rows[i].r <= last; ++i) {
    XRow row = data_.rows[i];
    row.r -= first;
    b.rows.push_back(std::move(row));
  }
  const auto [from, to] = mergesStartingIn(first, last);
  for (size_t i = from; i < to; ++i)
    if (const auto& m = merges_[i]; m.last.row <= last) b.merges.push_back({{m.first.row - first, m.first.col}, {m.last.row - first, m.last.col}});
  for (auto it = std::lower_bound(breaks_.begin(), breaks_.end(), first, [](const Break& x, int v) { return x.id < v; });
       it != breaks_.end() && it->id <= last; ++it)
    b.breaks.push_back(it->id - first);
  if (auto* d = const_cast<Worksheet*>(this)->drawing()) b.anchors = d->anchorsInRows(first, last);
  return b;
}

void Worksheet::pasteRows(const RowBlock& b, int row) {
  const int last = row + b.count - 1;
  if (row < 1 || last > kMaxRow) throw ExcelError(where(row) + ": 貼り付け先が範囲外です");
  refuseRowMoves("貼り付け");
  refuseSharedFormulas(row, last, "貼り付け");
  // Shapes refer to pictures through their own drawing's relationships.
  if (b.source != this && !b.anchors.empty())
    throw ExcelError("シート「" + b.source->name() + "」の図形を含む行は、別のシート「" + name_ + "」には貼り付けられません");
  // A second frame on the same chart would show one chart twice and lose it with either.
  for (const auto& a : b.anchors)
    if (a.find("drawingml/2006/chart\"") != std::string::npos)
      throw ExcelError(where(row) + ": グラフを含む行は貼り付けられません。雛形のグラフを行の外へ移すか削除して下さい。");
  touch();
  book_.dropCalcChain();
  const int delta = row - b.first;
  const SheetData& src = b.source->data_;
  const bool foreign = &src.pool() != &data_.pool();  // a block from another workbook
  const RefMapper offset = [delta](const std::string&, RefArea& a) { return offsetRowsFate(a, delta); };

  std::vector<XRow> fresh;
  fresh.reserve(b.rows.size());
  const bool cellsNeedWork = foreign || src.extras().size() > 1;  // texts to copy or formulas to move
  for (const auto& s : b.rows) {
    XRow r = s;
    r.r = s.r + row;
    if (foreign) r.attrs = data_.intern(src.pooled(s.attrs));
    if (cellsNeedWork)
      for (auto& c : r.cells) {
        if (foreign && c.type != ValueType::Shared && c.value) c.value = data_.intern(src.pooled(c.value));
        if (c.extra) {
          CellExtra e = src.extra(c.extra);
          if (e.hasFormula) e.formula = mapFormulaRefs(e.formula, name_, offset);
          c.extra = data_.addExtra(std::move(e));
        }
      }
    fresh.push_back(std::move(r));
  }
  auto& rows = data_.rows;
  const auto lo = static_cast<long>(data_.lowerRow(row));
  const auto hi = static_cast<long>(data_.lowerRow(last + 1));
  rows.erase(rows.begin() + lo, rows.begin() + hi);
  rows.insert(rows.begin() + lo, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));

  // Pasting over merged cells unmerges them; the block brings its own merges. What is
  // left of the window starts above `row`, so the block's merges go in right after it.
  {
    const auto [from, to] = mergesStartingIn(row - mergeSpan_, last);
    const auto end = merges_.begin() + static_cast<long>(to);
    const auto kept = std::remove_if(merges_.begin() + static_cast<long>(from), end, [&](const RangeRef& m) { return m.last.row >= row; });
    std::vector<RangeRef> pasted;
    pasted.reserve(b.merges.size());
    for (const auto& m : b.merges) {
      pasted.push_back({{m.first.row + row, m.first.col}, {m.last.row + row, m.last.col}});
      mergeSpan_ = std::max(mergeSpan_, m.last.row - m.first.row);
    }
    merges_.insert(merges_.erase(kept, end), pasted.begin(), pasted.end());
  }

  const auto blo = std::lower_bound(breaks_.begin(), breaks_.end(), row, [](const Break& x, int v) { return x.id < v; });
  const auto bhi = std::lower_bound(blo, breaks_.end(), last + 1, [](const Break& x, int v) { return x.id < v; });
  std::vector<Break> added;
  for (int rel : b.breaks) {
    Break brk;
    brk.id = rel + row;
    brk.attrs = {{"max", "16383"}, {"man", "1"}};
    added.push_back(std::move(brk));
  }
  const auto at = breaks_.erase(blo, bhi);
  breaks_.insert(at, added.begin(), added.end());

  if (!b.anchors.empty()) {
    const long long shift = std::llround((rowTop(row) - rowTop(b.first)) * 12700);
    ensureDrawing().pasteAnchors(b.anchors, row, shift);
  }
}

void Worksheet::deleteRows(int first, int last) {
  if (first < 1 || last < first || last > kMaxRow)
    throw ExcelError("シート「" + name_ + "」: 行範囲が不正です (" + std::to_string(first) + ":" + std::to_string(last) + ")");
  refuseRowMoves("削除");
  refuseSharedFormulas(first, kMaxRow, "削除");  // the rows below move up
  const std::string self = name_;
  book_.mapReferences([&](const std::string& sheet, RefArea& a) {
    return sheet == self ? deleteRowsFate(a, first, last) : RefFate::Keep;
  });
  touch();
  book_.dropCalcChain();
  const int n = last - first + 1;

  // The tops of the deleted rows and of the row below them, for the shapes' offsets.
  std::vector<double> bandTops;
  if (drawing()) {
    double top = rowTop(first);
    for (int r = first; r <= last + 1; ++r) {
      bandTops.push_back(top);
      const size_t i = data_.lowerRow(r);
      top += i < data_.rows.size() && data_.rows[i].r == r ? rowHeight(data_.rows[i]) : defaultRowHeight();
    }
  }

  auto& rows = data_.rows;
  const auto lo = static_cast<long>(data_.lowerRow(first));
  const auto hi = static_cast<long>(data_.lowerRow(last + 1));
  rows.erase(rows.begin() + lo, rows.begin() + hi);
  for (auto it = rows.begin() + lo; it != rows.end(); ++it) it->r -= n;

  // Filtered in place: a long document holds hundreds of thousands of merges, and a
  // second list of them would be as large again.
  size_t kept = 0;
  for (auto m : merges_) {
    RefArea a{RefArea::Kind::Area, m.first.row, m.last.row, m.first.col, m.last.col};
    if (deleteRowsFate(a, first, last) == RefFate::Deleted) continue;
    m.first.row = a.row1;
    m.last.row = a.row2;
    if (m.first.row == m.last.row && m.first.col == m.last.col) continue;  // nothing left to merge
    merges_[kept++] = m;
  }
  merges_.resize(kept);
  sortMerges();  // merges cut at the top of the deleted rows may now start alongside others

  std::erase_if(breaks_, [&](const Break& b) { return b.id >= first && b.id <= last; });
  for (auto& b : breaks_)
    if (b.id > last) b.id -= n;

  if (auto* d = drawing()) {
    d->deleteRows(first, last, [&](int row0) -> long long {
      return std::llround(bandTops[static_cast<size_t>(std::clamp(row0 + 1, first, last + 1) - first)] * 12700);
    });
  }

  auto shiftSqref = [&](pugi::xml_node parent, const char* element, const char* attr) {
    for (auto node : children(parent, element)) {
      const auto moved = sqrefAfterDelete(node.attribute(attr).value(), first, last);
      if (moved.empty()) parent.remove_child(node);
      else node.attribute(attr).set_value(moved.c_str());
    }
  };
  for (auto cf : children(root(), "conditionalFormatting")) {
    const auto moved = sqrefAfterDelete(cf.attribute("sqref").value(), first, last);
    if (moved.empty()) root().remove_child(cf);
    else cf.attribute("sqref").set_value(moved.c_str());
  }
  if (auto dv = child(root(), "dataValidations")) {
    shiftSqref(dv, "dataValidation", "sqref");
    if (!child(dv, "dataValidation")) root().remove_child(dv);
    else dv.attribute("count").set_value(std::to_string(children(dv, "dataValidation").size()).c_str());
  }
  if (auto links = child(root(), "hyperlinks")) {
    shiftSqref(links, "hyperlink", "ref");
    if (!child(links, "hyperlink")) root().remove_child(links);
  }
  if (auto filter = child(root(), "autoFilter")) {
    const auto moved = sqrefAfterDelete(filter.attribute("ref").value(), first, last);
    if (moved.empty()) root().remove_child(filter);
    else filter.attribute("ref").set_value(moved.c_str());
  }
}

void Worksheet::moveRowsTo(int first, Worksheet& into) {
  if (&into.book_ != &book_ || &into == this || !into.data_.rows.empty() || !into.merges_.empty() || !into.breaks_.empty())
    throw ExcelError("シート「" + into.name_ + "」には行を移せません");
  if (first < 2 || first > kMaxRow) throw ExcelError(where(first) + ": 移す行の位置が不正です");
  refuseRowMoves("移動");
  refuseSharedFormulas(first, kMaxRow, "移動");
  touch();
  into.touch();
  book_.dropCalcChain();
  const int delta = first - 1;
  const RefMapper offset = [delta](const std::string&, RefArea& a) { return offsetRowsFate(a, -delta); };

  // Both sheets share the workbook's text pool: rows move as they are.
  auto& rows = data_.rows;
  const auto lo = data_.lowerRow(first);
  into.data_.rows.reserve(rows.size() - lo);
  for (auto i = lo; i < rows.size(); ++i) {
    XRow r = std::move(rows[i]);
    r.r -= delta;
    for (auto& c : r.cells) {
      if (c.extra) {
        CellExtra e = data_.extra(c.extra);
        if (e.hasFormula) e.formula = mapFormulaRefs(e.formula, into.name_, offset);
        c.extra = into.data_.addExtra(std::move(e));
      }
    }
    into.data_.rows.push_back(std::move(r));
  }
  rows.erase(rows.begin() + static_cast<long>(lo), rows.end());

  // The merges from the cut down move in reading order; of those above, only the ones
  // starting within reach of the cut can cross it.
  const size_t cut = mergesStartingIn(first, kMaxRow).first;
  into.merges_.reserve(merges_.size() - cut);
  for (size_t i = cut; i < merges_.size(); ++i) {
    const auto& m = merges_[i];
    into.merges_.push_back({{m.first.row - delta, m.first.col}, {m.last.row - delta, m.last.col}});
    into.mergeSpan_ = std::max(into.mergeSpan_, m.last.row - m.first.row);
  }
  merges_.resize(cut);
  const size_t reach = mergesStartingIn(first - mergeSpan_, kMaxRow).first;
  for (size_t i = reach; i < cut; ++i) merges_[i].last.row = std::min(merges_[i].last.row, first - 1);  // its upper part stays
  merges_.erase(std::remove_if(merges_.begin() + static_cast<long>(reach), merges_.end(),
                               [](const RangeRef& m) { return m.first.row == m.last.row && m.first.col == m.last.col; }),
                merges_.end());

  for (const auto& b : breaks_)
    if (b.id >= first) into.breaks_.push_back({b.id - delta, b.attrs});
  // The break under the last row kept is now the end of the sheet.
  std::erase_if(breaks_, [&](const Break& b) { return b.id >= first - 1; });

  if (auto* d = drawing()) {
    const auto anchors = d->anchorsInRows(first, kMaxRow);
    // The shapes move up with their rows to the top of the new sheet.
    if (!anchors.empty()) into.ensureDrawing().pasteAnchors(anchors, 1, -std::llround(rowTop(first) * 12700));
    d->deleteRows(first, kMaxRow, [](int) { return 0LL; });  // every shape below `first` is gone
  }
}

int Worksheet::firstPageNumber() const {
  const auto setup = child(root(), "pageSetup");
  return setup.attribute("useFirstPageNumber").as_bool() ? setup.attribute("firstPageNumber").as_int(1) : 1;
}

void Worksheet::setFirstPageNumber(int number) {
  auto setup = ensureChild("pageSetup");
  for (const char* a : {"firstPageNumber", "useFirstPageNumber"})
    if (!setup.attribute(a)) setup.append_attribute(a);
  setup.attribute("firstPageNumber") = number;
  setup.attribute("useFirstPageNumber") = "1";
  touch();
}

void Worksheet::clearRange(const RangeRef& range) {
  for (size_t i = data_.lowerRow(range.first.row); i < data_.rows.size() && data_.rows[i].r <= range.last.row; ++i) {
    auto& row = data_.rows[i];
    for (auto& c : row.cells)
      if (c.col >= range.first.col && c.col <= range.last.col && (c.type != ValueType::None || c.extra)) {
        touch();
        dropValue(c, row.r);
      }
  }
}

void Worksheet::mergeRange(const RangeRef& range) {
  if (range.first.row < 1 || range.first.col < 1 || range.last.row > kMaxRow || range.last.col > kMaxCol || range.last.row < range.first.row ||
      range.last.col < range.first.col)
    throw ExcelError("シート「" + name_ + "」: 結合する範囲がシートの外にかかっています (" + std::to_string(range.first.row) + "行" +
                     std::to_string(range.first.col) + "列 から " + std::to_string(range.last.row) + "行" + std::to_string(range.last.col) + "列)");
  // Excel removes a table under a merge; refusing keeps the user's table.
  for (const auto& r : book_.relationshipsOf(part_).all()) {
    if (r.external || r.type.find("/table") == std::string::npos || r.type.find("/tableSingleCells") != std::string::npos) continue;
    const auto part = resolveTarget(part_, r.target);
    pugi::xml_document table;
    parseXml(table, book_.package().read(part), part);
    RangeRef t;
    if (!parseRange(table.document_element().attribute("ref").value(), t)) continue;
    if (t.first.row <= range.last.row && range.first.row <= t.last.row && t.first.col <= range.last.col && range.first.col <= t.last.col)
      throw ExcelError("シート「" + name_ + "」: " + rangeName(range) + " はテーブル「" + table.document_element().attribute("displayName").value() +
                       "」(" + rangeName(t) + ") と重なるため結合できません");
  }
  const auto [from, to] = mergesStartingIn(range.first.row - mergeSpan_, range.last.row);
  for (size_t i = from; i < to; ++i) {
    const auto& m = merges_[i];
    const bool overlaps = m.last.row >= range.first.row && m.first.col <= range.last.col && m.last.col >= range.first.col;
    const bool inside = range.contains(m.first.row, m.first.col) && range.contains(m.last.row, m.last.col);
    if (overlaps && !inside)
      throw ExcelError("シート「" + name_ + "」: " + rangeName(range) + " は結合済みの範囲 " + rangeName(m) + " と重なるため結合できません");
  }
  touch();
  merges_.erase(std::remove_if(merges_.begin() + static_cast<long>(from), merges_.begin() + static_cast<long>(to),
                               [&](const RangeRef& m) { return range.contains(m.first.row, m.first.col); }),
                merges_.begin() + static_cast<long>(to));
  // Like Excel, the merged cell keeps the value of its top left cell only.
  for (int r = range.first.row; r <= range.last.row; ++r)
    for (int c = range.first.col; c <= range.last.col; ++c)
      if ((r != range.first.row || c != range.first.col) && data_.findCell(r, c)) clearValue(r, c);
  if (range.first.row != range.last.row || range.first.col != range.last.col) {
    merges_.insert(std::lower_bound(merges_.begin(), merges_.end(), range, readsBefore), range);
    mergeSpan_ = std::max(mergeSpan_, range.last.row - range.first.row);
  }
}

namespace {
// Header/footer text: sections start with &L, &C, &R; "&&" is a literal ampersand.
std::string withRightSection(const std::string& old, const std::string& right) {
  std::string sections[3], lead;
  int current = -1;
  for (size_t i = 0; i < old.size(); ++i) {
    if (old[i] == '&' && i + 1 < old.size()) {
      const char code = old[i + 1];
      const int s = code == 'L' ? 0 : code == 'C' ? 1 : code == 'R' ? 2 : -1;
      if (s >= 0) {
        current = s;
        ++i;
        continue;
      }
      (current < 0 ? lead : sections[current]) += old.substr(i, 2);
      ++i;
      continue;
    }
    (current < 0 ? lead : sections[current]) += old[i];
  }
  // Text before any section code belongs to the centre.
  sections[1] = lead + sections[1];
  std::string escaped;
  for (char c : right) escaped += c == '&' ? std::string("&&") : std::string(1, c);
  sections[2] = escaped;
  std::string out;
  if (!sections[0].empty()) out += "&L" + sections[0];
  if (!sections[1].empty()) out += "&C" + sections[1];
  if (!sections[2].empty()) out += "&R" + sections[2];
  return out;
}
}  // namespace

void Worksheet::selectTopLeft() {
  for (auto view : children(child(root(), "sheetViews"), "sheetView")) {
    view.remove_attribute("topLeftCell");
    for (auto sel : children(view, "selection")) view.remove_child(sel);
  }
  touch();
}

void Worksheet::setRightFooter(const std::string& text) {
  auto hf = ensureChild("headerFooter");
  std::vector<const char*> which{"oddFooter"};
  if (hf.attribute("differentOddEven").as_bool()) which.push_back("evenFooter");
  if (hf.attribute("differentFirst").as_bool()) which.push_back("firstFooter");
  // headerFooter's children in schema order
  static const char* order[] = {"oddHeader", "oddFooter", "evenHeader", "evenFooter", "firstHeader", "firstFooter"};
  for (const char* local : which) {
    auto node = child(hf, local);
    if (!node) {
      pugi::xml_node before;
      bool after = false;
      for (const char* o : order) {
        if (std::string_view(o) == local) { after = true; continue; }
        if (after && (before = child(hf, o))) break;
      }
      const auto name = prefix_ + local;
      node = before ? hf.insert_child_before(name.c_str(), before) : hf.append_child(name.c_str());
    }
    const auto value = withRightSection(node.text().get(), text);
    if (text::len(value) > 255) throw ExcelError("シート「" + name_ + "」: フッターが255文字を超えます");
    node.text().set(value.c_str());
  }
  touch();
}

}  // namespace zamru::excel
