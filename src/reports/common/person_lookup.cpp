/*
 * Turns numbers held in cells into checked indexes into the site's tables. Person and group
 * lookups go through indexIn, so an out-of-range value becomes 0, an empty cell or nullptr.
 * LandRowOf is the one lookup that throws.
 */
#include "reports/common/person_lookup.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace zamru::reports {

namespace {
const Cell kEmpty;

int indexIn(const Cell& value, int count) {
  const double v = value.numericValue();
  // The negated test also rejects NaN. A fraction in range is truncated: 2.7 with count 5 gives 2,
  // while 0.5 gives 0. A count of 0 makes every value 0.
  if (!(v >= 1 && v <= count)) return 0;
  return static_cast<int>(std::trunc(v));
}
}  // namespace

const Cell& PersonCell(const Site& site, int personIndex, int col) {
  if (personIndex < 1 || personIndex > site.personCount) return kEmpty;
  return site.persons(personIndex, col);
}

int PersonIndexIn(const Site& site, const Cell& value) { return indexIn(value, site.personCount); }

int OwnerOf(const Site& site, const CellTable& table, int row) {
  return PersonIndexIn(site, table.at(row, Site::kColOwner));
}

const CoOwnerGroup* CoOwnerGroupOf(const Site& site, const Cell& groupNo) {
  const int g = indexIn(groupNo, site.coOwnerGroupCount);
  return g == 0 ? nullptr : &site.coOwnerGroups[g];
}

int LandRowOf(const Site& site, std::string_view entry, int position) {
  // Site::rowOfEntry reads the row number at `position`. A row outside 1..landCount throws, with
  // the entry quoted in the message.
  const int row = Site::rowOfEntry(std::string(entry), position);
  if (row < 1 || row > site.landCount)
    throw std::out_of_range("並べ替えリストの項目「" + std::string(entry) + "」が土地の行を指していません");
  return row;
}

}  // namespace zamru::reports
