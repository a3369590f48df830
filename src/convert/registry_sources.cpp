/*
 * Looks for "<name>.xls" first, then "<name>.xlsx", opens the workbook and finds its sheet of the
 * same name. A missing file, an unreadable workbook or a missing sheet each becomes a
 * ConvertFailure. The workbook is kept as a member, so the sheet pointer stays usable for the
 * object's lifetime.
 */
#include "convert/registry_sources.h"

#include "convert/convert_failure.h"
#include "excel/open_for_reading.h"

namespace zamru::convert {
namespace fs = std::filesystem;

SourceSheet::SourceSheet(const fs::path& folder, const std::string& name) {
  fs::path file = folder / fs::path(name + ".xls");
  std::error_code ec;
  // The error_code overload makes a filesystem error count as absent instead of throwing.
  if (!fs::is_regular_file(file, ec)) {
    const fs::path xlsx = folder / fs::path(name + ".xlsx");
    if (!fs::is_regular_file(xlsx, ec))
      throw ConvertFailure("「" + name + ".xls」（または .xlsx）がフォルダ " + folder.string() + " にありません");
    file = xlsx;
  }
  origin_ = file.filename().string();
  try {
    book_ = excel::openForReading(file);
  } catch (const excel::ExcelError& e) {
    throw ConvertFailure(e.what());
  }
  sheet_ = book_->sheet(name);
  if (!sheet_) throw ConvertFailure("「" + origin_ + "」にシート「" + name + "」がありません");
}

}  // namespace zamru::convert
