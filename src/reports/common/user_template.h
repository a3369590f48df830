#pragma once
// Templates the user designs: sheet 1 holds one letter (or page) block at the top, sheet 2
// (the layout sheet) holds whole numbers in column C from C2 down that give the block's
// height and where each value goes. A run copies the block once per letter, fills it and
// deletes the block at the end (a PagedSheet starting at row 1 does exactly that).
//
// The layout is read and checked before anything is copied or written, so that a layout
// mistake is reported whole, with its cells, and never leaves a half-filled workbook or
// touches the user's own file.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "excel/workbook_view.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

// What one user-template document calls itself.
struct UserTemplateKind {
  int item;                      // the settings item holding the template's path (87, 88, 86)
  std::string_view workingCopy;  // the working copy's old name ("\\立会依頼書.xls")
  std::string_view badLayout;    // the message for a layout sheet that cannot be used
};

inline constexpr std::string_view kNoTemplateMessage =
    "雛形が選択されてません。雛形選択ボタンを押して出力する雛形を指示して下さい。";
inline constexpr std::string_view kTemplateIsOutputMessage =
    "雛形に出力ファイルと同じファイルが選ばれています。別の雛形を選択して下さい。";

// A row within the block and a worksheet column, written "row,column" in one cell.
struct LayoutSlot {
  int row = 0;
  int col = 0;
  bool on() const { return row > 0 && col > 0; }  // a 0 in either switches the value off
};

// Column C of a layout sheet. Every value that cannot be used is noted with its cell; the
// reader goes on with 0 so that all faults are found in one pass.
class LayoutSheet {
 public:
  // `where` names the file and sheet in the fault texts ("雛形「A.xlsx」のシート「設定」").
  LayoutSheet(const excel::SheetView& sheet, std::string where);

  // C<cellRow> as a whole number, 0 when empty. Full-width digits and commas are folded
  // first ("３，５" is what a Japanese keyboard types); text is read by the leading-number
  // rule ("12行" is 12, "なし" is 0). A fraction or a negative number is a fault.
  int number(int cellRow);
  // C<cellRow> as "row,column"; empty is off. A value without a comma is a fault: it
  // cannot say which of the two numbers it is.
  LayoutSlot slot(int cellRow);
  // C<cellRow> as the block height E, which must be 1 or more.
  int height(int cellRow);

  // A row within the block: 0 (off) or 1..height.
  void requireRow(int cellRow, int row, int height);
  // A worksheet column: 0 (off) or 1..16384.
  void requireColumn(int cellRow, int col);
  // Both parts of a slot that is on.
  void requireSlot(int cellRow, const LayoutSlot& slot, int height);
  void fault(int cellRow, const std::string& text);
  void fault(const std::string& text);

  bool ok() const { return faults_.empty(); }
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  std::string folded(int cellRow) const;
  bool wholeNumber(int cellRow, std::string_view text, int& out, const char* what);

  const excel::SheetView& sheet_;
  std::string where_;
  std::vector<std::string> faults_;
};

// The message for a layout with faults: the document's own text, then the faults.
std::string LayoutFaultMessage(std::string_view badLayout, const std::vector<std::string>& faults);

// Opens the chosen user template for a run. Refuses with a warning box (title "確認") and
// returns false, writing nothing, when no template is chosen, when the template is the
// working copy itself, or when `readLayout` notes faults on its layout sheet. Otherwise
// copies it to the working copy (a .xls template converted) and opens it with sheet 1
// current. A template that cannot be read throws a TemplateError naming it.
bool OpenUserTemplate(ExcelContext& excel, const SettingsItems& items, const UserTemplateKind& kind,
                      const std::function<void(LayoutSheet&)>& readLayout);

}  // namespace zamru::reports
