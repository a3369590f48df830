/*
 * Reads the dialog's settings items into option values. A check-box item counts as on only when it
 * holds 1. The SFC options add the gap as a number, the alignment and suffix texts, and the four
 * tier texts read from items 114 to 117 in order.
 */
#include "exchange/exchange_options.h"

#include "settings/settings_items.h"

namespace zamru::exchange {

namespace {
OwnerOptions ownerOptionsFrom(const SettingsItems& s) {
  return {s.integer(item::kCoOwners) == 1, s.integer(item::kRemoveWideSpace) == 1, s.integer(item::kShares) == 1};
}
}  // namespace

CsvOptions CsvOptionsFrom(const SettingsItems& settings) {
  return {ownerOptionsFrom(settings), settings.integer(item::kStripOazaWords) == 1};
}

SfcOptions SfcOptionsFrom(const SettingsItems& settings) {
  SfcOptions o;
  o.owner = ownerOptionsFrom(settings);
  o.gap = settings.number(item::kGap);
  o.alignment = settings.text(item::kAlignment);
  o.areaSuffix = settings.text(item::kAreaSuffix);
  for (int t = 0; t < 4; ++t) o.tiers[static_cast<size_t>(t)] = settings.text(item::kFirstTier + t);
  return o;
}

}  // namespace zamru::exchange
