/*
 * Builds the owner ledger's fixed-width sort keys and reads them back. OwnerLedgerKeys walks Land,
 * skips parcels without an owner, and makes one key per ledger line through OwnerLedgerKey: one
 * per owner, or one per co-owner of the parcel's group. It then sorts the keys. ReadLedgerKey
 * takes a key apart at the positions declared in the header, so the widths below and those
 * constants must change together.
 */
#include "reports/common/owner_ledger_key.h"

#include <cmath>

#include "data/key_list.h"
#include "reports/common/key_fields.h"
#include "reports/common/person_lookup.h"
#include "text/place_forms.h"
#include "text/vbstring.h"

namespace zamru::reports {

namespace {

long long mainLotNumber(const Cell& lot) {
  if (lot.isNumber()) return static_cast<long long>(lot.numericValue());
  const std::string digits = text::LotDigits(lot.asText());
  if (digits.empty()) return 0;
  // More digits than the field holds sort last, as FixedNumber does with large numbers.
  return digits.size() > 9 ? 999999999 : std::stoll(digits);
}

}  // namespace

std::string OwnerLedgerKey(const Site& site, int person, int row, int coOwnerRow) {
  // Field layout: person at 1-4, column 5 text at 5-14, lot at 15-20, branch at 21-24 and Land row
  // at 25-29. For example, person 12 on row 7 starts "0012" and ends "00007". The branch is taken
  // as an absolute value, so a negative branch sorts by its size.
  std::string key = FixedNumber(person, 4) + FixedText(site.land(row, 5).asText(), 10) +
                    FixedNumber(mainLotNumber(site.land(row, 8)), 6) +
                    FixedNumber(static_cast<long long>(std::fabs(site.land(row, 9).numericValue())), 4) +
                    FixedNumber(row, 5);
  // Co-owner keys add the share at 30-39 and the CoOwners row at 40-43. Owner keys stop at 29,
  // which is how ReadLedgerKey tells the two apart.
  if (coOwnerRow > 0) key += FixedText(site.coOwners(coOwnerRow, 3).asText(), 10) + FixedNumber(coOwnerRow, 4);
  return key;
}

KeyList OwnerLedgerKeys(const Site& site, bool coOwnersToo) {
  KeyList keys;
  for (int r = 1; r <= site.landCount; ++r) {
    const int owner = OwnerOf(site, site.landTable, r);
    if (owner == 0) continue;
    // A parcel gets a single key under its column 35 owner in two cases: when coOwnersToo is off,
    // or when its group number names no group.
    const CoOwnerGroup* group = coOwnersToo ? CoOwnerGroupOf(site, site.land(r, Site::kColCoOwnerGroup)) : nullptr;
    if (!group) {
      keys.push_back(OwnerLedgerKey(site, owner, r));
      continue;
    }
    // The person comes from CoOwners column 2 and may be 0 when that cell names no one. The key is
    // still kept, because its CoOwners row lets the ledger name the co-owner.
    for (int j = group->first; j <= group->last; ++j)
      keys.push_back(OwnerLedgerKey(site, PersonIndexIn(site, site.coOwners(j, 2)), r, j));
  }
  // SortKeyList takes a 1-based range; it is skipped for zero or one key.
  if (keys.count() > 1) SortKeyList(keys, 1, keys.count());
  return keys;
}

LedgerEntry ReadLedgerKey(const std::string& key) {
  LedgerEntry e;
  e.person = std::stoi(text::mid(key, kLedgerPersonAt, 4));
  e.row = std::stoi(text::mid(key, kLedgerRowAt, 5));
  // The key must reach position 43, the last character of the CoOwners row field; shorter keys
  // keep share "" and coOwnerRow 0.
  if (text::len(key) >= kLedgerCoOwnerRowAt + 3) {
    e.share = KeyField(key, kLedgerShareAt, 10);
    e.coOwnerRow = std::stoi(text::mid(key, kLedgerCoOwnerRowAt, 4));
  }
  return e;
}

}  // namespace zamru::reports
