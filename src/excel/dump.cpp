#include "excel/dump.h"

#include <algorithm>

#include "excel/workbook.h"
#include "excel/worksheet.h"

namespace zamru::excel {

std::string escapeDumpText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out;
}

void dumpSheet(Worksheet& sheet, std::ostream& out) {
  const std::string prefix = escapeDumpText(sheet.name());
  for (const auto& [row, col] : sheet.valuePositions()) {
    const Cell v = sheet.cell(row, col);
    if (!v.isEmpty()) out << prefix << '!' << cellName(row, col) << '\t' << escapeDumpText(v.asText()) << '\n';
  }
  auto merges = sheet.merges();
  std::sort(merges.begin(), merges.end(), [](const RangeRef& a, const RangeRef& b) {
    return std::tie(a.first.row, a.first.col) < std::tie(b.first.row, b.first.col);
  });
  for (const auto& m : merges) out << prefix << "!merge\t" << rangeName(m) << '\n';
  const auto breaks = sheet.rowBreaks();
  if (!breaks.empty()) {
    out << prefix << "!breaks\t";
    for (size_t i = 0; i < breaks.size(); ++i) out << (i ? "," : "") << breaks[i];
    out << '\n';
  }
  for (const auto& t : sheet.textBoxTexts()) out << prefix << "!textbox\t" << escapeDumpText(t) << '\n';
}

void dumpWorkbook(const std::filesystem::path& file, const std::string& sheet, std::ostream& out) {
  Workbook book(file);
  if (!sheet.empty()) return dumpSheet(book.sheet(sheet), out);
  for (const auto& name : book.sheetNames()) {
    auto* ws = book.findSheet(name);
    if (ws) dumpSheet(*ws, out);
  }
}

}  // namespace zamru::excel
