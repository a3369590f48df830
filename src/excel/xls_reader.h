#pragma once
// Legacy .xls workbooks (BIFF, as Excel 97-2003 and the old ZamruUTIL wrote them), read
// with FreeXL in a process of its own (the program zamru-xls-reader beside this one), so
// that a damaged file that makes the library crash, hang or exhaust memory is reported as
// unreadable instead of ending the program. The cells come back over a pipe.
#include <filesystem>
#include <memory>

#include "excel/workbook_view.h"

namespace zamru::excel {

// Throws ExcelError naming the file when it cannot be read (not a workbook, password-
// protected, damaged, too large) or the reader program is missing.
std::unique_ptr<WorkbookView> openXlsForReading(const std::filesystem::path& file);

// The reader program: $ZAMRU_XLS_READER when set (the tests, run outside the program
// folder), otherwise zamru-xls-reader in the folder of the running program.
std::filesystem::path xlsReaderProgram();

}  // namespace zamru::excel
