#include "data/key_list.h"

#include <utility>
#include <vector>

#include "text/cell.h"
#include "text/round_area.h"
#include "text/vbstring.h"

namespace zamru {

void SortKeyList(KeyList& list, int first, int last) {
  // An explicit stack instead of recursion; the partitions are the same, so the order is.
  std::vector<std::pair<int, int>> pending{{first, last}};
  while (!pending.empty()) {
    auto [lo, hi] = pending.back();
    pending.pop_back();
    if (lo >= hi) continue;
    const std::string pivot = list[(lo + hi) / 2];
    int i = lo - 1;
    int j = hi + 1;
    for (;;) {
      do ++i; while (text::less(list[i], pivot));
      do --j; while (text::less(pivot, list[j]));
      if (i >= j) break;
      std::swap(list[i], list[j]);
    }
    pending.emplace_back(j + 1, hi);
    pending.emplace_back(lo, i - 1);
  }
}

KeyMatch FindKey(const KeyList& list, int count, std::string_view key, int width) {
  if (count > list.count()) count = list.count();
  if (count < 1) return {};
  const std::string wanted = text::left(std::string(key) + std::string(16, ' '), width);
  // A plain lower bound instead of eleven halvings followed by a short scan: it answers
  // the same entry (the first of equal keys; for a missing key the nearest smaller entry,
  // or entry 1) without the window arithmetic that is easy to get wrong at the ends.
  int lo = 1, hi = count + 1;
  while (lo < hi) {
    const int m = lo + (hi - lo) / 2;
    if (text::less(text::left(list[m], width), wanted)) lo = m + 1;
    else hi = m;
  }
  const bool found = lo <= count && text::left(list[lo], width) == wanted;
  const int at = found ? lo : (lo > 1 ? lo - 1 : 1);
  return {static_cast<int>(leadingNumber(text::mid(list[at], width + 1))), found};
}

CommaParts SplitCommaList(std::string_view text) {
  CommaParts out;
  for (;;) {
    if (out.count == CommaParts::kCapacity) break;
    const auto comma = text.find(',');
    out.parts[static_cast<size_t>(out.count++)] = std::string(text.substr(0, comma));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return out;
}

double RoundArea(double value, int decimals, int mode) { return text::roundArea(value, decimals, mode); }

std::string MakeKeyEntry(std::string_view key, int width, int record) {
  return text::field(key, width) + text::zeroPad(record, 4);
}

}  // namespace zamru
