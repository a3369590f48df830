#pragma once
// Boundary witness confirmation letters (境界立会確認書) on the user's own letter template:
// one letter for every parcel with neighbours listed, with the parcel, its owner as
// addressee, its co-owners and its neighbours with their owners; a neighbour list longer
// than the letter's slots continues on a copy of the letter.
#include "data/site.h"
#include "reports/common/user_template.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

inline constexpr UserTemplateKind kConfirmationLetterTemplate{88, "\\立会確認書.xls",
                                                              "立会確認書の設定条件が正しくありません。"};

// `ConfirmationLetters`: refuses without data or without a usable template (warning
// "確認"); otherwise writes the letters into "立会確認書.xlsx" in the site folder and hands
// it over. True when a workbook was produced.
bool ConfirmationLetters(ExcelContext& excel, const Site& site, const SettingsItems& items);

}  // namespace zamru::reports
