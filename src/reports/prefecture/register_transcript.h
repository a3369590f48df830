#pragma once
// The land register transcript (土地登記簿転写簿): per parcel the title section (表題部),
// the ownership entries (甲区) with receipt and cause, and the other rights (乙区) as
// registered. Item 62 chooses the form: 0 "転写簿" (the register's present headings),
// 1 "転写簿1" (the older 表示欄/甲区欄/乙区欄 headings); both hold the same cells.
#include <string>

#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

inline constexpr const char* kTranscriptSheet = "転写簿";
inline constexpr const char* kTranscriptSheetOld = "転写簿1";

// Items of Dialog3 "転写簿詳細設定".
inline constexpr int kTranscriptSurveyDateItem = 60;  // "調査年月日" (also from 詳細設定 row 2)
inline constexpr int kTranscriptSurveyorItem = 61;    // "調査者"
inline constexpr int kTranscriptFormItem = 62;        // "様式": 0 転写簿, 1 転写簿1

std::string TranscriptSheetName(const SettingsItems& items);

// Writes one transcript (a page, more while ownership entries remain) per parcel in
// location and owner order. Throws on engine failures.
void WriteRegisterTranscript(ExcelContext& excel, const Site& site, const SettingsItems& items);

}  // namespace zamru::reports
