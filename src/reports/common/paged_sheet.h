#pragma once
// A sheet that grows page by page from a page block of the template: the block's rows
// first..first+N-1 are pasted below it once per page, lines are counted from the page's
// first row, and the block itself is deleted at the end. Rows above the block (a title
// printed once) stay where they are.
#include <string>

#include "reports/engine/report_context.h"

namespace zamru::reports {

class PagedSheet {
 public:
  // The block of `rows` rows starting at sheet row `firstRow`. No page is open yet, so the
  // first record opens one (`needsPage` is true until then). A template may hold further
  // model pages of the same height right below the first (a co-owner page after the list
  // page): `modelPages` counts them all, and output pages start below the last.
  PagedSheet(ExcelContext& excel, int firstRow, int rows, int modelPages = 1);

  int rows() const { return rows_; }
  int page() const { return page_; }
  bool needsPage(int lastLine) const { return !opened_ || line > lastLine; }
  // Pastes the template block as the next page and puts the line cursor on `firstLine`.
  // Fill the template block's fixed cells before the first page: it is copied only once.
  void openPage(int firstLine = 1) { openModelPage(0, firstLine); }
  // The same with model page `model` (0 = the first block) as the next page.
  void openModelPage(int model, int firstLine = 1);
  // Copies the current page as it stands (with what is already written on it) to the next
  // page: a list that overflows continues on a copy of its page.
  void continuePage(int firstLine = 1);
  // The sheet row of line `line` (1 = the block's first row) of the current page.
  int row(int line) const { return rowOf(page_, line); }
  int rowOf(int page, int line) const { return first_ - 1 + page * rows_ + line; }
  // The row range "a:b" of page `page` (0 = the template block).
  std::string pageRange(int page) const;
  // Removes the template block (all its model pages) and puts the cursor on A1: the end
  // of every paged sheet.
  void finish();

  int line = 0;  // the next free line of the current page

 private:
  ExcelContext& xl_;
  int first_;
  int rows_;
  int models_;
  int page_;
  bool opened_ = false;
  int copiedModel_ = -1;  // the model page the context's copied rows hold, -1 none
};

}  // namespace zamru::reports
