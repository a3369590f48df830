#pragma once
// The land list in the form used until 1994 (旧一覧表), sheet "旧一覧表": one line per parcel
// and acquired part, each parcel marked "全筆" (taken whole), "地積更正" (taken whole at the
// corrected area of the survey map) or "分筆" (split; the parts and the remainders on their
// own lines); a subtotal "      合計" per registered owner and the grand total "     総合計".
#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

// Writes the old list (item 56) on the open working copy and deletes its page block. Its
// heading carries items 50-53 and the fiscal year of item 57.
// Item 58 lists in place order, without owner subtotals. Throws on engine failures.
void WriteOldLandList(ExcelContext& excel, const Site& site, const SettingsItems& items);

}  // namespace zamru::reports
