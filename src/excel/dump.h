#pragma once
// The text form of a workbook used by golden files and `zamru-cli dump`: one line per
// non-empty cell ("SHEET!A1<TAB>value"), then merged ranges, manual row breaks and text
// boxes of each sheet ("SHEET!textbox<TAB>C3+7.5+5.0 50x200 縦<TAB>text": anchor cell,
// offset and size in points, writing direction).
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace zamru::excel {

class Worksheet;

void dumpSheet(Worksheet& sheet, std::ostream& out);
// All sheets in workbook order, or only `sheet` when given (ExcelError when absent).
void dumpWorkbook(const std::filesystem::path& file, const std::string& sheet, std::ostream& out);

}  // namespace zamru::excel
