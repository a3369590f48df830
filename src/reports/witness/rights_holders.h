#pragma once
// The rights-holder documents of "権利調査ORG.xlsx": the confirmation list (権利者確認調書一覧表,
// one line per rights holder and one for a deceased holder's presumed heir) and the survey
// (権利者調査表, a page per holder with the members of the holder's heir group).
#include <string>

#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

struct RightsHolderChoices {
  bool chk11 = false;  // 権利者確認調書一覧表
  bool chk12 = false;  // 権利者調査表
};

// True when person `p` is a rights holder of the documents: the rights column (Persons
// column 10) is not empty and holds the marker of item 96 (an empty marker takes all).
bool IsRightsHolder(const Site& site, const SettingsItems& items, int p);

// `RightsHolderDocuments`: refuses without data or with neither box ticked (warning
// "確認"); otherwise writes the ticked documents into "権利調査.xlsx" and hands it over.
bool RightsHolderDocuments(ExcelContext& excel, const Site& site, const SettingsItems& items,
                           const RightsHolderChoices& choices);

}  // namespace zamru::reports
