#pragma once
// The prefecture's fixed-form boundary confirmation letter (土地境界立会確認書), sheet
// "立会確認書（県）": one letter per parcel that lists neighbours, with the parcel and its
// owner at the top and the neighbouring parcels and their owners below, each with a field
// for the signature; a longer neighbour list continues on a copy of the letter.
#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

inline constexpr const char* kConfirmationSheet = "立会確認書（県）";

// Items of Dialog6 "立会確認書詳細設定".
inline constexpr int kOwnerInCornerItem = 89;   // "所有者を隅に出力する。"
inline constexpr int kWitnessDateItem = 90;     // "立会日時を出力する。"
inline constexpr int kLetterAddresseeItem = 91; // "宛先" (the office the letter goes to)

// Writes the letters on the open working copy and deletes the template letter. Throws on
// engine failures.
void WriteConfirmationLetters(ExcelContext& excel, const Site& site, const SettingsItems& items);

}  // namespace zamru::reports
