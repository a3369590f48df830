#pragma once
// The three registry workbooks of a site, found in the data folder by their names
// ("登記共有.xls", "所有ＤＢ.xls", "土地ＤＢ.xls"); a database exported by a newer
// spreadsheet program may carry the same name with .xlsx, which is taken when the .xls
// is absent.
#include <filesystem>
#include <memory>
#include <string>

#include "excel/workbook_view.h"

namespace zamru::convert {

class SourceSheet {
 public:
  // Opens "<name>.xls" (or .xlsx) in `folder` and its sheet of the same name. Throws
  // ConvertFailure naming the file or sheet that is missing or unreadable.
  SourceSheet(const std::filesystem::path& folder, const std::string& name);

  const excel::SheetView& sheet() const { return *sheet_; }
  // The file name, for messages.
  const std::string& origin() const { return origin_; }

 private:
  std::unique_ptr<excel::WorkbookView> book_;
  const excel::SheetView* sheet_ = nullptr;
  std::string origin_;
};

}  // namespace zamru::convert
