// The read-only view of an .xlsx file, on top of the editing engine's model.
#include <map>

#include "excel/workbook.h"
#include "excel/workbook_view.h"
#include "excel/worksheet.h"

namespace zamru::excel {

namespace {
class XlsxSheetView : public SheetView {
 public:
  explicit XlsxSheetView(const Worksheet& sheet) : sheet_(sheet) {}
  Cell cell(int row, int col) const override { return sheet_.cell(row, col); }
  int lastRow() const override { return sheet_.lastRow(); }

 private:
  const Worksheet& sheet_;
};

class XlsxWorkbookView : public WorkbookView {
 public:
  explicit XlsxWorkbookView(const std::filesystem::path& file) : book_(file) {}
  std::vector<std::string> sheetNames() const override { return book_.sheetNames(); }
  const SheetView* sheet(const std::string& name) const override { return view(book_.findSheet(name)); }
  const SheetView* sheet(int index1) const override { return view(book_.findSheet(index1)); }

 private:
  const SheetView* view(const Worksheet* ws) const {
    if (!ws) return nullptr;
    auto& v = views_[ws];
    if (!v) v = std::make_unique<XlsxSheetView>(*ws);
    return v.get();
  }
  // Sheets are parsed on first use; the workbook itself is never written.
  mutable Workbook book_;
  mutable std::map<const Worksheet*, std::unique_ptr<XlsxSheetView>> views_;
};
}  // namespace

std::unique_ptr<WorkbookView> openXlsxForReading(const std::filesystem::path& file) {
  return std::make_unique<XlsxWorkbookView>(file);
}

}  // namespace zamru::excel
