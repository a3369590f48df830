/*
 * Turns rows of text into an .xlsx workbook, one worksheet per SheetRows, typing each cell by
 * columnKind and by whether its text parses as a number, date or time. Work goes to a temporary
 * file beside the output; only a workbook that closed without error is renamed into place, and any
 * throw removes the temporary file.
 */
#include "input_workbook_writer.h"

#include <memory>
#include <regex>

#include <xlsxwriter.h>

#include "column_kinds.h"
#include "text/serial_date.h"

namespace zamru::examples {
namespace {

// Closes a workbook still held when an exception leaves the try block, so the temporary file is
// finished before the catch removes it.
struct Closer {
  void operator()(lxw_workbook* wb) const {
    if (wb) workbook_close(wb);
  }
};

// Indices arrive 0-based and the message counts from 1, so row 0, column 2 reads as row 1, column
// 3.
std::string place(const SheetRows& sheet, size_t row, size_t col) {
  return sheet.origin + " (シート \"" + sheet.name + "\" " + std::to_string(row + 1) + "行目 " +
         std::to_string(col + 1) + "列目)";
}

}  // namespace

bool parseNumber(const std::string& text, double& value) {
  // Digits are needed before any point: "-4" and "45.67" match, while ".5", "1e3" and "1/2" do
  // not.
  static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?)");
  if (!std::regex_match(text, number)) return false;
  value = std::stod(text);
  return true;
}

bool parseDate(const std::string& text, double& serial) {
  static const std::regex date(R"(([0-9]{4})/([0-9]{1,2})/([0-9]{1,2}))");
  std::smatch m;
  if (!std::regex_match(text, m, date)) return false;
  const int y = std::stoi(m[1]), mo = std::stoi(m[2]), d = std::stoi(m[3]);
  static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // The table allows 29 days in February; the leap test then rejects "2023/2/29" and "1900/2/29"
  // (1900 is divisible by 100 but not by 400).
  if (y < 1900 || mo < 1 || mo > 12 || d < 1 || d > days[mo - 1] || (mo == 2 && d == 29 && !leap)) return false;
  serial = text::serialFromDate(y, mo, d);
  return true;
}

bool parseTime(const std::string& text, double& serial) {
  static const std::regex time(R"(([0-9]{1,2}):([0-9]{2})(:([0-9]{2}))?)");
  std::smatch m;
  if (!std::regex_match(text, m, time)) return false;
  const int h = std::stoi(m[1]), mi = std::stoi(m[2]), s = m[4].matched ? std::stoi(m[4]) : 0;
  // Only upper bounds are checked, as the pattern admits no sign; "24:00" and "9:60" fail.
  if (h > 23 || mi > 59 || s > 59) return false;
  serial = text::serialFromTime(h, mi, s);
  return true;
}

// A note typed where a date or time belongs ("未定", "午前"): Excel keeps it as text.
// Anything with a digit is meant as a date or time and must read as one.
bool isNote(const std::string& text) { return text.find_first_of("0123456789") == std::string::npos; }

void writeInputWorkbook(const std::filesystem::path& output, const std::vector<SheetRows>& sheets) {
  const auto temp = output.parent_path() / ("~" + output.filename().string() + ".tmp");
  try {
    std::unique_ptr<lxw_workbook, Closer> wb(workbook_new(temp.c_str()));
    if (!wb) throw std::runtime_error(temp.string() + " を作成できません");
    lxw_format* date = workbook_add_format(wb.get());
    format_set_num_format(date, "yyyy/m/d");
    lxw_format* time = workbook_add_format(wb.get());
    format_set_num_format(time, "h:mm");
    lxw_format* heading = workbook_add_format(wb.get());
    format_set_bold(heading);

    for (const auto& sheet : sheets) {
      const int width = sheetWidth(sheet.name);
      lxw_worksheet* ws = workbook_add_worksheet(wb.get(), sheet.name.c_str());
      if (!ws) throw InputError(sheet.origin + ": シート \"" + sheet.name + "\" を作成できません");
      for (size_t r = 0; r < sheet.rows.size(); ++r) {
        const auto& row = sheet.rows[r];
        // A width of 0 (an unknown sheet) sets no limit; passing width as the column makes the
        // message name the first column past it, e.g. column 15 for a 15-cell PERSON row.
        if (width > 0 && row.size() > size_t(width))
          throw InputError(place(sheet, r, width) + ": この シートは " + std::to_string(width) + " 列までです");
        for (size_t c = 0; c < row.size(); ++c) {
          const std::string& v = row[c];
          if (v.empty()) continue;
          const auto kind = columnKind(sheet.name, int(r + 1), int(c + 1));
          double n = 0;
          lxw_error err;
          if (r == 0) {
            err = worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), v.c_str(), heading);
          } else if ((kind == ColumnKind::Date || kind == ColumnKind::Time) && isNote(v)) {
            err = worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), v.c_str(), nullptr);
          } else if (kind == ColumnKind::Date) {
            if (!parseDate(v, n)) throw InputError(place(sheet, r, c) + ": \"" + v + "\" は日付（例 2024/5/14）ではありません");
            err = worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), n, date);
          } else if (kind == ColumnKind::Time) {
            if (!parseTime(v, n)) throw InputError(place(sheet, r, c) + ": \"" + v + "\" は時刻（例 9:30）ではありません");
            err = worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), n, time);
          } else if (kind == ColumnKind::Number && parseNumber(v, n)) {
            err = worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), n, nullptr);
          } else {
            err = worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), v.c_str(), nullptr);
          }
          if (err != LXW_NO_ERROR) throw InputError(place(sheet, r, c) + ": " + lxw_strerror(err));
        }
      }
    }
    // Released first so the deleter does not close the workbook a second time; the rename runs
    // only after this close succeeded.
    const lxw_error err = workbook_close(wb.release());
    if (err != LXW_NO_ERROR) throw std::runtime_error(output.string() + " を保存できません: " + lxw_strerror(err));
    std::filesystem::rename(temp, output);
  } catch (...) {
    std::filesystem::remove(temp);
    throw;
  }
}

}  // namespace zamru::examples
