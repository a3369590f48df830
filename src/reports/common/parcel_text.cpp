/*
 * Small formatters that read one parcel's cells and return the text a document prints. Empty input
 * gives empty text, except PresenceFlag, which gives "無", and RemarksOf, which gives an empty
 * cell.
 */
#include "reports/common/parcel_text.h"

#include "text/area_text.h"
#include "text/round_area.h"

namespace zamru::reports {

std::string JoinedColumns(const CellTable& table, int row, int first, int last) {
  std::string out;
  for (int c = first; c <= last; ++c) out += table.at(row, c).asText();
  return out;
}

BranchParts SplitBranch(const Cell& branch) {
  const std::string text = branch.asText();
  // Only text that starts with "-" is split. "3" and "" both give two empty parts.
  if (text.empty() || text[0] != '-') return {};
  return {"-", text.substr(1)};
}

double RemainderBySubtraction(const CellTable& table, int row, double partTotal) {
  // Column 13 is used unless it is empty, then column 12. The difference goes through
  // text::roundArea to two decimals.
  const Cell& base = table.at(row, 13).isEmpty() ? table.at(row, 12) : table.at(row, 13);
  return text::roundArea(base.numericValue() - partTotal, 2, 0);
}

std::string PresenceFlag(const Cell& value) { return value.isEmpty() ? "無" : "有"; }

std::string FloorAreas(const Cell& areas) {
  const std::string text = areas.asText();
  if (text.empty()) return {};
  std::string out;
  size_t start = 0;
  // Example: "12.5/30" first adds "12.5㎡\n" and continues after the slash, then the tail gives
  // "12.5㎡\n30㎡".
  for (size_t slash; (slash = text.find('/', start)) != std::string::npos; start = slash + 1)
    out += text.substr(start, slash - start) + "㎡\n";
  return out + text.substr(start) + "㎡";
}

std::string AreaText(const Cell& area) { return text::formatArea(area.asText()).text; }

std::string LastBranchText(const Cell& lastBranch) {
  if (lastBranch.isEmpty()) return {};
  const std::string text = lastBranch.asText();
  // A number is tested by its value. Text made only of blanks and zeros, such as " 00", also
  // counts as no branch.
  if (lastBranch.isNumber() ? lastBranch.numericValue() == 0 : text.find_first_not_of(" 0") == std::string::npos)
    return {};
  return "-" + text;
}

const Cell& RemarksOf(const CellTable& table, int row, int remarksItem) {
  // A static empty cell lets the function return a reference that stays valid when remarks are
  // off.
  static const Cell kNone;
  if (remarksItem == 1) return table.at(row, 21);
  if (remarksItem == 2) return table.at(row, 23);
  return kNone;
}

}  // namespace zamru::reports
