/*
 * Ties PagedSheet's row arithmetic to the ExcelContext. Every page it opens copies a block, pastes
 * it as the next page below, and moves the context's pageCounter along.
 */
#include "reports/common/paged_sheet.h"

namespace zamru::reports {

PagedSheet::PagedSheet(ExcelContext& excel, int firstRow, int rows, int modelPages)
    : xl_(excel), first_(firstRow), rows_(rows), models_(modelPages), page_(modelPages - 1) {
  xl_.rowsPerPage = rows;
  xl_.pageCounter = page_;
}

std::string PagedSheet::pageRange(int page) const {
  return std::to_string(rowOf(page, 1)) + ":" + std::to_string(rowOf(page, rows_));
}

void PagedSheet::openModelPage(int model, int firstLine) {
  // A model block is copied only when it is not already on the clipboard. continuePage sets the
  // marker to -1, which forces the next model page to be copied again.
  if (copiedModel_ != model) {
    xl_.copyRows(pageRange(model));
    copiedModel_ = model;
  }
  opened_ = true;
  ++page_;
  xl_.pageCounter = page_;
  xl_.pasteAtRow(rowOf(page_, 1));
  line = firstLine;
}

void PagedSheet::continuePage(int firstLine) {
  xl_.copyRows(pageRange(page_));
  copiedModel_ = -1;
  opened_ = true;
  ++page_;
  xl_.pageCounter = page_;
  xl_.pasteAtRow(rowOf(page_, 1));
  line = firstLine;
}

void PagedSheet::finish() {
  // Removes everything from the block's first row through the last row of the last model page, so
  // the output pages move up.
  xl_.deleteRows(std::to_string(first_) + ":" + std::to_string(rowOf(models_ - 1, rows_)));
  copiedModel_ = -1;
  xl_.selectTopLeft();
}

}  // namespace zamru::reports
