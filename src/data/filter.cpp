/*
 * Applies the extraction filter to a loaded site. The text is split into values and checked
 * against the limit before anything changes. Land is then rebuilt either from the AllLand rows
 * whose extraction cell text equals a value, or from every parcel. The order lists are rebuilt
 * last, while a busy pointer is shown.
 */
#include "data/filter.h"

#include <algorithm>
#include <vector>

#include "data/busy_pointer.h"
#include "data/key_list.h"
#include "data/orders.h"
#include "text/shared_messages.h"

namespace zamru {

bool ApplyExtractionFilter(Site& site, const std::string& text1, const SettingsItems& settings, Host& host) {
  if (site.allLandCount == 0) {
    host.message(MessageIcon::Warning, std::string(text::kConfirmTitle), std::string(text::kNoDataMessage));
    return false;
  }
  std::vector<std::string> values;
  if (!text1.empty()) {
    const CommaParts parts = SplitCommaList(text1);
    // Values stop at the first empty part, so "A,,B" yields only "A" and a trailing comma adds
    // nothing.
    for (int i = 1; i <= parts.count && !parts[i].empty(); ++i) values.push_back(parts[i]);
  }
  if (values.size() > static_cast<size_t>(kMaxExtractionValues)) {
    // The old program ignored the click without a word; say why nothing happened.
    host.message(MessageIcon::Warning, std::string(text::kConfirmTitle),
                 "抽出条件は最大5個までです。カンマで区切って5個以内で入力して下さい。");
    return false;
  }

  // The pointer stays busy until return, covering both the rebuild and BuildOrders.
  BusyPointer busy(host);
  if (!values.empty()) {
    // Matching rows are copied in AllLand order to Land rows 1, 2, 3, … by exact text equality.
    // When nothing matches, landCount stays 0 while filterApplied is still set.
    site.landCount = 0;
    for (int r = 1; r <= site.allLandCount; ++r) {
      const std::string field = site.allLand(r, Site::kColExtraction).asText();
      if (std::find(values.begin(), values.end(), field) != values.end())
        site.landTable.copyRow(site.allLandTable, r, ++site.landCount);
    }
    site.filterApplied = true;
  } else {
    site.showAllParcels();
  }
  BuildOrders(site, settings, host);
  return true;
}

}  // namespace zamru
