/*
 * Builds the SheetCells of one sheet from its "ranges" list first and then its "cells" list,
 * whatever their order in the source. A cell takes a copy of `base` when it is first touched. Each
 * later item layers its style on top, so written cells come after frames, and later items come
 * after earlier ones. Merges come only from "cells" entries and are checked against each other.
 * Faults are reported with paths such as where.cells[2].at.
 */
#include "sheet_cells.h"

#include "json_fields.h"
#include "source_error.h"

namespace zamru::templates {
namespace {

// Reports a malformed address under the source path of the field.
CellRange rangeField(const nlohmann::ordered_json& v, const std::string& where) {
  try {
    return parseRange(textField(v, where));
  } catch (const std::invalid_argument& e) {
    throw SourceError(where, e.what());
  }
}

std::string borderField(const nlohmann::ordered_json& v, const std::string& where) {
  const std::string s = textField(v, where);
  // Rejects any text that isBorderStyle refuses, quoting the text in the message.
  if (!isBorderStyle(s)) throw SourceError(where, "\"" + s + "\" は罫線の種類ではありません");
  return s;
}

// Closed rectangles meet when both their row spans and their column spans meet. B2:C3 and C3:D4
// overlap because they share C3.
bool overlaps(const CellRange& a, const CellRange& b) {
  return a.firstRow <= b.lastRow && b.firstRow <= a.lastRow && a.firstCol <= b.lastCol && b.firstCol <= a.lastCol;
}

// Always writes both corners, for example "B2:C3".
std::string rangeName(const CellRange& r) {
  return cellName(r.firstRow, r.firstCol) + ":" + cellName(r.lastRow, r.lastCol);
}

CellEntry& cellAt(SheetCells& out, uint32_t row, uint32_t col, const Style& base) {
  // try_emplace leaves an existing entry as it is, so only a new cell takes `base`. The returned
  // reference stays valid, because std::map does not move its nodes.
  auto [it, added] = out.cells.try_emplace({row, col});
  if (added) it->second.style = base;
  return it->second;
}

// A styled rectangle: its style on every cell, then the frame lines. The outer line
// goes on the rectangle's edges, the inner lines between its rows and columns.
void applyRange(const nlohmann::ordered_json& j, SheetCells& out, const Style& base, const NamedStyles& named,
                const std::string& where) {
  onlyKeys(j, {"range", "style", "outer", "inner", "inner_h", "inner_v"}, where);
  if (!j.contains("range")) throw SourceError(where, "range がありません");
  const CellRange r = rangeField(j["range"], where + ".range");
  const Style style = j.contains("style") ? parseStyle(j["style"], named, where + ".style") : Style{};
  std::optional<std::string> outer, innerH, innerV;
  if (j.contains("outer")) outer = borderField(j["outer"], where + ".outer");
  // "inner" sets both directions. Because "inner_h" and "inner_v" are read after it, they override
  // it whatever the key order.
  if (j.contains("inner")) innerH = innerV = borderField(j["inner"], where + ".inner");
  if (j.contains("inner_h")) innerH = borderField(j["inner_h"], where + ".inner_h");
  if (j.contains("inner_v")) innerV = borderField(j["inner_v"], where + ".inner_v");

  // Take B2:D4 with outer "thin" and inner "hair". C3 gets hair on all four sides. B2 gets thin on
  // its top and left and hair on its right and bottom. In a one-row range, top and bottom are both
  // outer.
  for (uint32_t row = r.firstRow; row <= r.lastRow; ++row) {
    for (uint32_t col = r.firstCol; col <= r.lastCol; ++col) {
      Style& s = cellAt(out, row, col, base).style;
      s.layer(style);
      const auto edge = [](const std::optional<std::string>& atEdge, const std::optional<std::string>& inside,
                           bool isEdge) { return isEdge ? atEdge : inside; };
      Style lines;
      lines.top = edge(outer, innerH, row == r.firstRow);
      lines.bottom = edge(outer, innerH, row == r.lastRow);
      lines.left = edge(outer, innerV, col == r.firstCol);
      lines.right = edge(outer, innerV, col == r.lastCol);
      // The borders are layered as a separate Style after the range's own style.
      s.layer(lines);
    }
  }
}

void applyCell(const nlohmann::ordered_json& j, SheetCells& out, const Style& base, const NamedStyles& named,
               const std::string& where) {
  onlyKeys(j, {"at", "text", "number", "formula", "style"}, where);
  if (!j.contains("at")) throw SourceError(where, "at がありません");
  const CellRange r = rangeField(j["at"], where + ".at");
  // At most one of text, number and formula is allowed. With none, the value stays monostate and
  // the cell is later written blank.
  const int values = int(j.contains("text")) + int(j.contains("number")) + int(j.contains("formula"));
  if (values > 1) throw SourceError(where, "text・number・formula はどれか一つにしてください");

  CellValue value;
  if (j.contains("text")) value = textField(j["text"], where + ".text");
  if (j.contains("number")) value = numberField(j["number"], where + ".number");
  if (j.contains("formula")) value = Formula{textField(j["formula"], where + ".formula")};
  const Style style = j.contains("style") ? parseStyle(j["style"], named, where + ".style") : Style{};

  // Any rectangle of more than one cell becomes a merge. It is refused if it shares even one cell
  // with an earlier merge.
  if (!r.single()) {
    for (const auto& m : out.merges)
      if (overlaps(m, r))
        throw SourceError(where + ".at", rangeName(r) + " は結合済みの " + rangeName(m) + " と重なっています");
    out.merges.push_back(r);
  }
  // The style goes on every cell of the area, so each cell keeps its own borders, but the value
  // goes on the top-left cell alone. writeCells later reads that top-left entry to format the
  // merge.
  for (uint32_t row = r.firstRow; row <= r.lastRow; ++row)
    for (uint32_t col = r.firstCol; col <= r.lastCol; ++col) cellAt(out, row, col, base).style.layer(style);
  cellAt(out, r.firstRow, r.firstCol, base).value = value;
}

}  // namespace

SheetCells readSheetCells(const nlohmann::ordered_json& sheet, const Style& base, const NamedStyles& named,
                          const std::string& where) {
  SheetCells out;
  for (const char* list : {"ranges", "cells"}) {
    if (!sheet.contains(list)) continue;
    const auto& items = sheet[list];
    const std::string at = where + "." + list;
    if (!items.is_array()) throw SourceError(at, "並び [ … ] で指定してください");
    for (size_t i = 0; i < items.size(); ++i) {
      const std::string itemAt = at + "[" + std::to_string(i) + "]";
      if (std::string(list) == "ranges") applyRange(items[i], out, base, named, itemAt);
      else applyCell(items[i], out, base, named, itemAt);
    }
  }
  return out;
}

}  // namespace zamru::templates
