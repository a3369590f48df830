#pragma once
// Templates and working copies: the .xls names the documents were designed with map to
// .xlsx files, and a working copy still open in a spreadsheet program is detected before
// anything is written over it.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "excel/workbook_view.h"

namespace zamru::excel {
class Workbook;
}
namespace zamru::text {
class TempFolder;
}

namespace zamru::reports {

// The working copy is open in a spreadsheet program (or cannot be replaced).
struct WorkingCopyBusy : excel::ExcelError {
  using ExcelError::ExcelError;
};
// The template is missing or cannot be used; the text names it.
struct TemplateError : excel::ExcelError {
  using ExcelError::ExcelError;
};
// The working copy cannot be prepared for the reason the text gives (another run is
// writing it, the site folder takes no lock file).
struct WorkingCopyRefused : excel::ExcelError {
  using ExcelError::ExcelError;
};

// "\ORGCOPY.xls" -> "ORGCOPY.xlsx": the leading backslash of the old names goes, .xls
// becomes .xlsx.
std::string xlsxName(std::string_view name);
// A template shipped in the program folder, by its old name ("\共通ORG.xls").
std::filesystem::path programTemplate(std::string_view name);
// True when a lock file of LibreOffice (.~lock.NAME#) or Excel (~$NAME) lies beside it.
bool isOpenElsewhere(const std::filesystem::path& file);
// The template opened for a working copy `target`; the workbook is saved to `target` later.
// A user's .xls template is converted with LibreOffice (when installed) in a private folder
// beside `target`, kept while the workbook reads from it.
struct OpenedTemplate {
  OpenedTemplate();
  OpenedTemplate(OpenedTemplate&&) noexcept;
  OpenedTemplate& operator=(OpenedTemplate&&) noexcept;
  ~OpenedTemplate();
  std::unique_ptr<text::TempFolder> converted;  // declared first: it outlives the workbook
  std::unique_ptr<excel::Workbook> book;
};
// Opens the template for `target`. A template that does not open as a workbook is refused
// with TemplateError naming it; nothing is written to `target`.
OpenedTemplate openTemplate(const std::filesystem::path& templ, const std::filesystem::path& target);

}  // namespace zamru::reports
