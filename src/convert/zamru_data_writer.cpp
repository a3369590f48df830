/*
 * Refuses a target a spreadsheet program seems to have open and a missing template, then loads the
 * template, fills sheet "LAND" and sheet "PERSON", and saves the result under the target name.
 * Library exceptions become ConvertFailure, prefixed with the output file's name.
 */
#include "convert/zamru_data_writer.h"

#include "convert/convert_failure.h"
#include "excel/workbook.h"
#include "excel/workbook_view.h"
#include "excel/worksheet.h"

namespace zamru::convert {
namespace fs = std::filesystem;
namespace {

// LibreOffice and Excel leave a lock file beside a workbook they have open; replacing the
// file under them would lose the user's edits or ours when they save.
bool openElsewhere(const fs::path& target) {
  const std::string name = target.filename().string();
  std::error_code ec;
  // For "ZamruDAT.xlsx" the lock files looked for are ".~lock.ZamruDAT.xlsx#" and
  // "~$ZamruDAT.xlsx" in the same folder.
  return fs::exists(target.parent_path() / fs::path(".~lock." + name + "#"), ec) ||
         fs::exists(target.parent_path() / fs::path("~$" + name), ec);
}

// Rows go in from sheet row 2 on. Empty cells are skipped, so whatever the template holds in those
// cells stays.
template <typename Row>
void writeRows(excel::Worksheet& sheet, const std::vector<Row>& rows) {
  int r = 2;
  for (const auto& row : rows) {
    for (size_t c = 0; c < row.size(); ++c)
      if (!row[c].isEmpty()) sheet.setCell(r, static_cast<int>(c + 1), row[c]);
    ++r;
  }
}

}  // namespace

void WriteZamruData(const fs::path& templateFile, const fs::path& target, const std::vector<LandRow>& land,
                    const std::vector<OwnerRow>& owners) {
  const std::string name = target.filename().string();
  if (openElsewhere(target))
    throw ConvertFailure("「" + name + "」が表計算ソフトで開かれています。閉じてからやり直して下さい。");
  std::error_code ec;
  if (!fs::is_regular_file(templateFile, ec))
    throw ConvertFailure("テンプレート「" + templateFile.filename().string() + "」がプログラムフォルダ " +
                         templateFile.parent_path().string() + " にありません");
  try {
    excel::Workbook book(templateFile);
    writeRows(book.sheet("LAND"), land);
    writeRows(book.sheet("PERSON"), owners);
    // The book is loaded from the template and saved under the target path, so the template file
    // itself is not written.
    book.saveAs(target);
  } catch (const excel::ExcelError& e) {
    throw ConvertFailure(name + ": " + e.what());
  } catch (const std::exception& e) {
    throw ConvertFailure(name + " を書き込めません: " + e.what());
  }
}

}  // namespace zamru::convert
