/*
 * Shared readers for the cadastral sheets: record order, the survey-state flag, and texts built
 * from Land cells, owner lookups and column 38.
 */
#include "reports/cadastral/cadastral_records.h"

#include "reports/common/co_owner_text.h"
#include "reports/common/person_lookup.h"

namespace zamru::reports::cadastral {

// With Check4 the rows are simply 1..landCount. Otherwise each place-order key from 1 to landCount
// is mapped back to its Land row.
std::vector<int> RecordRows(const Site& site, const DocumentChoices& choices) {
  std::vector<int> rows;
  rows.reserve(static_cast<size_t>(site.landCount));
  for (int i = 1; i <= site.landCount; ++i)
    rows.push_back(choices.check4 ? i : LandRowOf(site, site.placeOrder[i], kPlaceOrderRowAt));
  return rows;
}

bool AfterSurvey(const SettingsItems& items) { return items.integer(150) == 1; }

std::string OwnerAddress(const Site& site, int row) {
  return PersonCell(site, OwnerOf(site, site.landTable, row), 6).asText();
}

std::string OwnerName(const Site& site, int row) { return OwnerWithOthers(site, site.landTable, row); }

std::string OwnerAddressAndName(const Site& site, int row) {
  return OwnerAddress(site, row) + "\n" + OwnerName(site, row);
}

std::string OwnerAfterSurvey(const Site& site, int row) {
  const std::string address = site.land(row, 43).asText(), name = site.land(row, 44).asText();
  // When only one part is given the line feed is still added, so a name alone gives "\n" followed
  // by the name.
  return address.empty() && name.empty() ? std::string() : address + "\n" + name;
}

std::string AreaWithUnit(const Cell& area) { return area.isEmpty() ? std::string() : area.asText() + "㎡"; }

// ChkFDU decides what column 38 holds, so only one of this and RealEstateNumber ever returns its
// text.
std::string ChangeDetail(const Site& site, const DocumentChoices& choices, int row) {
  return choices.chkFDU ? std::string() : site.land(row, kColChangeDetail).asText();
}

std::string RealEstateNumber(const Site& site, const DocumentChoices& choices, int row) {
  return choices.chkFDU ? site.land(row, kColChangeDetail).asText() : std::string();
}

}  // namespace zamru::reports::cadastral
