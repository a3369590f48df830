#pragma once
// The two layouts of the land survey table, each on its own sheet.
#include <functional>
#include <string>

#include "data/site.h"
#include "excel/worksheet.h"
#include "settings/settings_items.h"

namespace zamru::reports::survey {

// Called with the place-order position of every parcel before it is written.
using RecordProgress = std::function<void(int position)>;

void WriteLayoutA(excel::Worksheet& sheet, const Site& site, const SettingsItems& items, const std::string& separator,
                  const RecordProgress& progress);
void WriteLayoutB(excel::Worksheet& sheet, const Site& site, const SettingsItems& items, bool farmForm,
                  const RecordProgress& progress);

}  // namespace zamru::reports::survey
