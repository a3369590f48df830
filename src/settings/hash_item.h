#pragma once
// The values that Write # puts between "#" signs: dates in the universal form
// (#2024-10-01#, #2024-10-01 13:30:00#, #13:30:00#), #TRUE#, #FALSE#, #NULL# and
// #ERROR 2007#. Settings and condition files of old installations hold them.
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_items.h"

namespace zamru {

// The item a field such as "#2024-10-01#" stands for; nothing when the field is not one
// of the forms above (a date that does not exist, an unknown word), so that the caller
// keeps it as the text it is.
std::optional<SettingsItems::Item> readHashItem(std::string_view field);

// A date, boolean, Null or error item as Write # puts it (a date serial that names no
// calendar day as its number); nothing for other items.
std::optional<std::string> formatHashItem(const SettingsItems::Item& item);

}  // namespace zamru
