#pragma once
// The optional sheet "詳細設定" of an input workbook: column B of rows 2-7 and 12-18
// carries survey dates, surveyor and list settings into the option items.
#include "excel/workbook_view.h"
#include "settings/settings_items.h"

namespace zamru {

inline constexpr const char* kDetailSettingsSheet = "詳細設定";

// Returns false, changing nothing, when the workbook has no such sheet.
bool ApplyDetailSettings(const excel::WorkbookView& book, SettingsItems& settings);

}  // namespace zamru
