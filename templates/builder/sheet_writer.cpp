/*
 * Writes one source sheet into the workbook. It first checks the name and adds the worksheet. It
 * then sets the default row height, column widths and formats, row heights, gridlines and zoom,
 * writes the cells built by readSheetCells and applies the print setup. Text boxes are only parsed
 * and returned, not drawn. Formats come from the FormatCache in SheetContext, so one look used on
 * several sheets maps to one format. Every fault is thrown as SourceError with its source path.
 */
#include "sheet_writer.h"

#include "cell_address.h"
#include "json_fields.h"
#include "sheet_cells.h"
#include "source_error.h"

namespace zamru::templates {
namespace {

// Parses an address that is a JSON key, or text already read. A parse error becomes a SourceError
// under `where`.
template <typename Parse>
CellRange addressKey(const std::string& key, Parse parse, const std::string& where) {
  try {
    return parse(key);
  } catch (const std::invalid_argument& e) {
    throw SourceError(where, e.what());
  }
}

// A column is its width, or { "width": w, "style": … } when cells typed into it later
// (by the user or a program filling the sheet) must take a format, such as dates.
void setColumns(lxw_worksheet* ws, const nlohmann::ordered_json& columns, SheetContext& context, const std::string& where) {
  if (!columns.is_object()) throw SourceError(where, "{ \"B:D\": 幅, … } の形で指定してください");
  for (const auto& [key, entry] : columns.items()) {
    const std::string at = where + "." + key;
    const CellRange r = addressKey(key, parseColumns, at);
    lxw_format* format = nullptr;
    double width = 0;
    if (entry.is_object()) {
      onlyKeys(entry, {"width", "style"}, at);
      if (!entry.contains("width")) throw SourceError(at, "width がありません");
      width = numberField(entry["width"], at + ".width");
      if (entry.contains("style")) {
        // A column style starts from the workbook base and layers the entry's style over it. This
        // lets, for example, a date format reach cells typed into the column later.
        Style style = context.base;
        style.layer(parseStyle(entry["style"], context.named, at + ".style"));
        format = context.formats.get(style);
      }
    } else {
      width = numberField(entry, at);
    }
    // A width given as a bare number passes a null format.
    worksheet_set_column(ws, lxw_col_t(r.firstCol), lxw_col_t(r.lastCol), width, format);
  }
}

void setRows(lxw_worksheet* ws, const nlohmann::ordered_json& rows, const std::string& where) {
  if (!rows.is_object()) throw SourceError(where, "{ \"2:30\": 高さ, … } の形で指定してください");
  for (const auto& [key, height] : rows.items()) {
    const std::string at = where + "." + key;
    const CellRange r = addressKey(key, parseRows, at);
    const double h = numberField(height, at);
    // Height is in points, from 0 to 409. A key such as "2:30" sets 0-based rows 1 to 29 one call
    // at a time.
    if (h < 0 || h > 409) throw SourceError(at, "行の高さは 0 から 409 ポイントです");
    for (uint32_t row = r.firstRow; row <= r.lastRow; ++row) worksheet_set_row(ws, lxw_row_t(row), h, nullptr);
  }
}

// Adds libxlsxwriter's error text to the message under the given path.
void check(lxw_error err, const std::string& where) {
  if (err != LXW_NO_ERROR) throw SourceError(where, std::string("書き込めません: ") + lxw_strerror(err));
}

void writeCells(lxw_worksheet* ws, const SheetCells& cells, FormatCache& formats, const std::string& where) {
  // The merge first: libxlsxwriter fills every cell of it with one format, and the
  // cell-by-cell writes below then give each cell its own borders.
  for (const auto& m : cells.merges) {
    // applyCell always creates the top-left entry of a merge, so at() finds it. The merge is
    // written with empty text and that cell's format.
    const auto& top = cells.cells.at({m.firstRow, m.firstCol});
    check(worksheet_merge_range(ws, lxw_row_t(m.firstRow), lxw_col_t(m.firstCol), lxw_row_t(m.lastRow),
                                lxw_col_t(m.lastCol), "", formats.get(top.style)),
          where);
  }
  // The map is ordered by (row, col), so cells are written row by row, left to right. Each error
  // path adds the cell's name, such as " B3".
  for (const auto& [pos, cell] : cells.cells) {
    const auto [row, col] = pos;
    lxw_format* f = formats.get(cell.style);
    const std::string at = where + " " + cellName(row, col);
    if (const auto* s = std::get_if<std::string>(&cell.value)) {
      check(worksheet_write_string(ws, lxw_row_t(row), lxw_col_t(col), s->c_str(), f), at);
    } else if (const auto* d = std::get_if<double>(&cell.value)) {
      check(worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(col), *d, f), at);
    } else if (const auto* fm = std::get_if<Formula>(&cell.value)) {
      // No stored result: a stored 0 would be shown by LibreOffice, which trusts results
      // saved with the file, in every copy of the cell the documents make.
      check(worksheet_write_formula_str(ws, lxw_row_t(row), lxw_col_t(col), fm->text.c_str(), f, ""), at);
    } else {
      // A cell that only a range styled has no value; it is written blank so that it still carries
      // its format.
      check(worksheet_write_blank(ws, lxw_row_t(row), lxw_col_t(col), f), at);
    }
  }
}

TextBox readTextBox(const nlohmann::ordered_json& j, const std::string& where) {
  onlyKeys(j, {"at", "offset", "width", "height", "text", "vertical", "font", "font_size", "outline"}, where);
  for (const char* required : {"at", "width", "height", "text"})
    if (!j.contains(required)) throw SourceError(where, std::string(required) + " がありません");
  TextBox box;
  // `at` may be written as a range but must name a single cell.
  const CellRange at = addressKey(textField(j["at"], where + ".at"), parseRange, where + ".at");
  if (!at.single()) throw SourceError(where + ".at", "文字枠の位置は一つのセルで指定してください");
  box.row = at.firstRow;
  box.col = at.firstCol;
  if (j.contains("offset")) {
    const auto& o = j["offset"];
    // The offset is [horizontal, vertical] in points and must have exactly two numbers.
    if (!o.is_array() || o.size() != 2) throw SourceError(where + ".offset", "[横, 縦]（ポイント）で指定してください");
    box.offsetX = numberField(o[0], where + ".offset[0]");
    box.offsetY = numberField(o[1], where + ".offset[1]");
  }
  box.width = numberField(j["width"], where + ".width");
  box.height = numberField(j["height"], where + ".height");
  // Zero or negative sizes are rejected.
  if (box.width <= 0 || box.height <= 0) throw SourceError(where, "width と height は正の数で指定してください");
  box.text = textField(j["text"], where + ".text");
  if (j.contains("vertical")) box.vertical = flagField(j["vertical"], where + ".vertical");
  if (j.contains("font")) box.font = textField(j["font"], where + ".font");
  if (j.contains("font_size")) box.fontSize = numberField(j["font_size"], where + ".font_size");
  if (j.contains("outline")) box.outline = flagField(j["outline"], where + ".outline");
  return box;
}

}  // namespace

std::vector<TextBox> writeSheet(const nlohmann::ordered_json& sheet, SheetContext& context, const std::string& where) {
  onlyKeys(sheet, {"name", "columns", "rows", "default_row_height", "gridlines", "zoom", "ranges", "cells", "print",
                   "textboxes"},
           where);
  if (!sheet.contains("name")) throw SourceError(where, "name（シート名）がありません");
  const std::string name = textField(sheet["name"], where + ".name");
  if (workbook_validate_sheet_name(context.workbook, name.c_str()) != LXW_NO_ERROR)
    throw SourceError(where + ".name", "シート名 \"" + name + "\" は使えません（31文字まで、: \\ / ? * [ ] 不可、重複不可）");
  lxw_worksheet* ws = workbook_add_worksheet(context.workbook, name.c_str());
  if (!ws) throw SourceError(where + ".name", "シート \"" + name + "\" を追加できません");

  if (sheet.contains("default_row_height"))
    worksheet_set_default_row(ws, numberField(sheet["default_row_height"], where + ".default_row_height"), LXW_FALSE);
  if (sheet.contains("columns")) setColumns(ws, sheet["columns"], context, where + ".columns");
  if (sheet.contains("rows")) setRows(ws, sheet["rows"], where + ".rows");
  // Only false changes anything, by hiding all gridlines; true leaves the default.
  if (sheet.contains("gridlines") && !flagField(sheet["gridlines"], where + ".gridlines"))
    worksheet_gridlines(ws, LXW_HIDE_ALL_GRIDLINES);
  // The cast drops any fraction of the zoom.
  if (sheet.contains("zoom")) worksheet_set_zoom(ws, uint16_t(numberField(sheet["zoom"], where + ".zoom")));

  // Cells are written after the columns and rows have been set, and before the print setup is
  // applied.
  writeCells(ws, readSheetCells(sheet, context.base, context.named, where), context.formats, where);
  if (sheet.contains("print")) applyPrintSetup(ws, sheet["print"], where + ".print");

  std::vector<TextBox> boxes;
  if (sheet.contains("textboxes")) {
    const auto& list = sheet["textboxes"];
    if (!list.is_array()) throw SourceError(where + ".textboxes", "並び [ … ] で指定してください");
    for (size_t i = 0; i < list.size(); ++i)
      boxes.push_back(readTextBox(list[i], where + ".textboxes[" + std::to_string(i) + "]"));
  }
  return boxes;
}

}  // namespace zamru::templates
