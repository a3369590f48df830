#pragma once
// The prefecture land record (土地調書): the land to be acquired, parcel by parcel in
// location and owner order, with the registered and current categories, the registered,
// acquired and remaining areas, every owner (co-owners with their shares), the holders of
// other rights (乙区) and the remarks; a total line at the end. Item 78 chooses the paper:
// 0 "土地調書A4" (A4 landscape, 20 lines), 1 "土地調書A3" (A3 landscape, 30 lines).
#include <string>

#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

inline constexpr const char* kLandRecordSheetA4 = "土地調書A4";
inline constexpr const char* kLandRecordSheetA3 = "土地調書A3";

// Items of Dialog4 "土地調書詳細設定".
inline constexpr int kLandRecordDateItem = 75;       // "作成年月日"
inline constexpr int kLandRecordUndertakerItem = 77; // "起業者名"
inline constexpr int kLandRecordPaperItem = 78;      // "用紙": 0 A4, 1 A3

std::string LandRecordSheetName(const SettingsItems& items);

// Writes the record on the open working copy and deletes its page block. Throws on engine
// failures.
void WriteLandRecord(ExcelContext& excel, const Site& site, const SettingsItems& items);

}  // namespace zamru::reports
