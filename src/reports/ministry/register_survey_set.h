#pragma once
// The second ministry set, "国交省２ (調査表・立会整理簿・承諾書・承諾書目次）": four related
// documents in one workbook ("ORGCOPY2.xlsx" from "国交省2ORG.xlsx"): the land register
// survey table by district, the witness arrangement register by drawing, the boundary
// consent letters by drawing and owner, and their table of contents.
#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

inline constexpr const char* kRegisterSurveySheet = "土地登記簿調査表";
inline constexpr const char* kWitnessRegisterSheet = "立会整理簿";
inline constexpr const char* kConsentLetterSheet = "承諾書";
inline constexpr const char* kConsentContentsSheet = "境界承諾書目次";

// `WriteMinistryRegisterSet`: item 1 splits co-owners' names from their shares, item 76
// ("所有者欄は鉛筆で記入する。") leaves the consent letters' owner columns to the pencil.
// Refuses without data (warning "確認"); a failure goes to the shared error report. True
// when the workbook was produced.
bool WriteMinistryRegisterSet(ExcelContext& excel, const Site& site, const SettingsItems& items);

}  // namespace zamru::reports
