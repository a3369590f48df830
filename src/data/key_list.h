#pragma once
// Key lists: fixed-width key texts followed by a record number, sorted as plain text and
// searched by key. With them the comma splitter and the rounding routine that the loader,
// the filter and the documents share.
#include <array>
#include <string>
#include <string_view>

#include "data/one_based.h"

namespace zamru {

// Sorts entries first..last ascending by UTF-16 code units, in place. This is the old
// middle-pivot Hoare quicksort, kept step for step: documents and order lists depend on
// the exact order it leaves equal-keyed entries in.
void SortKeyList(KeyList& list, int first, int last);

struct KeyMatch {
  int record = 0;      // the number after the key; meaningful only when found
  bool found = false;
};

// Looks a key up in entries 1..count of a sorted KeyList whose keys are `width` wide;
// only the first `width` characters of the key count, a short key is padded with blanks.
// Of equal keys the first entry is found. A missing key answers found = false (its
// record is that of the nearest smaller entry, or of entry 1); an empty list answers
// record 0, not found.
KeyMatch FindKey(const KeyList& list, int count, std::string_view key, int width);

// The parts of a comma-separated text, 1..30; parts are not trimmed and empty parts
// count. `count` is the number of parts the text had (at most 30).
struct CommaParts {
  static constexpr int kCapacity = 30;
  std::array<std::string, kCapacity> parts;
  int count = 0;
  const std::string& operator[](int i) const { return parts.at(static_cast<size_t>(i - 1)); }
};
CommaParts SplitCommaList(std::string_view text);

// The area rounding of text/round_area.h under its old name, for the key lists' callers:
// mode 0 cuts off, 1 rounds halves up, 2 raises to the next unit.
double RoundArea(double value, int decimals, int mode);

// A key as the lists hold it: the text left-justified in `width` characters (padded with
// blanks, cut) followed by the record number in four digits.
std::string MakeKeyEntry(std::string_view key, int width, int record);

}  // namespace zamru
