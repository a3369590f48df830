#pragma once
// Templates and working copies: the .xls names the documents were designed with map to
// .xlsx files, and a working copy still open in a spreadsheet program is detected before
// anything is copied over it.
#include <filesystem>
#include <string>
#include <string_view>

#include "excel/workbook_view.h"

namespace zamru::reports {

// The working copy is open in a spreadsheet program (or cannot be replaced).
struct WorkingCopyBusy : excel::ExcelError {
  using ExcelError::ExcelError;
};
// The template is missing or cannot be used; the text names it.
struct TemplateError : excel::ExcelError {
  using ExcelError::ExcelError;
};

// "\ORGCOPY.xls" -> "ORGCOPY.xlsx": the leading backslash of the old names goes, .xls
// becomes .xlsx.
std::string xlsxName(std::string_view name);
// A template shipped in the program folder, by its old name ("\共通ORG.xls").
std::filesystem::path programTemplate(std::string_view name);
// True when a lock file of LibreOffice (.~lock.NAME#) or Excel (~$NAME) lies beside it.
bool isOpenElsewhere(const std::filesystem::path& file);
// Copies the template to `target` (temporary file renamed into place). A user's .xls
// template is converted with LibreOffice when it is installed. A template that does not
// open as a workbook is refused with TemplateError naming it, `target` left as it was.
void copyTemplate(const std::filesystem::path& templ, const std::filesystem::path& target);

}  // namespace zamru::reports
