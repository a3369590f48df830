/*
 * Reads the co-owner sheet into one flat list of co-owners and, for each block, the index of its
 * first entry and its count. Only blocks that start no lower than the sheet's last row are read,
 * while blockCount keeps the number stated in A1. block(n) looks up a block by its one-based
 * number and treats an empty block as absent.
 */
#include "convert/co_owner_register.h"

#include <algorithm>
#include <cmath>

#include "convert/address_number.h"
#include "convert/convert_failure.h"
#include "text/vbstring.h"

namespace zamru::convert {
namespace {

// "1,3" -> "1/3": only the first comma separates numerator and denominator.
std::string shareText(std::string share) {
  if (const auto comma = share.find(','); comma != std::string::npos) share[comma] = '/';
  return share;
}

}  // namespace

CoOwnerBlock* CoOwnerRegister::block(int n) {
  if (n < 1 || n > static_cast<int>(blocks.size())) return nullptr;
  CoOwnerBlock& b = blocks[static_cast<size_t>(n - 1)];
  // An empty block gives nullptr just as a number out of range does.
  return b.count > 0 ? &b : nullptr;
}

CoOwnerRegister ReadCoOwnerRegister(const excel::SheetView& sheet, const std::string& origin) {
  CoOwnerRegister reg;
  const double stated = sheet.cell(1, 1).numericValue();
  // A1 below 1 gives no blocks; larger values are capped at 1e9 before the cast so that it cannot
  // overflow int.
  reg.blockCount = stated >= 1 ? static_cast<int>(std::min(std::floor(stated), 1e9)) : 0;
  // Blocks that start below the last filled row are empty; they are not materialised, so
  // that a stray large count in A1 costs nothing.
  const int lastRow = sheet.lastRow();
  // With 50-row blocks, a last row of 120 gives (120 - 2) / 50 + 1 = 3 blocks to read; a last row
  // below 2 leaves no block rows.
  const int present = std::min(reg.blockCount, lastRow < 2 ? 0 : (lastRow - 2) / kBlockRows + 1);
  for (int h = 1; h <= present; ++h) {
    CoOwnerBlock block;
    block.first = static_cast<int>(reg.coOwners.size());
    const int top = (h - 1) * kBlockRows + 2;
    for (int row = top; row < top + kBlockRows; ++row) {
      const Cell address = sheet.cell(row, 4);
      // The first empty address ends the block, even if later rows in it hold data.
      if (address.isEmpty()) break;
      // The capacity counts co-owners across all blocks, not per block.
      if (static_cast<int>(reg.coOwners.size()) >= kCoOwnerCapacity)
        throw ConvertFailure(origin + " シート「登記共有」" + std::to_string(row) + "行目: 共有者が " +
                             std::to_string(kCoOwnerCapacity) + " 人を超えています");
      CoOwnerEntry entry;
      entry.address = address.asText();
      if (const Cell number = sheet.cell(row, 5); !number.isEmpty())
        entry.address += ConvertAddressNumber(number.asText());
      entry.name = sheet.cell(row, 7).asText();
      entry.share = shareText(sheet.cell(row, 8).asText());
      reg.coOwners.push_back(std::move(entry));
    }
    block.count = static_cast<int>(reg.coOwners.size()) - block.first;
    reg.blocks.push_back(block);
  }
  return reg;
}

}  // namespace zamru::convert
