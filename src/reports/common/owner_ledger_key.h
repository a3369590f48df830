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

// The key of Land row `row` under person `person`, with the co-owner's share or empty.
std::string OwnerLedgerKey(const Site& site, int person, int row, const std::string& share);

// The sorted keys of every parcel with an owner: one under the owner of column 35, or,
// with `coOwnersToo` (item 165) and a co-owned parcel, one under each co-owner of its
// group with that co-owner's share.
KeyList OwnerLedgerKeys(const Site& site, bool coOwnersToo);

struct LedgerEntry {
  int person = 0;
  int row = 0;
  std::string share;  // trimmed; empty for a sole owner
};
LedgerEntry ReadLedgerKey(const std::string& key);

}  // namespace zamru::reports
