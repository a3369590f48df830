#include "excel/xls_reader.h"

#include <freexl.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "text/serial_date.h"

namespace zamru::excel {

namespace {

// FreeXL hands dates out as "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS"; the rest
// of the program works with spreadsheet serials.
Cell dateCell(int type, const char* text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  double serial = 0;
  if (type == FREEXL_CELL_TIME) {
    if (std::sscanf(text, "%d:%d:%d", &h, &mi, &s) == 3) serial = text::serialFromTime(h, mi, s);
  } else if (std::sscanf(text, "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) >= 3) {
    serial = text::serialFromDate(y, mo, d) + (type == FREEXL_CELL_DATETIME ? text::serialFromTime(h, mi, s) : 0);
  }
  return Cell::fromDate(serial);
}

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

class XlsSheet : public SheetView {
 public:
  XlsSheet(int rows, int cols) : rows_(rows), cols_(cols), cells_(static_cast<size_t>(rows) * cols) {}
  Cell cell(int row, int col) const override {
    if (row < 1 || row > rows_ || col < 1 || col > cols_) return {};
    return cells_[static_cast<size_t>(row - 1) * cols_ + static_cast<size_t>(col - 1)];
  }
  int lastRow() const override { return lastRow_; }

  void set(int row, int col, Cell value) {
    if (!value.isEmpty() && row > lastRow_) lastRow_ = row;
    cells_[static_cast<size_t>(row - 1) * cols_ + static_cast<size_t>(col - 1)] = std::move(value);
  }

 private:
  int rows_, cols_;
  int lastRow_ = 0;
  std::vector<Cell> cells_;
};

class XlsWorkbook : public WorkbookView {
 public:
  std::vector<std::string> sheetNames() const override { return names_; }
  // Excel finds a sheet by name without regard to ASCII case ("Land" for "LAND"), and so
  // does the .xlsx reader; an exact match still wins.
  const SheetView* sheet(const std::string& name) const override {
    for (size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == name) return &sheets_[i];
    for (size_t i = 0; i < names_.size(); ++i)
      if (sameIgnoringAsciiCase(names_[i], name)) return &sheets_[i];
    return nullptr;
  }
  const SheetView* sheet(int index1) const override {
    return index1 >= 1 && index1 <= static_cast<int>(sheets_.size()) ? &sheets_[static_cast<size_t>(index1 - 1)]
                                                                       : nullptr;
  }

  std::vector<std::string> names_;
  std::vector<XlsSheet> sheets_;
};

class Handle {
 public:
  ~Handle() {
    if (h) freexl_close(h);
  }
  const void* h = nullptr;
};

}  // namespace

std::unique_ptr<WorkbookView> openXlsForReading(const std::filesystem::path& file) {
  Handle handle;
  const auto fail = [&](const char* what) {
    return ExcelError("ファイル「" + file.string() + "」" + what);
  };
  if (freexl_open(file.c_str(), &handle.h) != FREEXL_OK) throw fail("は読み込めません（Excel 97-2003 形式のブックではないか、壊れています）。");
  unsigned int sheetCount = 0;
  if (freexl_get_info(handle.h, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK)
    throw fail("のシート一覧が読めません。");
  auto book = std::make_unique<XlsWorkbook>();
  for (unsigned short i = 0; i < sheetCount; ++i) {
    const char* name = nullptr;
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_get_worksheet_name(handle.h, i, &name) != FREEXL_OK || freexl_select_active_worksheet(handle.h, i) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle.h, &rows, &cols) != FREEXL_OK)
      throw fail("のシートが読めません。");
    XlsSheet sheet(static_cast<int>(rows), cols);
    for (unsigned int r = 0; r < rows; ++r) {
      for (unsigned short c = 0; c < cols; ++c) {
        FreeXL_CellValue v;
        if (freexl_get_cell_value(handle.h, r, c, &v) != FREEXL_OK) continue;
        const int row = static_cast<int>(r) + 1, col = c + 1;
        switch (v.type) {
          case FREEXL_CELL_INT: sheet.set(row, col, Cell::fromNumber(v.value.int_value)); break;
          case FREEXL_CELL_DOUBLE: sheet.set(row, col, Cell::fromNumber(v.value.double_value)); break;
          case FREEXL_CELL_TEXT:
          case FREEXL_CELL_SST_TEXT: sheet.set(row, col, Cell::fromText(v.value.text_value ? v.value.text_value : "")); break;
          case FREEXL_CELL_DATE:
          case FREEXL_CELL_DATETIME:
          case FREEXL_CELL_TIME: sheet.set(row, col, dateCell(v.type, v.value.text_value ? v.value.text_value : "")); break;
          default: break;
        }
      }
    }
    book->names_.emplace_back(name ? name : "");
    book->sheets_.push_back(std::move(sheet));
  }
  return book;
}

}  // namespace zamru::excel
