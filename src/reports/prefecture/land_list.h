#pragma once
// The prefecture land list (土地調査表（一覧表）), sheet "一覧表": one line per parcel with
// owner, location, registered data and the surveyed parts, grouped by registered owner
// with a subtotal per owner, or by place; an optional co-owner page after each list page.
#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"
#include "text/area_check.h"

namespace zamru::reports {

inline constexpr const char* kLandListSheet = "一覧表";
inline constexpr const char* kOldLandListSheet = "旧一覧表";

// Writes the list on the open working copy's sheet "一覧表" and deletes its two model
// pages. `tolerance` is the batch's area tolerance (item 130). Throws on engine failures.
void WriteLandList(ExcelContext& excel, const Site& site, const SettingsItems& items,
                   const text::AreaTolerance& tolerance);

}  // namespace zamru::reports
