#pragma once
// Runs of the witness documents (その他 tab) on hand-made or sample sites, each in a fresh
// folder, with the finished workbook opened for reading; and small letter templates
// written with libxlsxwriter so that a test states its own layout sheet.
#include <xlsxwriter.h>

#include <functional>

#include "reports/witness/confirmation_letters.h"
#include "reports/witness/consent_lists.h"
#include "reports/witness/request_letters.h"
#include "reports/witness/rights_holders.h"
#include "data/orders.h"
#include "survey_fixture.h"

namespace zamru::test {

// A letter template: sheet 1 "letter" with `rows` rows, each row's column A holding
// "テンプレート行 r" (so copied rows are visible), sheet 2 "layout" with column C from C2.
inline std::filesystem::path letterTemplate(const std::string& name, int rows, const std::vector<std::string>& columnC,
                                            const std::vector<std::pair<std::string, std::string>>& extraCells = {}) {
  const auto file = scratchDir("template-" + name) / "letter.xlsx";
  lxw_workbook* book = workbook_new(file.c_str());
  lxw_worksheet* letter = workbook_add_worksheet(book, "letter");
  for (int r = 1; r <= rows; ++r)
    worksheet_write_string(letter, r - 1, 0, ("テンプレート行 " + std::to_string(r)).c_str(), nullptr);
  for (const auto& [at, text] : extraCells) {
    lxw_row_t row;
    lxw_col_t col;
    row = lxw_name_to_row(at.c_str());
    col = lxw_name_to_col(at.c_str());
    worksheet_write_string(letter, row, col, text.c_str(), nullptr);
  }
  lxw_worksheet* layout = workbook_add_worksheet(book, "layout");
  for (size_t i = 0; i < columnC.size(); ++i)
    if (!columnC[i].empty()) worksheet_write_string(layout, static_cast<lxw_row_t>(i + 1), 2, columnC[i].c_str(), nullptr);
  workbook_close(book);
  return file;
}

// Runs `generate` in a fresh folder and opens `output` for reading when it was produced.
inline std::unique_ptr<SurveyRun> runWitness(const std::string& name, const std::string& output,
                                             const std::function<bool(reports::ExcelContext&)>& generate,
                                             bool expectProduced = true) {
  auto run = std::make_unique<SurveyRun>();
  const auto dir = scratchDir("witness-" + name);
  reports::setProgramFolder(programDir());
  reports::ExcelContext context(run->host, dir);
  const bool produced = generate(context);
  EXPECT_EQ(produced, expectProduced) << (run->host.messages.empty() ? "" : run->host.messages.front().text);
  run->file = dir / output;
  if (produced) run->book = std::make_unique<excel::Workbook>(run->file);
  return run;
}

}  // namespace zamru::test
