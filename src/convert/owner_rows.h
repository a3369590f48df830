#pragma once
// Sheet "所有ＤＢ": A5 the number of owners N, owner l in row l + 4; B person code, C to F
// name and personal fields, K to M postcode, address, domicile.
#include <string>
#include <vector>

#include "convert/registry_tables.h"
#include "excel/workbook_view.h"

namespace zamru::convert {

// The owners in sheet "PERSON" columns: 1-4 from C-F, 5-7 from K-M (the address in 6
// without its first comma), 8 empty, 9 the person code. Throws ConvertFailure beyond 2000.
std::vector<OwnerRow> ReadOwners(const excel::SheetView& sheet, const std::string& origin);

}  // namespace zamru::convert
