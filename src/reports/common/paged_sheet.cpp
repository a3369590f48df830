#include "reports/common/paged_sheet.h"

namespace zamru::reports {

PagedSheet::PagedSheet(ExcelContext& excel, int firstRow, int rows) : xl_(excel), first_(firstRow), rows_(rows) {
  xl_.rowsPerPage = rows;
  xl_.pageCounter = 0;
}

std::string PagedSheet::pageRange(int page) const {
  return std::to_string(rowOf(page, 1)) + ":" + std::to_string(rowOf(page, rows_));
}

void PagedSheet::openPage(int firstLine) {
  if (!blockCopied_) {
    xl_.copyRows(pageRange(0));
    blockCopied_ = true;
  }
  ++page_;
  xl_.pageCounter = page_;
  xl_.pasteAtRow(rowOf(page_, 1));
  line = firstLine;
}

void PagedSheet::continuePage(int firstLine) {
  xl_.copyRows(pageRange(page_));
  blockCopied_ = false;
  ++page_;
  xl_.pageCounter = page_;
  xl_.pasteAtRow(rowOf(page_, 1));
  line = firstLine;
}

void PagedSheet::finish() {
  xl_.deleteRows(pageRange(0));
  blockCopied_ = false;
  xl_.selectTopLeft();
}

}  // namespace zamru::reports
