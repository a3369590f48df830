#pragma once
// The extraction filter: narrows Land to the parcels whose extraction field (column 14)
// equals one of up to five comma-separated values; an empty text restores every parcel.
#include <string>

#include "data/site.h"
#include "host/host.h"
#include "settings/settings_items.h"

namespace zamru {

constexpr int kMaxExtractionValues = 5;

// Rebuilds Land (always from AllLand, so filters never stack) and the order lists.
// Returns false, with a message, when no data are loaded or more than five values are
// given; nothing changes then.
bool ApplyExtractionFilter(Site& site, const std::string& text1, const SettingsItems& settings, Host& host);

}  // namespace zamru
