// "項筆調書": the number of parcels of each change item (codes 1 to 20 in rows 4 to 23)
// and their sum, under the district's name.
#include <array>

#include "reports/cadastral/cadastral_records.h"
#include "reports/cadastral/cadastral_sheets.h"
#include "reports/cadastral/category_area_table.h"
#include "reports/cadastral/land_categories.h"

namespace zamru::reports::cadastral {

void WriteChangeItemCounts(CadastralRun& run) {
  const Site& site = run.site;
  std::array<int, 21> counters{};
  for (int r = 1; r <= site.landCount; ++r) {
    run.excel.showRecordNumber(r, site.landCount);
    const int code = ChangeItemCode(site.land(r, kColChangeItem).asText(), ChangeDetail(site, run.choices, r));
    if (code > 0) ++counters[code];
  }
  run.excel.setCell(2, 2, "地区名称 " + DistrictName(site));
  int total = 0;
  for (int c = 1; c <= 20; ++c) {
    total += counters[c];
    if (counters[c] != 0) run.excel.setCell(3 + c, 3, static_cast<double>(counters[c]));
  }
  run.excel.setCell(39, 3, static_cast<double>(total));
  run.excel.selectTopLeft();
}

}  // namespace zamru::reports::cadastral
