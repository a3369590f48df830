/*
 * Splits a parcel's column-30 neighbour text into codes and finds the AllLand row of a code
 * through a sorted list of 8-character keys of column 29.
 */
#include "data/neighbours.h"

#include "data/key_list.h"

namespace zamru {

namespace {

std::string_view trimmed(std::string_view s) {
  static constexpr std::string_view kFullWidthBlank = "\u3000";
  for (;;) {
    if (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    else if (s.starts_with(kFullWidthBlank)) s.remove_prefix(kFullWidthBlank.size());
    else if (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    else if (s.ends_with(kFullWidthBlank)) s.remove_suffix(kFullWidthBlank.size());
    else return s;
  }
}

void appendCodes(std::string_view list, std::vector<std::string>& codes) {
  for (;;) {
    const auto comma = list.find(',');
    const std::string_view code = trimmed(list.substr(0, comma));
    if (!code.empty()) codes.emplace_back(code);
    if (comma == std::string_view::npos) return;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace

NeighbourLists ParseNeighbourList(std::string_view text) {
  NeighbourLists lists;
  // Only the first "*" splits: "A,B*C" gives before {A, B} and after {C}.
  const auto star = text.find('*');
  appendCodes(text.substr(0, star), lists.before);
  if (star != std::string_view::npos) appendCodes(text.substr(star + 1), lists.after);
  return lists;
}

NeighbourIndex::NeighbourIndex(const Site& site) {
  // The record of entry l is AllLand row l.
  keys_.reserve(site.allLandCount);
  for (int l = 1; l <= site.allLandCount; ++l)
    keys_.push_back(MakeKeyEntry(site.allLand(l, 29).asText(), kCodeWidth, l));
  // The zero-padded row after each key makes equal codes sort by row, so FindKey's first equal
  // entry is the lowest row.
  SortKeyList(keys_, 1, site.allLandCount);
}

int NeighbourIndex::find(std::string_view code) const {
  const std::string_view key = trimmed(code);
  // A blank code answers 0 instead of matching a parcel without a code.
  if (key.empty()) return 0;
  const KeyMatch m = FindKey(keys_, static_cast<int>(keys_.size()), key, kCodeWidth);
  return m.found ? m.record : 0;
}

}  // namespace zamru
