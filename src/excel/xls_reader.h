#pragma once
// Legacy .xls workbooks (BIFF, as Excel 97-2003 and the old ZamruUTIL wrote them), read
// with FreeXL into memory at once; the file is closed again before this returns.
#include <filesystem>
#include <memory>

#include "excel/workbook_view.h"

namespace zamru::excel {

// Throws ExcelError naming the file when FreeXL cannot read it (not a workbook,
// password-protected, damaged).
std::unique_ptr<WorkbookView> openXlsForReading(const std::filesystem::path& file);

}  // namespace zamru::excel
