#pragma once
// The engine state of one document run and the operations every generator uses:
// open the working copy, choose sheets, grow pages by row blocks, write cells, report
// progress, finish or recover. One context exists per session and serves each
// generator in turn.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "text/cell.h"
#include "excel/worksheet.h"
#include "host/host.h"

namespace zamru {
class SettingsItems;
}
namespace zamru::excel {
class Workbook;
}
namespace zamru::text {
class FileLock;
class TempFolder;
}

namespace zamru::reports {

using excel::RowBlock;
using excel::TextBoxShape;
using excel::Workbook;
using excel::Worksheet;

// What the shared error report says after a failure.
enum class GeneratorState : std::int16_t {
  Idle = 0,
  NoOwnerData = 1,   // input loading: there is no owner data
  NoLandData = 2,    // input loading: no land data to output
  OpeningCopy = 4,   // the working copy is being prepared and opened
  Writing = 99,      // the document is being written
};

class ExcelContext {
 public:
  ExcelContext(Host& host, std::filesystem::path siteFolder);
  ~ExcelContext();

  Host& host() { return host_; }
  const std::filesystem::path& siteFolder() const { return siteFolder_; }
  void setSiteFolder(std::filesystem::path folder) { siteFolder_ = std::move(folder); }

  GeneratorState state = GeneratorState::Idle;
  int pageCounter = 0;  // pages already pasted below the page block
  int rowsPerPage = 0;  // N, the height of the current sheet's page block
  int nextLine = 0;     // next free line of the current page
  // A line feed when co-owners' shares go on a second line of the cell (item 1).
  std::string shareSeparator;
  // Item 19: put the finished document in front.
  bool bringToFront = false;
  // Item 199: a PDF of each finished document beside it.
  bool pdfBeside = false;

  // Start of a batch: takes the share separator and the bring-to-front option.
  void startBatch(const SettingsItems& settings);

  // Opens the template (program folder or a user's path) for the working copy in the site
  // folder, which the document replaces when it is saved. `workingCopyName` is the old
  // name ("\ORGCOPY.xls"). From here until the document is finished or recovered, no
  // other run can write the same working copy: one that tries is refused.
  void openWorkingCopy(const std::filesystem::path& templ, const std::string& workingCopyName);
  void selectSheet(const std::string& name);
  void selectSheet(int index1);
  // Text or number; an empty text clears the cell (its format stays). A text longer than
  // a cell holds (kCellChars) is cut to fit, and the document's end says so once.
  static constexpr int kCellChars = 32767;
  void setCell(int row, int column, const std::string& text);
  void setCell(int row, int column, double number);
  void setCell(int row, int column, const Cell& value);
  // Row ranges are "a:b"; cell ranges A1 notation ("G32:L41").
  void copyRows(const std::string& rows);
  void pasteAtRow(int row);
  void pasteAtRow(const std::string& rows);
  void deleteRows(const std::string& rows);
  void clearRange(const std::string& range);
  void deleteSheet(const std::string& name);
  // The few layout changes documents make beyond values.
  void mergeRange(const std::string& range);
  void setRightFooter(const std::string& text);
  void addTextBox(const TextBoxShape& box);
  // The cell cursor back to A1 at the end of a sheet.
  void selectTopLeft();
  void showProgress(const std::string& text);
  void showRecordNumber(long n);
  // The record number of `total`: the progress dialog shows "n / total".
  void showRecordNumber(long n, long total);
  void bringExcelToFront();
  // Deletes the listed template sheets that exist (documents not produced in a batch),
  // saves the working copy, hands it to the spreadsheet program and clears the panels.
  void finishDocument(const std::vector<std::string>& unusedTemplateSheets = {});
  // After the user stopped the job (JobCancelled): the document is dropped unsaved, so the
  // working copy of the last finished run stays as it was; the panels are cleared.
  void abandonDocument();
  // After a failure while writing: saves what was written, hands it to the spreadsheet
  // program, clears the panels, then shows the error box.
  void recoverFromError();

  // Page growth: the next page below the last one, copied from the template's page block
  // (rows 1:N) or from the current page; pageCounter counts it.
  void addPage(bool fromCurrentPage = false);
  // The sheet row of line `line` (1-based) of the current page.
  int pageRow(int line) const { return pageCounter * rowsPerPage + line; }

  bool isOpen() const { return workbook_ != nullptr; }
  const std::filesystem::path& workingCopy() const { return file_; }
  Workbook& workbook();
  Worksheet& sheet();

 private:
  void release();
  const std::string& fitted(int row, int column, const std::string& text);
  void reportCutTexts();
  Host& host_;
  std::filesystem::path siteFolder_;
  std::filesystem::path file_;
  // Declared in the order they must outlive each other: the lock the whole run, the
  // converted template the workbook that reads it.
  std::unique_ptr<text::FileLock> lock_;
  std::unique_ptr<text::TempFolder> converted_;
  std::unique_ptr<Workbook> workbook_;
  Worksheet* sheet_ = nullptr;
  std::optional<RowBlock> copied_;
  std::string cut_;            // the last text cut to fit a cell
  std::string firstCutCell_;   // "sheet!D12" of the first one
  int cutCells_ = 0;
};

// The shared error report after a failed document run, chosen by the context's state.
// A run the user stopped (JobCancelled) is abandoned and JobCancelled thrown on, so that
// the whole job ends.
// `error` is the failure caught by the generator (its text is shown only for template
// problems and a working copy refused for a stated reason, which would otherwise be
// reported as a document still open).
void reportGeneratorFailure(ExcelContext& context, const std::exception& error);

// Runs a generator's body under the shared error report, as every generator does;
// false after a failure (already reported).
bool runReport(ExcelContext& context, const std::function<void()>& body);

// Message texts of the error report besides the shared ones of text/shared_messages.h.
namespace messages {
inline constexpr const char* kCopyStillOpen =
    "予期せぬエラーが発生しました。ご迷惑をおかけ致します。\n\n既に同調書(EXCEL}が開かれているのではないでしょうか？\nその調書を閉じて、再度作成して下さい。";
inline constexpr const char* kFailedWhileWriting =
    "予期せぬエラーが発生しました。ご迷惑をおかけ致します。\n\n途中経過のEXCELを表示しますので、原因を調べてからEXCELを閉じて下さい。";
}  // namespace messages

}  // namespace zamru::reports
