#pragma once
// Reading the sheets "LAND", "PERSON" and "相続" of an input workbook into the site
// tables. Row 1 is a heading; reading stops at the first row whose column A is empty.
#include <string>

#include "data/site.h"
#include "excel/workbook_view.h"
#include "host/host.h"

namespace zamru {

// Names the file in failure texts.
struct SheetSource {
  const excel::WorkbookView& book;
  std::string fileName;
};

// Parcel rows into allLand (the owner code stays in column 35 and the co-ownership key
// in column 36 until the codes are resolved), co-owner rows into coOwners sorted by key.
// Throws LoadFailure when the sheet is missing or a capacity is exceeded.
void ReadLandSheet(const SheetSource& source, Site& site, Host& host);
// Persons into loadedPersons.
void ReadPersonSheet(const SheetSource& source, Site& site, Host& host);
// Heir rows into heirs and their runs of equal key into heirGroups.
void ReadHeirSheet(const SheetSource& source, Site& site, Host& host);

inline constexpr const char* kLandSheet = "LAND";
inline constexpr const char* kPersonSheet = "PERSON";
inline constexpr const char* kHeirSheet = "相続";

}  // namespace zamru
