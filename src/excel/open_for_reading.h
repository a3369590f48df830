#pragma once
// Opens an input or registry workbook for reading, whichever kind it is: .xlsx/.xlsm
// through the package engine, legacy .xls through FreeXL. The file is never modified.
#include <filesystem>
#include <memory>

#include "excel/workbook_view.h"

namespace zamru::excel {

// Chooses the reader by the file's first bytes (a zip package or an OLE2 compound file),
// falling back to the extension; throws ExcelError naming the file when it is neither.
std::unique_ptr<WorkbookView> openForReading(const std::filesystem::path& file);

}  // namespace zamru::excel
