#pragma once
// What every kind of the witness list shares: the parcels of the chosen inspection date
// and time as sorted `WitnessEntry` texts, the title, and the date and time a line shows.
#include <string>
#include <vector>

#include "data/key_list.h"
#include "data/site.h"
#include "settings/settings_items.h"

namespace zamru::reports::witness {

// How an entry begins; the kinds that list owner by owner share the first.
enum class EntryOrder {
  OwnerTimeRow,         // o t r: kinds 0, 1 and 4
  TimeRowOwner,         // t r o: kind 2
  DateTimeRowOwner,     // d t r o: kind 3
};

// One parsed entry: the owner field ("ooooogggg", PersonIndex and CoOwnerGroupNo), the
// owner's PersonIndex and the parcel's Land row.
struct Entry {
  std::string owner;
  int ownerIndex = 0;
  int row = 0;
};

// The selected parcels in entry order (each entry field at its fixed width, so that a
// time typed as text cannot shift the row number read back).
std::vector<Entry> SelectedEntries(const Site& site, const SettingsItems& items, EntryOrder order);

// Items 81 or 82 set.
bool FilterActive(const SettingsItems& items);
// The list's title: item 80 followed by the chosen date and time, or by "全員".
std::string WitnessTitle(const SettingsItems& items);
// The inspection date of a parcel as a line shows it (era date with item 83).
std::string WitnessDateText(const Cell& date, const SettingsItems& items);
// The inspection time as a line shows it ("午前 9時30分～" with item 84).
std::string WitnessTimeText(const Cell& time, const SettingsItems& items);
// The date and time of a parcel for the standard list's date column: each part only
// when the filter does not already name it in the title.
std::string LineDateTime(const Site& site, int row, const SettingsItems& items);

}  // namespace zamru::reports::witness
