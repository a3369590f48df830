#pragma once
// The text form of a workbook used by golden files and `zamru-cli dump`: one line per
// non-empty cell ("SHEET!A1<TAB>value"), then merged ranges, manual row breaks and text
// boxes of each sheet.
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace zamru::excel {

class Worksheet;

// Tab, line feed and backslash written as \t, \n, \\ so that every value stays on one line.
std::string escapeDumpText(std::string_view text);

void dumpSheet(Worksheet& sheet, std::ostream& out);
// All sheets in workbook order, or only `sheet` when given (ExcelError when absent).
void dumpWorkbook(const std::filesystem::path& file, const std::string& sheet, std::ostream& out);

}  // namespace zamru::excel
