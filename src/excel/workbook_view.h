#pragma once
// Read-only access to a workbook's values, shared by the .xlsx reader of this folder and
// the legacy .xls reader, so that the loader does not care which kind of file it reads.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/cell.h"

namespace zamru::excel {

// A workbook that cannot be read or an operation the engine refuses; the text names the
// file, sheet or range concerned and is fit to show to the user.
struct ExcelError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SheetView {
 public:
  virtual ~SheetView() = default;
  // 1-based row and column; Empty outside the data.
  virtual Cell cell(int row, int col) const = 0;
  // The last row holding a value (0 for an empty sheet).
  virtual int lastRow() const = 0;
  // Columns 1..columns of one row into out[0..columns-1], as cell() gives them; a reader
  // that can find a row once does so instead of once per cell.
  virtual void readRow(int row, int columns, std::vector<Cell>& out) const {
    out.resize(static_cast<size_t>(columns));
    for (int c = 1; c <= columns; ++c) out[static_cast<size_t>(c - 1)] = cell(row, c);
  }
};

class WorkbookView {
 public:
  virtual ~WorkbookView() = default;
  virtual std::vector<std::string> sheetNames() const = 0;
  virtual const SheetView* sheet(const std::string& name) const = 0;  // nullptr when absent
  virtual const SheetView* sheet(int index1) const = 0;               // nullptr when absent
};

// Opens an .xlsx/.xlsm file for reading; the file is never modified. Booleans read as the
// texts "True"/"False", the way a Boolean turns into text; error values as their text
// ("#N/A"); numbers with a date or time format as dates.
std::unique_ptr<WorkbookView> openXlsxForReading(const std::filesystem::path& file);

}  // namespace zamru::excel
