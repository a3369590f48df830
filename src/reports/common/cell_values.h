#pragma once
// Items and table values as document cells: what every generator writes the same way.
#include <string>

#include "reports/engine/report_context.h"
#include "settings/settings_items.h"
#include "text/cell.h"

namespace zamru::reports {

// An item as a worksheet value (empty, number or text; a date as its text "2024/10/01").
Cell ItemCell(const SettingsItems& items, int index);
// `EraDate` of a value, as text ("令和6年5月1日"); anything that is no date as it is.
std::string EraText(const Cell& value);
// A table value into a cell: dates as the date text a spreadsheet shows for them (a bare
// serial number would be meaningless on a form), everything else as it is.
void WriteValue(ExcelContext& excel, int row, int col, const Cell& value);
// A date or time (a date cell, or text that reads as one) formatted with `pattern` ("m/d",
// "h:nn"); any other value as the text it holds ("未定", "午前"), so a note typed where a
// date belongs is printed, not lost. An empty pattern means "as entered": the text form
// the witness-date list shows ("2024/05/01", "9:30:00").
std::string FormatIfDate(const Cell& value, std::string_view pattern);

}  // namespace zamru::reports
