#pragma once
// The attribute texts that replace a lot number in a drawing: one text per tier, chosen
// in the dialog from owner, land category, area, address and the other parcel items.
#include <string>

#include "exchange/exchange_options.h"

namespace zamru {
struct Site;
}

namespace zamru::exchange {

struct AttributeText {
  std::string text;
  // A co-owned parcel's owner list: drawn in its own colour and font.
  bool coOwnerMark = false;
};

// The owner for the item "所有者": with co-owners off the name and " 外k名"; with them on
// the name, its share and every further co-owner with share, run together.
AttributeText BuildOwnerText(const Site& site, int landRow, const OwnerOptions& options);

// The text of tier 0..3 for a parcel, empty for "なし". The text never breaks the
// instance line it is written into: line breaks become "・", and the backslash and the
// apostrophe that delimit strings are written full-width.
AttributeText BuildAttributeText(const Site& site, int landRow, int tier, const SfcOptions& options);

}  // namespace zamru::exchange
