#pragma once
// The owner ledger (一筆調査名寄帳) of the ministry tab, "所有者一覧表（名寄せ）": one line per
// owner and parcel, sorted by owner, with the owner's address cut into its administrative
// parts, written into a workbook of its own ("所有者一覧表.xlsx").
#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

// The shipped list of municipalities that the address columns are split by.
inline constexpr const char* kMunicipalityListFile = "municipalities.tsv";

// `WriteOwnerLedger`: item 165 ("共有者も含めて名寄する。") lists every co-owner under their
// own name with their share. Refuses without data (warning "確認"); a failure goes to the
// shared error report. True when the workbook was produced.
bool WriteOwnerLedger(ExcelContext& excel, const Site& site, const SettingsItems& items);

}  // namespace zamru::reports
