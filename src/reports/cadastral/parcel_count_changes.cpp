// "筆数変動": per registered category (in the list's order, unknown ones last) the parcels
// gained and lost by each kind of change, one line a category from row 4.
#include <array>

#include "data/key_list.h"
#include "reports/cadastral/cadastral_records.h"
#include "reports/cadastral/cadastral_sheets.h"
#include "reports/cadastral/land_categories.h"
#include "reports/common/key_fields.h"
#include "text/vbstring.h"

namespace zamru::reports::cadastral {

namespace {

constexpr int kFirstRow = 4, kLinesPerPage = 37;  // rows 4 to 40 of the form

}  // namespace

void WriteParcelCountChanges(CadastralRun& run) {
  const Site& site = run.site;
  KeyList keys;
  for (int r = 1; r <= site.landCount; ++r) {
    const CountChange change =
        ParcelCountChange(site.land(r, kColChangeItem).asText(), ChangeDetail(site, run.choices, r));
    if (change.code == 0) continue;
    const std::string category = site.land(r, 11).asText();
    keys.push_back(CategoryKey(category) + FixedText(category, 7) + FixedNumber(change.code, 2) +
                   FixedNumber(r, 4));
  }
  if (keys.count() > 1) SortKeyList(keys, 1, keys.count());

  ExcelContext& xl = run.excel;
  int line = 0;  // lines written
  std::array<int, 15> counters{};
  std::string name;
  auto writeCategory = [&] {
    // A category beyond the form's lines continues on a copy of the emptied form.
    if (line > 0 && line % kLinesPerPage == 0) {
      const int first = kFirstRow + line;
      xl.copyRows(std::to_string(kFirstRow) + ":" + std::to_string(kFirstRow + kLinesPerPage - 1));
      xl.pasteAtRow(first);
      xl.clearRange("B" + std::to_string(first) + ":N" + std::to_string(first + kLinesPerPage - 1));
    }
    const int row = kFirstRow + line++;
    xl.setCell(row, 2, name);
    for (int c = 3; c <= 14; ++c)
      if (counters[c] != 0) xl.setCell(row, c, static_cast<double>(counters[c]));
    counters.fill(0);
  };
  for (int i = 1; i <= keys.count(); ++i) {
    xl.showRecordNumber(i, keys.count());
    const std::string category = KeyField(keys[i], 4, 7);
    if (i > 1 && category != name) writeCategory();
    name = category;
    const int r = std::stoi(text::mid(keys[i], 13, 4));
    const CountChange change =
        ParcelCountChange(site.land(r, kColChangeItem).asText(), ChangeDetail(site, run.choices, r));
    counters[change.code] += change.direction;
  }
  if (!keys.empty()) writeCategory();
  xl.selectTopLeft();
}

}  // namespace zamru::reports::cadastral
