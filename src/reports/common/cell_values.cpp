#include "reports/common/cell_values.h"

#include "text/date_format.h"
#include "text/date_reading.h"

namespace zamru::reports {

Cell ItemCell(const SettingsItems& items, int index) {
  const auto& item = items.get(index);
  if (const auto* n = std::get_if<double>(&item)) return Cell::fromNumber(*n);
  if (const auto* s = std::get_if<std::string>(&item)) return Cell::fromText(*s);
  if (std::holds_alternative<std::monostate>(item) || std::holds_alternative<NullItem>(item)) return Cell{};
  // A date of an old installation's file becomes the text a date typed in a dialog has
  // ("2024/10/01"), so the era formatting reads it and a plain cell shows it as a date.
  return Cell::fromText(items.text(index));
}

std::string EraText(const Cell& value) { return text::eraDate(value).asText(); }

void WriteValue(ExcelContext& excel, int row, int col, const Cell& value) {
  if (value.isDate()) excel.setCell(row, col, value.asText());
  else excel.setCell(row, col, value);
}

std::string FormatIfDate(const Cell& value, std::string_view pattern) {
  if (pattern.empty()) return value.asText();
  if (const auto serial = text::dateValue(value)) return text::formatDate(*serial, pattern);
  return value.asText();
}

}  // namespace zamru::reports
