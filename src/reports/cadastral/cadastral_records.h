#pragma once
// What every cadastral sheet reads the same way: the records in place order (or in input
// order when Check4 "入力順" is ticked), the survey state of item 150, the owner's texts
// and the change detail of column 38.
#include <string>
#include <vector>

#include "data/site.h"
#include "reports/document_choices.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports::cadastral {

inline constexpr int kColChangeItem = 37;
inline constexpr int kColChangeDetail = 38;  // or the real-estate number (ChkFDU)

// The Land rows in the order the sheets write them.
std::vector<int> RecordRows(const Site& site, const DocumentChoices& choices);
// Walks the records with record number and progress shown for each.
template <class Write>
void ForEachRecord(ExcelContext& excel, const Site& site, const DocumentChoices& choices, Write write) {
  const std::vector<int> rows = RecordRows(site, choices);
  for (size_t i = 0; i < rows.size(); ++i) {
    excel.showRecordNumber(static_cast<long>(i + 1), static_cast<long>(rows.size()));
    write(rows[i]);
  }
}

// Item 150 = 1: the values after the survey (columns 39 to 46) are printed.
bool AfterSurvey(const SettingsItems& items);
// The owner's current address (Persons column 6), empty without a PersonIndex.
std::string OwnerAddress(const Site& site, int row);
// Column 32 with " 外n名" for a co-owned parcel.
std::string OwnerName(const Site& site, int row);
// The address, a line feed and the owner name: the owner cell of the lists.
std::string OwnerAddressAndName(const Site& site, int row);
// The owner after the survey (columns 43 and 44) on two lines; empty when neither is given.
std::string OwnerAfterSurvey(const Site& site, int row);
// An area followed by "㎡"; an empty area stays empty.
std::string AreaWithUnit(const Cell& area);
// The change detail of column 38; empty when the column holds real-estate numbers.
std::string ChangeDetail(const Site& site, const DocumentChoices& choices, int row);
// The real-estate number of column 38, or empty when the column holds change details.
std::string RealEstateNumber(const Site& site, const DocumentChoices& choices, int row);

}  // namespace zamru::reports::cadastral
