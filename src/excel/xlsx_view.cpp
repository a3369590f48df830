// The read-only view of an .xlsx file. Its sheets are read a piece of rows at a time, as
// far as the reader asks: the loader stops at the first empty row or at a capacity, so a
// LAND sheet of a million rows is read only up to where it is refused.
#include <map>

#include "excel/cell_ref.h"
#include "excel/read_limits.h"
#include "excel/workbook.h"
#include "excel/workbook_view.h"
#include "excel/xml_pieces.h"

namespace zamru::excel {

namespace {

class XlsxSheetView : public SheetView {
 public:
  XlsxSheetView(Workbook& book, const Workbook::SheetPart& sheet, size_t& values)
      : book_(book), name_(sheet.name), values_(values), data_(book.textPool()) {
    try {
      reader_ = std::make_unique<XmlPieceReader>(book.package().stream(sheet.part), "sheetData", 2);
    } catch (const ExcelError& e) {
      fail(e);
    }
  }

  Cell cell(int row, int col) const override {
    readThrough(row);
    const XCell* c = data_.findCell(row, col);
    return c ? book_.valueOf(data_, *c) : Cell{};
  }

  void readRow(int row, int columns, std::vector<Cell>& out) const override {
    readThrough(row);
    out.assign(static_cast<size_t>(columns), Cell{});
    if (const XRow* r = data_.findRow(row))
      for (const XCell& c : r->cells) {
        if (c.col > columns) break;
        out[c.col - 1u] = book_.valueOf(data_, c);
      }
  }

  int lastRow() const override {
    readThrough(kMaxRow);
    for (auto it = data_.rows.rbegin(); it != data_.rows.rend(); ++it)
      for (const auto& c : it->cells)
        if (c.type != ValueType::None) return it->r;
    return 0;
  }

 private:
  // Reads pieces until the rows up to `row` are all there. Rows out of order (never
  // written so by a spreadsheet program) make the whole sheet be read first.
  void readThrough(int row) const {
    while (reader_ && (!data_.rowsInOrder() || data_.rows.empty() || data_.rows.back().r < row)) readPiece();
  }

  void readPiece() const {
    try {
      pugi::xml_document piece;
      const size_t before = data_.valueCount();  // plain rows are counted as they are read
      const auto plainRows = [this](std::string_view text, bool& more) { return data_.appendPlainRows(text, more); };
      if (!reader_->next(piece, plainRows)) {
        reader_.reset();  // the rest of the part is not needed: no more inflating
        data_.finishRows();
        return;
      }
      data_.appendRows(piece);
      values_ += data_.valueCount() - before;
      if (values_ > kMaxReadCells)
        throw ExcelError(std::to_string(data_.rows.back().r) + "行目までに値のあるセルがブック全体で " + std::to_string(kMaxReadCells) +
                         " 個を超えました。入力のブックとしては大きすぎるため読み込みません");
    } catch (const ExcelError& e) {
      fail(e);
    }
  }

  [[noreturn]] void fail(const ExcelError& e) const {
    throw ExcelError("ファイル「" + book_.file().filename().string() + "」シート「" + name_ + "」: " + e.what());
  }

  Workbook& book_;
  std::string name_;
  size_t& values_;
  mutable std::unique_ptr<XmlPieceReader> reader_;
  mutable SheetData data_;
};

class XlsxWorkbookView : public WorkbookView {
 public:
  explicit XlsxWorkbookView(const std::filesystem::path& file) : book_(file) {}
  std::vector<std::string> sheetNames() const override { return book_.sheetNames(); }
  const SheetView* sheet(const std::string& name) const override { return view(book_.worksheetPart(name)); }
  const SheetView* sheet(int index1) const override { return view(book_.worksheetPart(index1)); }

 private:
  const SheetView* view(const std::optional<Workbook::SheetPart>& sheet) const {
    if (!sheet) return nullptr;
    auto& v = views_[sheet->part];
    if (!v) v = std::make_unique<XlsxSheetView>(book_, *sheet, values_);
    return v.get();
  }
  // The workbook itself is never written.
  mutable Workbook book_;
  mutable std::map<std::string, std::unique_ptr<XlsxSheetView>> views_;
  mutable size_t values_ = 0;
};
}  // namespace

std::unique_ptr<WorkbookView> openXlsxForReading(const std::filesystem::path& file) {
  return std::make_unique<XlsxWorkbookView>(file);
}

}  // namespace zamru::excel
