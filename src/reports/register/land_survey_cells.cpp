#include "reports/register/land_survey_cells.h"

#include <cmath>

#include "text/date_format.h"

namespace zamru::reports::survey {

Cell itemCell(const SettingsItems& items, int index) {
  const auto& item = items.get(index);
  if (const auto* n = std::get_if<double>(&item)) return Cell::fromNumber(*n);
  if (const auto* s = std::get_if<std::string>(&item)) return Cell::fromText(*s);
  return Cell{};
}

std::string eraText(const Cell& value) { return text::eraDate(value).asText(); }

std::string joinedColumns(const Site& site, int r, int first, int last) {
  std::string out;
  for (int c = first; c <= last; ++c) out += site.land(r, c).asText();
  return out;
}

void writeValue(reports::ExcelContext& excel, int row, int col, const Cell& value) {
  if (value.isDate()) excel.setCell(row, col, value.asText());
  else excel.setCell(row, col, value);
}

int placeRow(const Site& site, int i) { return Site::rowOfEntry(site.placeOrder[i], kPlaceOrderRowAt); }

SerialNumbers::SerialNumbers(const SettingsItems& items)
    : printed_(items.integer(47) == 1),
      renumber_(items.number(37) != 0),
      counter_(static_cast<long long>(std::trunc(items.number(37))) - 1) {}

Cell SerialNumbers::next(const Site& site, int landRow) {
  if (!renumber_) return site.land(landRow, 29);
  return Cell::fromNumber(static_cast<double>(++counter_));
}

}  // namespace zamru::reports::survey
