/*
 * ExcelContext carries one document at a time from template to saved workbook. openWorkingCopy
 * locks the target file in the site folder and opens the template, and the generator then selects
 * sheets and writes cells through it. finishDocument saves the workbook, optionally adds a PDF,
 * opens the result and unlocks the file. The state field records the phase; when a generator
 * throws, runReport hands the error to reportGeneratorFailure, which picks a message by that
 * state. Over-long texts are cut as they are written and reported once per document.
 */
#include "reports/engine/report_context.h"

#include <algorithm>

#include "reports/engine/pdf_copy.h"
#include "reports/engine/report_working_copy.h"
#include "excel/cell_ref.h"
#include "excel/workbook.h"
#include "settings/settings_items.h"
#include "text/file_lock.h"
#include "text/file_replacement.h"
#include "text/shared_messages.h"
#include "text/vbstring.h"

namespace zamru::reports {

using namespace excel;

namespace {
const std::string kTitle(text::kConfirmTitle);

// Excel prints at most 1026 manual page breaks a sheet. A longer document goes on over
// continuation sheets when it is saved, so that every generator writes one long sheet
// and prints one page block a page in Excel and LibreOffice alike.
void continueLongSheets(Workbook& book) {
  std::vector<std::string> names;
  for (auto* ws : book.loadedSheets())
    if (ws->rowBreaks().size() > Workbook::kMaxRowBreaks) names.push_back(ws->name());
  for (const auto& name : names) book.continueOnNewSheets(name);
}

RangeRef parseRowsText(const std::string& text) {
  RangeRef r;
  // Only a whole-row range is accepted: it must contain a colon and span column 1 to kMaxCol, so
  // text such as "A3:C5" is refused with an ExcelError.
  if (text.find(':') == std::string::npos || !parseRange(text, r) || r.first.col != 1 || r.last.col != kMaxCol)
    throw ExcelError("行範囲「" + text + "」が不正です");
  return r;
}
}  // namespace

ExcelContext::ExcelContext(Host& host, std::filesystem::path siteFolder) : host_(host), siteFolder_(std::move(siteFolder)) {}
ExcelContext::~ExcelContext() = default;

void ExcelContext::startBatch(const SettingsItems& settings) {
  // Read once at the start of a batch from settings items 1, 19 and 199; each is on only when its
  // value is exactly 1.
  shareSeparator = settings.integer(1) == 1 ? "\n" : "";
  bringToFront = settings.integer(19) == 1;
  pdfBeside = settings.integer(kPdfBesideItem) == 1;
}

void ExcelContext::openWorkingCopy(const std::filesystem::path& templ, const std::string& workingCopyName) {
  // The state is set before anything can throw, so a failure while opening is reported as
  // OpeningCopy; the previous workbook and its lock are then let go.
  state = GeneratorState::OpeningCopy;
  release();
  lock_.reset();
  cutCells_ = 0;
  const auto target = siteFolder_ / std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(xlsxName(workingCopyName).c_str())));
  if (isOpenElsewhere(target)) throw WorkingCopyBusy("作業用のブックが開かれています: " + target.string());
  std::unique_ptr<text::FileLock> lock;
  try {
    lock = text::FileLock::tryLock(target);
  } catch (const text::FileError& e) {
    throw WorkingCopyRefused(e.what());
  }
  // A null lock, as opposed to a FileError, means the file is held by another run.
  if (!lock)
    throw WorkingCopyRefused("作業用のブック「" + target.string() +
                             "」は、別の処理が作成中です。\nその処理が終わってから、再度作成して下さい。");
  OpenedTemplate opened = openTemplate(templ, target);
  // The lock moves into the context only after the template opened; if openTemplate throws, the
  // local lock is released on leaving the function.
  lock_ = std::move(lock);
  converted_ = std::move(opened.converted);
  workbook_ = std::move(opened.book);
  file_ = target;
  host_.setBusy(true);
  state = GeneratorState::Writing;
}

Workbook& ExcelContext::workbook() {
  if (!workbook_) throw ExcelError("作業用のブックが開かれていません");
  return *workbook_;
}

Worksheet& ExcelContext::sheet() {
  if (!sheet_) throw ExcelError("シートが選択されていません");
  return *sheet_;
}

void ExcelContext::selectSheet(const std::string& name) { sheet_ = &workbook().sheet(name); }
void ExcelContext::selectSheet(int index1) { sheet_ = &workbook().sheet(index1); }

// Excel refuses to open a workbook with a longer cell; the text is cut at the limit (a
// character outside the BMP is not split) and the cell remembered for the one warning.
const std::string& ExcelContext::fitted(int row, int column, const std::string& text) {
  // UTF-8 never uses fewer bytes than UTF-16 uses code units, so a byte count within the limit
  // proves the unit count is within it too.
  if (text.size() <= static_cast<size_t>(kCellChars)) return text;  // fewer bytes than code units can exceed
  const std::u16string units = text::toUtf16(text);
  if (units.size() <= static_cast<size_t>(kCellChars)) return text;
  size_t keep = kCellChars;
  // When the last kept unit is a high surrogate its pair would be split, so one unit less is kept
  // and the cell ends one short of the limit.
  if (units[keep - 1] >= 0xD800 && units[keep - 1] <= 0xDBFF) --keep;
  cut_ = text::toUtf8(std::u16string_view(units).substr(0, keep));
  // The returned reference is to cut_, valid only until the next cut; only the first cut cell's
  // name is kept, and the rest are just counted.
  if (cutCells_++ == 0) firstCutCell_ = sheet().name() + "!" + excel::cellName(row, column);
  return cut_;
}

void ExcelContext::reportCutTexts() {
  if (cutCells_ == 0) return;
  std::string text = "セル " + firstCutCell_ + " の文字数が EXCEL のセルに入る " + std::to_string(kCellChars) + " 文字を超えたため、" +
                     std::to_string(kCellChars) + " 文字までで切りました。";
  if (cutCells_ > 1) text += "ほかに " + std::to_string(cutCells_ - 1) + " セルも同じく切りました。";
  text += "\n入力のブックの長すぎる値を直して下さい。";
  cutCells_ = 0;
  firstCutCell_.clear();
  host_.message(MessageIcon::Warning, kTitle, text, MessageButtons::Ok);
}

void ExcelContext::setCell(int row, int column, const std::string& text) { sheet().setText(row, column, fitted(row, column, text)); }
void ExcelContext::setCell(int row, int column, double number) { sheet().setNumber(row, column, number); }
void ExcelContext::setCell(int row, int column, const Cell& value) {
  if (value.isText()) return setCell(row, column, value.text);
  sheet().setCell(row, column, value);
}

void ExcelContext::copyRows(const std::string& rows) {
  const auto r = parseRowsText(rows);
  copied_ = sheet().copyRows(r.first.row, r.last.row);
}

void ExcelContext::pasteAtRow(int row) {
  if (!copied_) throw ExcelError("貼り付ける行がコピーされていません");
  sheet().pasteRows(*copied_, row);
}

void ExcelContext::pasteAtRow(const std::string& rows) { pasteAtRow(parseRowsText(rows).first.row); }

void ExcelContext::deleteRows(const std::string& rows) {
  const auto r = parseRowsText(rows);
  copied_.reset();  // the copied rows may have moved
  sheet().deleteRows(r.first.row, r.last.row);
}

void ExcelContext::clearRange(const std::string& range) {
  RangeRef r;
  if (!parseRange(range, r)) throw ExcelError("範囲「" + range + "」が不正です");
  sheet().clearRange(r);
}

void ExcelContext::mergeRange(const std::string& range) {
  RangeRef r;
  if (!parseRange(range, r)) throw ExcelError("範囲「" + range + "」が不正です");
  sheet().mergeRange(r);
}

void ExcelContext::setRightFooter(const std::string& text) { sheet().setRightFooter(text); }
void ExcelContext::addTextBox(const TextBoxShape& box) { sheet().addTextBox(box); }

void ExcelContext::deleteSheet(const std::string& name) {
  // The selected sheet is dropped when it is the one deleted, so sheet() throws instead of
  // pointing at a removed sheet; copied rows are dropped on any deletion.
  if (sheet_ && sheet_->name() == name) sheet_ = nullptr;
  copied_.reset();
  workbook().deleteSheet(name);
}

void ExcelContext::selectTopLeft() { sheet().selectTopLeft(); }

void ExcelContext::addPage(bool fromCurrentPage) {
  if (rowsPerPage < 1) throw ExcelError("シート「" + sheet().name() + "」の1ページの行数が決まっていません");
  // With rowsPerPage 40 and pageCounter 0, fromCurrentPage copies rows 1:40 and pastes them at 41,
  // and the next call copies 41:80 to 81; without it page one, rows 1:40, is always the source,
  // pasted after the last page.
  const int first = fromCurrentPage ? pageCounter * rowsPerPage + 1 : 1;
  copyRows(std::to_string(first) + ":" + std::to_string(first + rowsPerPage - 1));
  ++pageCounter;
  pasteAtRow(pageCounter * rowsPerPage + 1);
}

void ExcelContext::showProgress(const std::string& text) { host_.setStatus(1, text); }
void ExcelContext::showRecordNumber(long n) {
  host_.setStatus(2, std::to_string(n));
  // Every document shows its record numbers: the place where the user may stop it.
  host_.checkCancel();
}

void ExcelContext::showRecordNumber(long n, long total) {
  host_.setStatus(2, std::to_string(n));
  host_.progress(n, total);  // also the place where the user may stop it
}

void ExcelContext::bringExcelToFront() {
  if (bringToFront) host_.bringDocumentToFront();
}

void ExcelContext::release() {
  copied_.reset();
  sheet_ = nullptr;
  workbook_.reset();
  converted_.reset();
}

void ExcelContext::finishDocument(const std::vector<std::string>& unusedTemplateSheets) {
  auto& book = workbook();
  const auto names = book.sheetNames();
  for (const auto& name : unusedTemplateSheets)
    if (std::find(names.begin(), names.end(), name) != names.end() && book.sheetNames().size() > 1) book.deleteSheet(name);
  continueLongSheets(book);
  host_.saving(file_);
  book.saveAs(file_);
  const auto file = file_;
  release();
  reportCutTexts();
  if (pdfBeside) {
    host_.setStatus(1, "PDFを出力中");
    // A PDF failure is only a warning; the saved workbook is still opened below.
    if (std::string why; !writePdfBeside(file, why))
      host_.message(MessageIcon::Warning, std::string(text::kConfirmTitle),
                    "PDFを作成できませんでした（EXCELのブックはできています）。\n" + file.string() + "\n" + why,
                    MessageButtons::Ok);
  }
  host_.openDocument(file);
  // The lock is held until the PDF is written and the document opened, so no other run can start
  // on the same working copy in between.
  lock_.reset();
  bringExcelToFront();
  host_.setStatus(1, "");
  host_.setStatus(2, "");
  host_.setBusy(false);
}

void ExcelContext::recoverFromError() {
  if (workbook_) {
    try {
      continueLongSheets(*workbook_);
      // What was written so far is saved with the same page-break handling and opened, so the user
      // sees where the generator stopped.
      workbook_->saveAs(file_);
      host_.openDocument(file_);
    } catch (const std::exception&) {
      // What was written cannot be saved; the error box below still tells the user.
    }
  }
  release();
  lock_.reset();
  host_.setStatus(1, "");
  host_.setStatus(2, "");
  host_.setBusy(false);
  // The cut-text warning comes before the error box, and the error box is shown whether or not the
  // save worked.
  reportCutTexts();
  host_.message(MessageIcon::Error, kTitle, messages::kFailedWhileWriting);
}

void ExcelContext::abandonDocument() {
  release();
  lock_.reset();
  // Unlike recoverFromError, nothing is saved or opened.
  state = GeneratorState::Idle;
  host_.setStatus(1, "");
  host_.setStatus(2, "");
  host_.setBusy(false);
}

bool runReport(ExcelContext& context, const std::function<void()>& body) {
  try {
    body();
    // True only when the body ran to its end; a cancel is rethrown by reportGeneratorFailure and
    // leaves through here as JobCancelled rather than as false.
    return true;
  } catch (const std::exception& e) {
    reportGeneratorFailure(context, e);
    return false;
  }
}

void reportGeneratorFailure(ExcelContext& context, const std::exception& error) {
  if (dynamic_cast<const JobCancelled*>(&error)) {
    // Stopped by the user: nothing to report and nothing half-written to show; the job
    // ends where it was started.
    context.abandonDocument();
    throw JobCancelled();
  }
  Host& host = context.host();
  host.setBusy(false);
  // The state chooses the response: missing owner or land data gives a warning only, a failure
  // while opening shows the error's own text only for template and refusal errors, and any later
  // phase saves what exists through recoverFromError.
  switch (context.state) {
    case GeneratorState::NoOwnerData: host.message(MessageIcon::Warning, kTitle, std::string(text::kNoOwnerDataMessage)); break;
    case GeneratorState::NoLandData: host.message(MessageIcon::Warning, kTitle, std::string(text::kNoParcelDataMessage)); break;
    case GeneratorState::OpeningCopy:
      // Nothing is shown in the spreadsheet program: the copy was not made or opened.
      host.setStatus(1, "");
      host.setStatus(2, "");
      if (dynamic_cast<const TemplateError*>(&error) || dynamic_cast<const WorkingCopyRefused*>(&error))
        host.message(MessageIcon::Error, kTitle, error.what());
      else host.message(MessageIcon::Error, kTitle, messages::kCopyStillOpen);
      break;
    default: context.recoverFromError(); break;
  }
}

}  // namespace zamru::reports
