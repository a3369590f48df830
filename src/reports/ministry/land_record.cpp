/*
 * Builds the land record workbook. After the data and choice checks it opens one working copy and
 * picks the parcels in place order, keeping only 田 or 畑 parcels when farmland is chosen. It totals
 * their areas and writes each sheet that LandRecordSheetsFor returns through the section writers.
 * With item 12 on, a layout sheet is split into one copied sheet per owner group in
 * RegisterOwnerOrder. Template sheets the run leaves unwritten are collected for finishDocument.
 */
#include "reports/ministry/land_record.h"
#include "reports/common/start_checks.h"

#include <algorithm>
#include <set>

#include "excel/workbook.h"
#include "reports/common/person_lookup.h"
#include "reports/common/sheet_names.h"
#include "reports/engine/report_working_copy.h"
#include "reports/ministry/land_record_sections.h"
#include "text/shared_messages.h"

namespace zamru::reports {

namespace {

// The owner group of a RegisterOwnerOrder entry: the owner and the co-ownership group.
constexpr std::size_t kOwnerGroupWidth = 9;

// Item 9 indexes kLandRecordSheets, and anything outside 0 to 2 falls back to index 0, so a value
// of 5 gives "A3".
std::string recordLayout(const SettingsItems& items) {
  const int paper = items.integer(9);
  return kLandRecordSheets[paper >= 0 && paper <= 2 ? paper : 0];
}

struct OwnerSheet {
  std::string name;
  std::vector<int> rows;
};

// Item 12: the parcels grouped by owner in RegisterOwnerOrder, each group named "n_氏名"
// after its owner of record.
std::vector<OwnerSheet> ownerSheets(const Site& site, const std::vector<bool>& printed) {
  std::vector<OwnerSheet> sheets;
  // Seeded with the template's own sheet names, so no owner sheet can take one of them.
  std::set<std::string> taken = {"A3", "A4", "11-2", "総括"};
  std::string previous;
  for (int i = 1; i <= site.landCount; ++i) {
    const std::string& entry = site.registerOwnerOrder[i];
    const int r = LandRowOf(site, entry, kRegisterOwnerOrderRowAt);
    if (!printed[r]) continue;
    // These 9 characters hold the owner and the co-ownership group, so one owner's sole and shared
    // parcels get separate sheets. A new sheet starts whenever this prefix differs from that of
    // the previous printed entry.
    const std::string key = entry.substr(0, kOwnerGroupWidth);
    if (sheets.empty() || key != previous) {
      const std::string wanted = std::to_string(sheets.size() + 1) + "_" + site.land(r, 32).asText();
      sheets.push_back({UniqueSheetName(wanted, taken), {}});
      previous = key;
    }
    sheets.back().rows.push_back(r);
  }
  return sheets;
}

}  // namespace

LandRecordSelection LandRecordSelectionOf(int cmb1) {
  return cmb1 == 1 || cmb1 == 2 ? static_cast<LandRecordSelection>(cmb1) : LandRecordSelection::AllParcels;
}

std::vector<std::string> LandRecordSheetsFor(const LandRecordChoices& choices, const SettingsItems& items) {
  std::vector<std::string> sheets;
  if (choices.record) sheets.push_back(recordLayout(items));
  // The list sheet is not added twice: with item 9 giving "11-2" and both boxes ticked, the result
  // is just ["11-2"].
  if (choices.list && (sheets.empty() || sheets.front() != kLandRecordListSheet)) sheets.emplace_back(kLandRecordListSheet);
  if (choices.any() && choices.selection == LandRecordSelection::WithSummary) sheets.emplace_back(kLandRecordSummarySheet);
  return sheets;
}

bool WriteMinistryLandRecord(ExcelContext& excel, const Site& site, const SettingsItems& items,
                             const LandRecordChoices& choices) {
  Host& host = excel.host();
  if (!HasDataOrWarn(excel.host(), site)) return false;
  if (!AnyChosenOrWarn(host, choices.any())) return false;
  excel.startBatch(items);
  return runReport(excel, [&] {
    excel.openWorkingCopy(programTemplate("\\国土地調書.xls"), "\\土地調書.xls");
    excel.showProgress("土地調書を出力中");
    const bool farmland = choices.selection == LandRecordSelection::FarmlandOnly;
    // Indexed by land row from 1 to landCount, with slot 0 unused; it marks the place-order
    // selection for ownerSheets.
    std::vector<bool> printed(site.landCount + 1, false);
    std::vector<int> placeRows;
    for (int i = 1; i <= site.landCount; ++i) {
      const int r = LandRowOf(site, site.placeOrder[i], kPlaceOrderRowAt);
      if (farmland && !land_record::IsFarmland(site, r)) continue;
      printed[r] = true;
      placeRows.push_back(r);
    }
    land_record::AreaTotals all;
    // The grand total over every selected parcel; it is used only on the last of several owner
    // sheets.
    for (int r : placeRows) all.add(land_record::ParcelTotals(site, items, r));

    const std::vector<std::string> produced = LandRecordSheetsFor(choices, items);
    std::vector<std::string> unused;
    // Template sheets missing from this run's output, passed to finishDocument; a split layout
    // sheet is added once its copies are written.
    for (const char* s : {"A3", "A4", "11-2", "総括"})
      if (std::find(produced.begin(), produced.end(), s) == produced.end()) unused.emplace_back(s);
    for (const std::string& sheet : produced) {
      if (sheet == kLandRecordSummarySheet) {
        land_record::WriteRecordSummary(excel, site, items, placeRows);
      } else if (sheet != kLandRecordListSheet && items.integer(12) == 1) {
        // One sheet per owner, copied from the layout's sheet, which then goes.
        const std::vector<OwnerSheet> owners = ownerSheets(site, printed);
        for (std::size_t k = 0; k < owners.size(); ++k) {
          excel.workbook().copySheet(sheet, sheet, owners[k].name);
          // With a single owner sheet, its own 計 already covers every parcel, so 総計 is written
          // only when there are two or more sheets.
          const bool last = k + 1 == owners.size() && owners.size() > 1;
          land_record::WriteRecordSheet(excel, site, items, sheet, owners[k].name, owners[k].rows, last ? &all : nullptr);
        }
        unused.push_back(sheet);
      } else {
        // An unsplit sheet prints every selected parcel in place order, with no grand total.
        land_record::WriteRecordSheet(excel, site, items, sheet, sheet, placeRows, nullptr);
      }
    }
    excel.finishDocument(unused);
  });
}

}  // namespace zamru::reports
