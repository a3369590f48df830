/*
 * Writes one sheet or a whole workbook in the dump text form. Each line is led by the escaped
 * sheet name. dumpSheet lists cell values, then merges, manual row breaks, and text boxes with
 * their places. dumpWorkbook opens the file itself and walks the sheets in workbook order, writing
 * a single marker line for each chart sheet.
 */
#include "excel/dump.h"

#include "excel/workbook.h"
#include "excel/worksheet.h"
#include "text/escape.h"

namespace zamru::excel {

void dumpSheet(Worksheet& sheet, std::ostream& out) {
  const std::string prefix = text::escapeForDump(sheet.name());
  // A listed position whose cell reads as empty is skipped.
  for (const auto& [row, col] : sheet.valuePositions()) {
    const Cell v = sheet.cell(row, col);
    if (!v.isEmpty()) out << prefix << '!' << cellName(row, col) << '\t' << text::escapeForDump(v.asText()) << '\n';
  }
  for (const auto& m : sheet.merges()) out << prefix << "!merge\t" << rangeName(m) << '\n';
  const auto breaks = sheet.rowBreaks();
  if (!breaks.empty()) {
    out << prefix << "!breaks\t";
    for (size_t i = 0; i < breaks.size(); ++i) out << (i ? "," : "") << breaks[i];
    out << '\n';
  }
  const auto texts = sheet.textBoxTexts();
  const auto places = sheet.textBoxPlaces();
  // Texts and places are paired by index; if places is shorter, the place field is left empty.
  for (size_t i = 0; i < texts.size(); ++i)
    out << prefix << "!textbox\t" << (i < places.size() ? places[i] : "") << '\t' << text::escapeForDump(texts[i]) << '\n';
}

void dumpWorkbook(const std::filesystem::path& file, const std::string& sheet, std::ostream& out) {
  Workbook book(file);
  if (!sheet.empty()) return dumpSheet(book.sheet(sheet), out);
  for (const auto& name : book.sheetNames()) {
    if (!book.isWorksheet(name)) {
      out << text::escapeForDump(name) << "!chartsheet\n";  // a chart has no cells to list
      continue;
    }
    // A worksheet name for which findSheet returns null is skipped without output.
    if (auto* ws = book.findSheet(name)) dumpSheet(*ws, out);
  }
}

}  // namespace zamru::excel
