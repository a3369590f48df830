#pragma once
// The order lists the documents walk: fixed-layout key texts ending in the Land row
// number, sorted as text, so that records themselves are never sorted.
#include <optional>
#include <string>

#include "data/site.h"
#include "host/host.h"
#include "settings/settings_items.h"

namespace zamru {

// PlaceOrder, RegisterOwnerOrder, OwnerOrder, WitnessDates and WitnessTimes from the
// current Land rows, with the status texts of the sorting stages. Item 0 chooses the
// place order (0 input order, 1 by lot with 字, 2 by lot without 字). Throws
// CapacityError when there are more than 200 distinct witness dates or times.
void BuildOrders(Site& site, const SettingsItems& settings, Host& host);
// "土地= N 所有者= M", the counts status panel 3 shows once the lists are built.
std::string CountsText(const Site& site);

// LocationOwnerOrder, which only the prefecture documents need.
void BuildLocationOrder(Site& site);
// The same list built for a document that only reads the site.
KeyList LocationOwnerOrderOf(const Site& site);

// The key fields, for code that builds its own lists in the same layout.
std::string TextKeyField(const Cell& cell);            // 10 characters
std::string OazaKeyField(const Cell& oaza);            // 10 characters
std::string LotKeyField(const Cell& lead, const Cell& main);  // 6 digits

// The number a lot (Land columns 7 and 8) sorts by: the lot text as a number, or the
// digits in it; the key holds 0 to kLotKeyMax.
double LotSortNumber(const Cell& lead, const Cell& main);
inline constexpr double kLotKeyMax = 999999;

// A lot or branch number that its key cannot hold (a negative lot, seven digits,
// 1E+308, a branch beyond 9999) would sort the parcel anywhere; the loader refuses it
// and the input check lists it. The column (8 lot, 9 branch) and the reason.
struct LotKeyProblem {
  int column = 0;
  std::string reason;
};
std::optional<LotKeyProblem> FindLotKeyProblem(const Cell& lead, const Cell& main, const Cell& branch);

}  // namespace zamru
