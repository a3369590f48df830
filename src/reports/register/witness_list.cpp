/*
 * Chooses the witness list's kind from item 79, maps it to its sheets and its entry order, and
 * dispatches to that kind's writer. WriteWitnessListCommon collects the entries first, then
 * selects the first used sheet before writing, so the writer starts on its own sheet.
 */
#include "reports/register/witness_list.h"

#include "reports/register/witness_kinds.h"

namespace zamru::reports {

using witness::EntryOrder;

const std::vector<std::string>& WitnessSheets() {
  static const std::vector<std::string> sheets = {kWitnessSheet,         kWitnessSheetPortrait, kWitnessSheetVertical,
                                                  kWitnessSheetSchedule, kWitnessSheetNotice,   kWitnessSheetConsent,
                                                  kWitnessSheetCheck};
  return sheets;
}

int WitnessKind(const SettingsItems& items) {
  const int kind = items.integer(79);
  // For example, 7 or -1 reads as 0, the standard list, which is why each switch on the kind falls
  // back to kind 0 through default.
  return kind >= 0 && kind <= 4 ? kind : 0;
}

std::vector<std::string> WitnessSheetsUsed(const SettingsItems& items) {
  switch (WitnessKind(items)) {
    case 1: return {kWitnessSheetVertical};
    case 2: return {kWitnessSheetSchedule};
    case 3: return {kWitnessSheetNotice, kWitnessSheetConsent};
    case 4: return {kWitnessSheetCheck};
    // Kind 0 uses the portrait sheet when item 109 is 1, otherwise the landscape one.
    default: return {items.integer(109) == 1 ? kWitnessSheetPortrait : kWitnessSheet};
  }
}

bool WriteWitnessListCommon(ExcelContext& excel, const Site& site, const SettingsItems& items,
                            const std::string& municipality) {
  const int kind = WitnessKind(items);
  const EntryOrder order = kind == 2   ? EntryOrder::TimeRowOwner
                           : kind == 3 ? EntryOrder::DateTimeRowOwner
                                       : EntryOrder::OwnerTimeRow;
  const std::vector<witness::Entry> entries = witness::SelectedEntries(site, items, order);
  // This returns before selecting a sheet or writing any cell.
  if (entries.empty()) return false;
  excel.selectSheet(WitnessSheetsUsed(items).front());
  switch (kind) {
    // Lines per page are 68 for the dense portrait form, and 25 (portrait) or 15 (landscape) for
    // kind 0.
    case 1: witness::WriteStandardList(excel, site, items, entries, 68); break;
    case 2: witness::WriteSchedule(excel, site, items, entries, municipality); break;
    case 3: witness::WriteNoticesAndConsents(excel, site, items, entries, municipality); break;
    case 4: witness::WriteCheckList(excel, site, items, entries); break;
    default: witness::WriteStandardList(excel, site, items, entries, items.integer(109) == 1 ? 25 : 15);
  }
  return true;
}

}  // namespace zamru::reports
