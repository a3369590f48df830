/*
 * Writes every part of a Site as tab-separated lines, each starting with a section name and a
 * 1-based index. Tables are written row by row, co-owner and heir groups with their row bounds,
 * and the ordering and witness lists entry by entry. Each text value passes through escapeForDump,
 * so tabs or newlines inside a value cannot break the line layout.
 */
#include "data/site_dump.h"

#include "text/escape.h"

namespace zamru {

namespace {

// Writes rows 1..rows using the count passed in rather than anything taken from the table, so only
// the rows the Site counts appear. Each line carries every column 1..columns() of that row.
void writeTable(std::ostream& out, const char* section, const CellTable& table, int rows) {
  for (int r = 1; r <= rows; ++r) {
    out << section << '\t' << r;
    for (int c = 1; c <= table.columns(); ++c) out << '\t' << text::escapeForDump(table.at(r, c).asText());
    out << '\n';
  }
}

// KeyList is indexed from 1 here, and the printed index is that same 1-based position.
void writeList(std::ostream& out, const char* section, const KeyList& list) {
  for (int i = 1; i <= list.count(); ++i) out << section << '\t' << i << '\t' << text::escapeForDump(list[i]) << '\n';
}

}  // namespace

void WriteSiteDump(const Site& site, std::ostream& out) {
  writeTable(out, "AllLand", site.allLandTable, site.allLandCount);
  writeTable(out, "Land", site.landTable, site.landCount);
  writeTable(out, "Persons", site.personTable, site.personCount);
  writeTable(out, "CoOwners", site.coOwnerTable, site.coOwnerCount);
  // Each group prints its own first and last rows unescaped, followed by column 1 of its first
  // co-owner row as the group's key.
  for (int g = 1; g <= site.coOwnerGroupCount; ++g) {
    const CoOwnerGroup& group = site.coOwnerGroups[g];
    out << "CoOwnerGroups\t" << g << '\t' << group.first << '\t' << group.last << '\t'
        << text::escapeForDump(site.coOwners(group.first, 1).asText()) << '\n';
  }
  writeTable(out, "Heirs", site.heirTable, site.heirCount);
  for (int g = 1; g <= site.heirGroupCount; ++g) {
    const HeirGroup& group = site.heirGroups[g];
    out << "HeirGroups\t" << g << '\t' << text::escapeForDump(group.key) << '\t' << group.first << '\t' << group.last
        << '\n';
  }
  writeList(out, "PlaceOrder", site.placeOrder);
  writeList(out, "RegisterOwnerOrder", site.registerOwnerOrder);
  writeList(out, "OwnerOrder", site.ownerOrder);
  writeList(out, "LocationOwnerOrder", site.locationOwnerOrder);
  writeList(out, "WitnessDates", site.witnessDates);
  writeList(out, "WitnessTimes", site.witnessTimes);
}

}  // namespace zamru
