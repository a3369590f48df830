#pragma once
// The owner and co-owner texts every document prints: a co-owner's name with its share, and
// the owner of record followed by the number of the further co-owners.
#include <algorithm>
#include <string>

#include "data/site.h"
#include "text/co_owner_text.h"

namespace zamru::reports {

// CoOwners row j: name (column 5), the share separator (a line feed when item 1 puts the
// share on a second line), " 持分" and the `ShareText` of column 3.
std::string CoOwnerWithShare(const Site& site, int j, const std::string& shareSeparator);
// The owner of record of `row` (column 32) followed by `OthersSuffix` of its co-ownership
// group (" 外3名"), or the name alone for a sole owner.
std::string OwnerWithOthers(const Site& site, const CellTable& table, int row);

// Page `page` (from 1) of a co-ownership group listed `perPage` to a page, each co-owner on
// two lines below `line`: the name (column 5) in `column` with its share's `shareText` in
// `shareColumn`, then the address (column 4). `put(line, column, value)` writes one cell.
template <class Put>
void WriteCoOwnerPage(const Site& site, const CoOwnerGroup& group, int page, int perPage, int line, int column,
                      int shareColumn, Put&& put) {
  const int first = group.first + perPage * (page - 1);
  const int last = std::min(first + perPage - 1, group.last);
  for (int j = first; j <= last; ++j) {
    put(++line, column, site.coOwners(j, 5));
    put(line, shareColumn, text::shareText(site.coOwners(j, 3).asText()));
    put(++line, column, site.coOwners(j, 4));
  }
}

}  // namespace zamru::reports
