#pragma once
// 立会人名簿 of the ministry edition (box "立会人名簿" of the tab "国交省"): one line a parcel
// in table order with the owner who attends, the parcel, its neighbours and the witness
// date, in a workbook of its own made from "立会人名簿ORG.xlsx".
#include <string>

#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

// `WriteWitnessListMinistry`: refuses without data (warning "確認"); `municipality` is the
// target municipality of the window (Text2), whose parcels are printed without it. A
// failure goes to the shared error report. True when the workbook was produced.
bool WriteWitnessListMinistry(ExcelContext& excel, const Site& site, const SettingsItems& items,
                              const std::string& municipality);

}  // namespace zamru::reports
