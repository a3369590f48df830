#pragma once
// Address labels (宛名): twelve or fourteen labels to an A4 sheet on "宛名12"/"宛名14" of
// 宛名ORG.xlsx, and the same addressees as a plain list on "DB" for mail merge. A deceased
// owner with a presumed heir is addressed to the heir.
#include <vector>

#include "data/site.h"
#include "reports/document_choices.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

inline constexpr const char* kLabelSheet12 = "宛名12";
inline constexpr const char* kLabelSheet14 = "宛名14";
inline constexpr const char* kLabelListSheet = "DB";

// One label stock: its sheet and the rows of one printed page (labels start in row 3 and
// are five rows high, two to a row).
struct LabelStock {
  const char* sheet;
  int rowsPerPage;
};
// Item 131: 0 twelve labels, anything else fourteen.
LabelStock LabelStockOf(const SettingsItems& items);

// Who gets a label: the grid selection, or without one the owners witnessed on the
// window's date (every person when there is none).
std::vector<int> LabelPersons(const Site& site, const DocumentChoices& window);

// The labels of LabelPersons (grid order) with the heading of window.witnessDate and
// the honorific rule of window.labelCheck1, into ORGCOPY.xlsx; false after a failure
// (reported through the context's host).
bool WriteAddressLabels(ExcelContext& excel, const Site& site, const SettingsItems& items,
                        const DocumentChoices& window);

}  // namespace zamru::reports
