/*
 * Reads the owner sheet into fixed-width owner rows, refusing a stated count above kOwnerCapacity
 * before any row is read.
 */
#include "convert/owner_rows.h"

#include <cmath>

#include "convert/convert_failure.h"

namespace zamru::convert {

std::vector<OwnerRow> ReadOwners(const excel::SheetView& sheet, const std::string& origin) {
  const double stated = sheet.cell(5, 1).numericValue();
  if (stated > kOwnerCapacity)
    throw ConvertFailure(origin + " シート「所有ＤＢ」A5: 所有者数 " + numberText(stated) + " は " +
                         std::to_string(kOwnerCapacity) + " 人を超えています");
  std::vector<OwnerRow> owners;
  // The loop compares against the double, so a stated 3.5 reads rows 5 to 7, and 0 reads none.
  for (int l = 1; l <= stated; ++l) {
    const int row = l + 4;
    OwnerRow out;
    for (int c = 0; c < 4; ++c) out[static_cast<size_t>(c)] = sheet.cell(row, 3 + c);   // C-F
    for (int c = 0; c < 3; ++c) out[static_cast<size_t>(4 + c)] = sheet.cell(row, 11 + c);  // K-M
    out[8] = sheet.cell(row, 2);
    Cell& address = out[5];
    // Only the first comma goes, so "1,2,3" becomes "12,3".
    if (address.isText())
      if (const auto comma = address.text.find(','); comma != std::string::npos) address.text.erase(comma, 1);
    owners.push_back(std::move(out));
  }
  return owners;
}

}  // namespace zamru::convert
