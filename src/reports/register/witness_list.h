#pragma once
// The witness list (立会人名簿) of the common-edition batch: the parcels whose boundaries
// are inspected, owner by owner or by the time of the inspection, in one of five kinds
// chosen in Dialog5 (item 79), optionally only those of one inspection date and time
// (items 81 and 82).
#include <string>
#include <vector>

#include "data/site.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

inline constexpr const char* kWitnessSheet = "立会名簿";
inline constexpr const char* kWitnessSheetPortrait = "立会名簿2";
inline constexpr const char* kWitnessSheetVertical = "立会名簿縦";
inline constexpr const char* kWitnessSheetSchedule = "立会名簿特1";
inline constexpr const char* kWitnessSheetNotice = "立会通知";
inline constexpr const char* kWitnessSheetConsent = "協議同意書";
inline constexpr const char* kWitnessSheetCheck = "立会チェック";

// Every sheet of the witness list kinds, in template order.
const std::vector<std::string>& WitnessSheets();
// Item 79; a value outside 0..4 reads as 0.
int WitnessKind(const SettingsItems& items);
// The sheets the chosen kind writes on.
std::vector<std::string> WitnessSheetsUsed(const SettingsItems& items);

// `WriteWitnessListCommon`. `municipality` is the main window's target municipality
// (item 101), printed by the time schedule and the consent forms. Nothing is written when
// no parcel matches the date and time chosen (false). Throws on engine failures.
bool WriteWitnessListCommon(ExcelContext& excel, const Site& site, const SettingsItems& items,
                            const std::string& municipality);

}  // namespace zamru::reports
