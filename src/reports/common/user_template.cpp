/*
 * Reads and checks a user-designed template before any output. OpenUserTemplate takes the path
 * from a settings item and refuses a template that is the output file itself. It opens the
 * template for reading and hands sheet 2 to the caller's readLayout, which reads cells through
 * LayoutSheet. Only when no fault was noted is the template copied to the working copy and opened.
 * LayoutSheet does not throw on bad values: it collects faults with their cell names, which
 * LayoutFaultMessage lists, at most eight of them.
 */
#include "reports/common/user_template.h"

#include <cmath>
#include <system_error>

#include "excel/cell_ref.h"
#include "excel/open_for_reading.h"
#include "reports/engine/report_working_copy.h"
#include "text/shared_messages.h"
#include "text/width_fold.h"

namespace zamru::reports {

namespace fs = std::filesystem;

namespace {

// u8string keeps non-ASCII path characters as UTF-8 bytes when passed through std::string.
std::string u8(const fs::path& p) {
  const auto s = p.u8string();
  return std::string(s.begin(), s.end());
}
fs::path fromU8(const std::string& s) { return fs::path(std::u8string(s.begin(), s.end())); }

// Blanks and tabs are removed at both ends, and CR/LF at the end as well.
std::string trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return std::string(s);
}

// True when both name the same file; a file that does not exist yet is compared by path.
bool sameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // When both files exist, equivalent catches different spellings of one file. Otherwise the
  // weakly canonical paths are compared.
  if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
  return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

constexpr size_t kFaultsShown = 8;

}  // namespace

LayoutSheet::LayoutSheet(const excel::SheetView& sheet, std::string where) : sheet_(sheet), where_(std::move(where)) {}

std::string LayoutSheet::folded(int cellRow) const {
  const Cell value = sheet_.cell(cellRow, 3);
  // A number cell goes through numberText. Text is folded to half width and trimmed, so "３，５"
  // reads "3,5".
  if (value.isNumber()) return numberText(value.number);
  return trimmed(text::toHalfWidth(value.asText()));
}

void LayoutSheet::fault(int cellRow, const std::string& text) {
  faults_.push_back(where_ + " セル " + excel::cellName(cellRow, 3) + ": " + text);
}

void LayoutSheet::fault(const std::string& text) { faults_.push_back(where_ + ": " + text); }

bool LayoutSheet::wholeNumber(int cellRow, std::string_view text, int& out, const char* what) {
  out = 0;
  const double value = leadingNumber(text);
  // Negative, fractional and above-kMaxRow values are faults. out is cleared first, so a failed
  // read leaves 0.
  if (value < 0 || value != std::floor(value) || value > excel::kMaxRow) {
    fault(cellRow, std::string(what) + "「" + std::string(text) + "」は 0 以上の整数ではありません。");
    return false;
  }
  out = static_cast<int>(value);
  return true;
}

int LayoutSheet::number(int cellRow) {
  int value = 0;
  // Any fault is noted by wholeNumber; the caller just gets 0.
  wholeNumber(cellRow, folded(cellRow), value, "値");
  return value;
}

LayoutSlot LayoutSheet::slot(int cellRow) {
  const std::string text = folded(cellRow);
  LayoutSlot slot;
  if (text.empty()) return slot;
  const auto comma = text.find(',');
  if (comma == std::string::npos) {
    fault(cellRow, "「" + text + "」には行と列を「行,列」の形で入れて下さい。");
    return slot;
  }
  // A fault in either half returns an off slot {0,0}. Because of short-circuiting, a bad row hides
  // a bad column.
  if (!wholeNumber(cellRow, trimmed(text.substr(0, comma)), slot.row, "行") ||
      !wholeNumber(cellRow, trimmed(text.substr(comma + 1)), slot.col, "列"))
    return LayoutSlot{};
  return slot;
}

int LayoutSheet::height(int cellRow) {
  const size_t before = faults_.size();
  const int e = number(cellRow);
  // Comparing fault counts keeps a value that already failed as a number from being reported a
  // second time.
  if (e < 1 && faults_.size() == before) fault(cellRow, "1通の行数が 1 以上ではありません。");
  return e;
}

void LayoutSheet::requireRow(int cellRow, int row, int height) {
  // A height below 1 skips this check, since height has already noted that fault.
  if (row > height && height >= 1)
    fault(cellRow, "行 " + std::to_string(row) + " が1通の行数 " + std::to_string(height) + " を超えています。");
}

void LayoutSheet::requireColumn(int cellRow, int col) {
  if (col > excel::kMaxCol) fault(cellRow, "列 " + std::to_string(col) + " がシートの最後の列 16384 を超えています。");
}

void LayoutSheet::requireSlot(int cellRow, const LayoutSlot& slot, int height) {
  // Off slots are not checked.
  if (!slot.on()) return;
  requireRow(cellRow, slot.row, height);
  requireColumn(cellRow, slot.col);
}

std::string LayoutFaultMessage(std::string_view badLayout, const std::vector<std::string>& faults) {
  std::string text(badLayout);
  if (!faults.empty()) text += "\n";
  // At most kFaultsShown faults are listed after a blank line. For example, 11 faults list 8 and
  // end "ほか 3 件".
  for (size_t i = 0; i < faults.size() && i < kFaultsShown; ++i) text += "\n" + faults[i];
  if (faults.size() > kFaultsShown) text += "\nほか " + std::to_string(faults.size() - kFaultsShown) + " 件";
  return text;
}

bool OpenUserTemplate(ExcelContext& excel, const SettingsItems& items, const UserTemplateKind& kind,
                      const std::function<void(LayoutSheet&)>& readLayout) {
  Host& host = excel.host();
  auto refuse = [&](std::string_view text) {
    host.message(MessageIcon::Warning, std::string(text::kConfirmTitle), std::string(text));
    return false;
  };
  const std::string chosen = items.text(kind.item);
  if (chosen.empty()) return refuse(kNoTemplateMessage);
  const fs::path templ = fromU8(chosen);
  // The output is the site folder plus the .xlsx name of the working copy.
  const fs::path output = excel.siteFolder() / fromU8(xlsxName(kind.workingCopy));
  // Copying the template onto itself would destroy the user's letter design.
  auto xlsxSibling = templ;
  // Both the chosen file and its .xlsx-named sibling are compared with the output.
  xlsxSibling.replace_extension(".xlsx");
  if (sameFile(templ, output) || sameFile(xlsxSibling, output)) return refuse(kTemplateIsOutputMessage);

  // Each refusal after this point sets the state back to Idle before warning.
  excel.state = GeneratorState::OpeningCopy;
  std::unique_ptr<excel::WorkbookView> book;
  try {
    book = excel::openForReading(templ);
  } catch (const excel::ExcelError& e) {
    // An Excel read error becomes a TemplateError that carries its reason.
    throw TemplateError(std::string("雛形を読めません: ") + e.what());
  }
  const auto names = book->sheetNames();
  // sheet is 1-based, while names is 0-based, so names.at(1) names this same second sheet.
  const excel::SheetView* layoutSheet = book->sheet(2);
  const std::string file = u8(templ.filename());
  if (!layoutSheet) {
    excel.state = GeneratorState::Idle;
    return refuse(LayoutFaultMessage(kind.badLayout, {"雛形「" + file + "」: 設定を入れる2枚目のシートがありません。"}));
  }
  LayoutSheet layout(*layoutSheet, "雛形「" + file + "」のシート「" + names.at(1) + "」");
  // The caller reads the layout from the read-only view, so faults are known before anything is
  // written.
  readLayout(layout);
  if (!layout.ok()) {
    excel.state = GeneratorState::Idle;
    return refuse(LayoutFaultMessage(kind.badLayout, layout.faults()));
  }
  // The working copy is made only after the layout has passed.
  excel.openWorkingCopy(templ, std::string(kind.workingCopy));
  excel.selectSheet(1);
  return true;
}

}  // namespace zamru::reports
