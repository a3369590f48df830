#pragma once
// Tab-separated UTF-8 sheets: one line per row, the first line the heading row.
#include <filesystem>

#include "input_workbook_writer.h"

namespace zamru::examples {

// Reads `file` as the rows of sheet `sheet`. CR LF and LF line ends are both accepted;
// blank lines at the end are dropped. Throws InputError when the file cannot be read
// or is not UTF-8.
SheetRows readTsv(const std::filesystem::path& file, const std::string& sheet);

}  // namespace zamru::examples
