#pragma once
// Boundary witness request letters (立会依頼書) on the user's own letter template: one letter
// per owner or co-owner and witness time on the chosen witness day, naming the first parcel
// and listing the others.
#include <string>
#include <string_view>

#include "data/site.h"
#include "reports/common/user_template.h"
#include "reports/document_choices.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

inline constexpr UserTemplateKind kRequestLetterTemplate{87, "\\立会依頼書.xls", "立会依頼書の設定条件が正しくありません。"};
inline constexpr std::string_view kNoWitnessDateMessage = "立会依頼書の出力では、必ず立会日を指定して下さい。";

// True when the parcel's witness date (Land column 33) is the day chosen in the window
// (TICMB). A date typed as "2024/5/1" and one stored as a date cell are the same day.
bool IsOnWitnessDay(const Cell& witnessDate, std::string_view chosen);

// `WitnessRequestLetters`: refuses without data, without a witness date or without a usable
// template (warning "確認"); otherwise writes the letters into "立会依頼書.xlsx" in the site
// folder and hands it over. True when a workbook was produced.
bool WitnessRequestLetters(ExcelContext& excel, const Site& site, const SettingsItems& items,
                           const DocumentChoices& window);

}  // namespace zamru::reports
