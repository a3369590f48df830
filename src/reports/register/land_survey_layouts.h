#pragma once
// The two layouts of the land survey table, each on its own sheet.
#include <string>

#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports::survey {

// Each writes on the context's current sheet, which the caller has selected.
void WriteLayoutA(reports::ExcelContext& excel, const Site& site, const SettingsItems& items);
void WriteLayoutB(reports::ExcelContext& excel, const Site& site, const SettingsItems& items, bool farmForm);

}  // namespace zamru::reports::survey
