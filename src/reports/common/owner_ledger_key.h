#pragma once
// The owner ledger's order: one key per ledger line, by person, 大字, lot and branch
// (numerically, zero-padded) and Land row; a co-owner's key carries the share. Every
// ledger (the ministry's owner list, the cadastral pre-survey ledger) sorts by it.
#include <string>

#include "data/site.h"

namespace zamru::reports {

// Positions (1-based) of the key's fields.
inline constexpr int kLedgerPersonAt = 1;  // "0000"
inline constexpr int kLedgerRowAt = 25;    // "00000"
inline constexpr int kLedgerShareAt = 30;  // 10 characters, co-owner keys only
// The co-owner's row in CoOwners, "0000", co-owner keys only: a co-owner without a
// PersonIndex is still named (from that row) instead of printing an empty line.
inline constexpr int kLedgerCoOwnerRowAt = 40;

// The key of Land row `row` under person `person`; for a co-owner, with the share and
// the CoOwners row `coOwnerRow` (0 for the owner of column 35).
std::string OwnerLedgerKey(const Site& site, int person, int row, int coOwnerRow = 0);

// The sorted keys of every parcel with an owner: one under the owner of column 35, or,
// with `coOwnersToo` (item 165) and a co-owned parcel, one under each co-owner of its
// group with that co-owner's share.
KeyList OwnerLedgerKeys(const Site& site, bool coOwnersToo);

struct LedgerEntry {
  int person = 0;
  int row = 0;
  std::string share;  // trimmed; empty for a sole owner
  int coOwnerRow = 0;  // the CoOwners row of a co-owner key
};
LedgerEntry ReadLedgerKey(const std::string& key);

}  // namespace zamru::reports
