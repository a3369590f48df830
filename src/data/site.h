#pragma once
// Everything one loaded site holds: the parcel, person, co-owner and heir tables, their
// counts, the order lists the documents walk, the witness dates and the site folder.
// One Site object is owned by the front end and passed by reference; the loader fills it,
// the extraction filter narrows `land`, the documents only read it.
#include <filesystem>
#include <string>

#include "data/cell_table.h"
#include "data/one_based.h"

namespace zamru {

struct CoOwnerGroup {
  int first = 0;  // first and last row in the co-owner table
  int last = 0;
  bool operator==(const CoOwnerGroup&) const = default;
};

struct HeirGroup {
  std::string key;  // the InheritanceKey shared by the rows first..last
  int first = 0;
  int last = 0;
  bool operator==(const HeirGroup&) const = default;
};

struct Site {
  // Hard limits of the data model.
  static constexpr int kLandCapacity = 6000;
  static constexpr int kLandColumns = 61;
  static constexpr int kPersonCapacity = 2000;
  static constexpr int kPersonColumns = 14;
  static constexpr int kCoOwnerCapacity = 2000;
  static constexpr int kCoOwnerColumns = 10;
  static constexpr int kCoOwnerGroupCapacity = 999;
  static constexpr int kHeirCapacity = 1000;
  static constexpr int kHeirColumns = 12;
  static constexpr int kHeirGroupCapacity = 300;
  static constexpr int kWitnessCapacity = 200;

  // Columns of the parcel table that other code refers to by meaning.
  static constexpr int kColExtraction = 14;    // compared by the extraction filter
  static constexpr int kColWitnessDate = 33;
  static constexpr int kColWitnessTime = 34;
  static constexpr int kColOwner = 35;         // PersonIndex, 0 = none
  static constexpr int kColCoOwnerGroup = 36;  // CoOwnerGroupNo, 0 = sole owner
  static constexpr int kColMorePersons = 53;   // "i,j,k," three PersonIndex values
  // Columns of the person table.
  static constexpr int kColPersonCode = 9;
  static constexpr int kColInheritanceKey = 11;

  CellTable allLandTable{kLandCapacity, kLandColumns};  // every parcel of the workbook
  CellTable landTable{kLandCapacity, kLandColumns};     // the parcels that pass the filter
  CellTable loadedPersonTable{kPersonCapacity, kPersonColumns};
  CellTable personTable{kPersonCapacity, kPersonColumns};
  CellTable coOwnerTable{kCoOwnerCapacity, kCoOwnerColumns};
  CellTable heirTable{kHeirCapacity, kHeirColumns};

  int allLandCount = 0;
  int landCount = 0;
  int loadedPersonCount = 0;
  int personCount = 0;
  int coOwnerCount = 0;
  int coOwnerGroupCount = 0;
  int heirCount = 0;
  int heirGroupCount = 0;

  OneBased<CoOwnerGroup> coOwnerGroups;
  KeyList coOwnerGroupKeys;  // key in 8 characters + group number "0000", sorted
  OneBased<HeirGroup> heirGroups;

  // Entries 1..landCount each; the Land row number is read from the position given
  // with each list (PlaceOrder 51, RegisterOwnerOrder 60, OwnerOrder 20, LocationOwnerOrder 70).
  KeyList placeOrder;
  KeyList registerOwnerOrder;
  KeyList ownerOrder;
  KeyList locationOwnerOrder;

  KeyList witnessDates;  // distinct texts of land column 33, ascending
  KeyList witnessTimes;  // distinct texts of land column 34, ascending

  std::filesystem::path siteFolder;     // folder of the loaded workbook
  std::filesystem::path inputWorkbook;  // the loaded workbook itself
  bool filterApplied = false;

  // 1-based cell access in the old table names.
  const Cell& land(int row, int col) const { return landTable.at(row, col); }
  Cell& land(int row, int col) { return landTable.at(row, col); }
  const Cell& allLand(int row, int col) const { return allLandTable.at(row, col); }
  Cell& allLand(int row, int col) { return allLandTable.at(row, col); }
  const Cell& persons(int row, int col) const { return personTable.at(row, col); }
  Cell& persons(int row, int col) { return personTable.at(row, col); }
  const Cell& loadedPersons(int row, int col) const { return loadedPersonTable.at(row, col); }
  Cell& loadedPersons(int row, int col) { return loadedPersonTable.at(row, col); }
  const Cell& coOwners(int row, int col) const { return coOwnerTable.at(row, col); }
  Cell& coOwners(int row, int col) { return coOwnerTable.at(row, col); }
  const Cell& heirs(int row, int col) const { return heirTable.at(row, col); }
  Cell& heirs(int row, int col) { return heirTable.at(row, col); }

  // LandCount > 0 is what every output button checks before it starts.
  bool hasData() const { return landCount > 0; }
  // The text of the main window's Label3 for the current filter state.
  const char* filterLabel() const { return filterApplied ? kFilterOnLabel : kFilterOffLabel; }
  // Every loaded parcel and person in the working tables, the filter off: what a load
  // ends with and what an empty extraction text restores.
  void showAllParcels();

  // The Land row number an order-list entry ends in, read from its 1-based position.
  static int rowOfEntry(const std::string& entry, int position);

  static constexpr const char* kFilterOffLabel = "抽出は適用されてません。";
  static constexpr const char* kFilterOnLabel = "抽出フィルター適用中！";
};

// Where each order list keeps the Land row number of its entries.
constexpr int kPlaceOrderRowAt = 51;
constexpr int kRegisterOwnerOrderRowAt = 60;
constexpr int kOwnerOrderRowAt = 20;
constexpr int kLocationOwnerOrderRowAt = 70;

}  // namespace zamru
