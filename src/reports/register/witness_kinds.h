#pragma once
// The five kinds of the witness list, each on its own sheet (selected by the caller) and
// fed the same sorted entries.
#include <string>
#include <vector>

#include "data/site.h"
#include "reports/engine/report_context.h"
#include "reports/register/witness_entries.h"
#include "settings/settings_items.h"

namespace zamru::reports::witness {

// Kinds 0 and 1: the page block of `rowsPerPage` lines from row 4.
void WriteStandardList(ExcelContext& excel, const Site& site, const SettingsItems& items,
                       const std::vector<Entry>& entries, int rowsPerPage);
// Kind 2: the day's schedule in time order.
void WriteSchedule(ExcelContext& excel, const Site& site, const SettingsItems& items,
                   const std::vector<Entry>& entries, const std::string& municipality);
// Kind 3: a notice per owner and the consultation consent forms.
void WriteNoticesAndConsents(ExcelContext& excel, const Site& site, const SettingsItems& items,
                             const std::vector<Entry>& entries, const std::string& municipality);
// Kind 4: the check list, one line per parcel.
void WriteCheckList(ExcelContext& excel, const Site& site, const SettingsItems& items,
                    const std::vector<Entry>& entries);

}  // namespace zamru::reports::witness
