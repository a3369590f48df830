/*
 * Reads an order entry's row number and puts every loaded parcel and person back in the working
 * tables.
 */
#include "data/site.h"

#include "text/vbstring.h"

namespace zamru {

int Site::rowOfEntry(const std::string& entry, int position) {
  // For an owner-order entry position 20 reads the row digits.
  return static_cast<int>(leadingNumber(text::mid(entry, position)));
}

void Site::showAllParcels() {
  landCount = allLandCount;
  landTable.copyRowsFrom(allLandTable, allLandCount);
  personCount = loadedPersonCount;
  personTable.copyRowsFrom(loadedPersonTable, loadedPersonCount);
  filterApplied = false;
}

}  // namespace zamru
