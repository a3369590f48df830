/*
 * Writes one sheet of rows into an xlsx file through libxlsxwriter, typing each non-empty cell. A
 * leading apostrophe forces text and is dropped; otherwise the first of parseNumber, parseDate and
 * parseTime that accepts the value decides the cell, and anything else is text. The workbook is
 * built under a temporary name in the output's folder and renamed onto `output` only after
 * workbook_close succeeds. On any exception the temporary file is removed and the exception
 * rethrown.
 */
#include "registry_workbook.h"

#include <memory>

#include <xlsxwriter.h>

namespace zamru::examples {
namespace {

namespace fs = std::filesystem;

// Deleter for the workbook handle, so a throw before the final close still closes it.
struct Closer {
  void operator()(lxw_workbook* wb) const { workbook_close(wb); }
};

// Turns a libxlsxwriter error code into InputError, prefixed with the cell or file it concerns.
void check(lxw_error err, const std::string& where) {
  if (err != LXW_NO_ERROR) throw InputError(where + ": " + lxw_strerror(err));
}

}  // namespace

void writeRegistryWorkbook(const SheetRows& sheet, const fs::path& output) {
  // The temporary name sits beside the output, e.g. "out/土地ＤＢ.xlsx" gives "out/~土地ＤＢ.xlsx.tmp".
  const fs::path temp = output.parent_path() / ("~" + output.filename().string() + ".tmp");
  try {
    std::unique_ptr<lxw_workbook, Closer> wb(workbook_new(temp.c_str()));
    if (!wb) throw InputError(temp.string() + " を作成できません");
    lxw_format* date = workbook_add_format(wb.get());
    format_set_num_format(date, "yyyy/m/d");
    lxw_format* time = workbook_add_format(wb.get());
    format_set_num_format(time, "h:mm");
    lxw_worksheet* ws = workbook_add_worksheet(wb.get(), sheet.name.c_str());
    if (!ws) throw InputError(sheet.origin + ": シート \"" + sheet.name + "\" を作成できません");
    for (size_t r = 0; r < sheet.rows.size(); ++r) {
      for (size_t c = 0; c < sheet.rows[r].size(); ++c) {
        const std::string& v = sheet.rows[r][c];
        if (v.empty()) continue;
        const auto row = lxw_row_t(r);
        const auto col = lxw_col_t(c);
        // Rows and columns are reported from 1, e.g. r = 0, c = 2 gives "1行目 3列目".
        const std::string where = sheet.origin + " " + std::to_string(r + 1) + "行目 " + std::to_string(c + 1) + "列目";
        double n = 0;
        if (v[0] == '\'') check(worksheet_write_string(ws, row, col, v.c_str() + 1, nullptr), where);
        else if (parseNumber(v, n)) check(worksheet_write_number(ws, row, col, n, nullptr), where);
        else if (parseDate(v, n)) check(worksheet_write_number(ws, row, col, n, date), where);
        else if (parseTime(v, n)) check(worksheet_write_number(ws, row, col, n, time), where);
        else check(worksheet_write_string(ws, row, col, v.c_str(), nullptr), where);
      }
    }
    // release() hands the handle to workbook_close, so the deleter cannot close it again; the file
    // is only written at close, so its error is checked before the rename.
    check(workbook_close(wb.release()), output.string());
    fs::rename(temp, output);
  } catch (...) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw;
  }
}

}  // namespace zamru::examples
