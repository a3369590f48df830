// zamru-cli check SITE: the input check before printing. Lists every suspicious cell of the
// input workbook as tab-separated lines (level, sheet, row, column, value, what is wrong);
// exit status 0 when nothing was found, 3 when something was. The workbook is only read.
#include <xlsxwriter.h>

#include <filesystem>
#include <iostream>
#include <optional>

#include "cli/command.h"
#include "cli/output_folder.h"
#include "cli/site_options.h"
#include "data/input_check.h"
#include "excel/open_for_reading.h"
#include "text/file_replacement.h"

namespace zamru::cli {
namespace {

namespace fs = std::filesystem;
constexpr int kFound = 3;

int usage(const std::string& why) { return usageError("check", why); }

// One line per finding; tabs and line feeds inside a value would break the columns.
std::string oneLine(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\t') out += "\\t";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') continue;
    else out += c;
  }
  return out;
}

// The findings as a workbook an office can sort and filter: a heading row, then one row each.
// libxlsxwriter writes by name, so it writes into a private folder beside the file, and the
// finished workbook is renamed into place. Throws text::FileError.
bool writeWorkbook(const fs::path& file, const std::vector<InputFinding>& findings) {
  const text::TempFolder folder(file);
  const fs::path temp = folder.path() / file.filename();
  lxw_workbook* wb = workbook_new(temp.c_str());
  if (!wb) return false;
  lxw_worksheet* ws = workbook_add_worksheet(wb, "入力チェック");
  lxw_format* head = workbook_add_format(wb);
  format_set_bold(head);
  format_set_border(head, LXW_BORDER_THIN);
  format_set_bg_color(head, 0xDDEBF7);
  format_set_font_name(head, "ＭＳ ゴシック");
  lxw_format* body = workbook_add_format(wb);
  format_set_border(body, LXW_BORDER_THIN);
  format_set_font_name(body, "ＭＳ 明朝");
  format_set_text_wrap(body);
  format_set_align(body, LXW_ALIGN_VERTICAL_TOP);
  const char* headings[] = {"区分", "シート", "行", "列", "値", "内容"};
  const double widths[] = {8, 10, 6, 5, 24, 60};
  for (int c = 0; c < 6; ++c) {
    worksheet_write_string(ws, 0, c, headings[c], head);
    worksheet_set_column(ws, c, c, widths[c], nullptr);
  }
  lxw_row_t r = 1;
  for (const InputFinding& f : findings) {
    worksheet_write_string(ws, r, 0, LevelText(f.level), body);
    worksheet_write_string(ws, r, 1, f.sheet.c_str(), body);
    if (f.row > 0) worksheet_write_number(ws, r, 2, f.row, body);
    else worksheet_write_blank(ws, r, 2, body);
    if (f.column > 0) worksheet_write_number(ws, r, 3, f.column, body);
    else worksheet_write_blank(ws, r, 3, body);
    worksheet_write_string(ws, r, 4, f.value.c_str(), body);
    worksheet_write_string(ws, r, 5, f.what.c_str(), body);
    ++r;
  }
  worksheet_freeze_panes(ws, 1, 0);
  worksheet_autofilter(ws, 0, 0, r - 1, 5);
  worksheet_set_landscape(ws);
  worksheet_set_paper(ws, 9);
  worksheet_repeat_rows(ws, 0, 0);
  worksheet_fit_to_pages(ws, 1, 0);
  if (workbook_close(wb) != LXW_NO_ERROR) return false;
  std::error_code ec;
  fs::rename(temp, file, ec);
  return !ec;
}

int runCheck(const std::vector<std::string>& args) {
  std::vector<std::string> rest;
  std::optional<fs::path> out;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--out" && i + 1 < args.size()) out = args[++i];
    else rest.push_back(args[i]);
  }
  SiteOptions options;
  std::string error;
  if (!parseSiteOptions(rest, options, error)) return usage(error);
  if (options.positional.size() != 1) return usage(options.positional.empty() ? kSiteMissing : kOneSite);
  SettingsItems settings;
  if (const int status = readSettings(options, settings); status != kOk) return status;
  const fs::path file = workbookOf(options.positional[0]);
  std::vector<InputFinding> findings;
  try {
    findings = CheckInputWorkbook(*excel::openForReading(file), settings);
  } catch (const std::exception& e) {
    std::cerr << "読み込みできません。" << file.string() << " (" << e.what() << ")\n";
    return kRefused;
  }
  for (const InputFinding& f : findings)
    std::cout << LevelText(f.level) << '\t' << f.sheet << '\t' << f.row << '\t' << f.column << '\t' << oneLine(f.value)
              << '\t' << oneLine(f.what) << '\n';
  std::cerr << file.filename().string() << ": " << findings.size() << "件\n";
  try {
    if (out && (!ensureOutputFolder(out->parent_path()) || !writeWorkbook(*out, findings))) {
      std::cerr << "チェック結果を書き込めません: " << out->string() << '\n';
      return kRefused;
    }
  } catch (const text::FileError& e) {
    std::cerr << "チェック結果を書き込めません: " << e.what() << '\n';
    return kRefused;
  }
  return findings.empty() ? kOk : kFound;
}

const bool registered = registerCommand(
    {"check", "check SITE [--out FILE.xlsx] [--settings FILE] [--set ITEM=VALUE]...",
     "checks the input workbook before printing and lists every suspicious cell (level, sheet, row, column, "
     "value, what is wrong); exit 0 when nothing was found, 3 when something was; --out writes the list as a workbook",
     "印刷の前に入力ワークブックを確かめ、疑わしいセルを一覧にします（区分・シート・行・列・値・内容）。"
     "指摘がなければ終了コード 0、あれば 3。--out で一覧をワークブックに書き出します",
     runCheck});

}  // namespace
}  // namespace zamru::cli
