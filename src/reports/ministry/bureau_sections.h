#pragma once
// The sheets of the 中部地方整備局 tables besides the list; each throws on engine failures.
#include <string>
#include <vector>

#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports::bureau {

// The survey page of one parcel on `sheet` ("調査表" here, "調査書" of the prefecture
// tables): one page a parcel of `rows`, twelve owners on it, more in the co-owner roll.
void WriteParcelSurveySheets(ExcelContext& excel, const Site& site, const SettingsItems& items, const std::string& sheet,
                             const std::vector<int>& rows);
// 共有者名簿: every co-owned parcel of `rows` with all its members, over as many pages as needed.
void WriteCoOwnerRoll(ExcelContext& excel, const Site& site, const std::vector<int>& rows);

}  // namespace zamru::reports::bureau
